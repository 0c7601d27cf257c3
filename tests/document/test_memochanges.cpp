// A save of the window's own document writes only what the player changed in
// a memo: blocks added, removed or changed give a file that differs by exactly
// those lines, every other line keeps its place and bytes, and a new load
// shows the memo as typed.

#include "document/configdocument.h"
#include "support/core/corehelpers.h"

#include <QtTest>

using blocks::Kind;
using testing::linesOf;

namespace {

QByteArray crlf(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + "\r\n";
    return bytes;
}

// A memo showing `lines`, each ended by a break.
QStringList memo(const QStringList& lines) {
    QString text;
    for (const QString& line : lines)
        blocks::appendMemoLine(text, line);
    return blocks::shownLines(text);
}

const QStringList kBash{"##### Bash #####", "attackSkillSlot Bash {", "\tlvl 10", "\tsp > 10", "}"};
const QStringList kHeal{"useSelf_skill Heal {", "\tlvl 10", "\thp < 50%", "}"};
const QStringList kBless{"##### Blessing #####", "partySkill Blessing {", "\tlvl 10", "}"};

// A skill area as players keep it: comments and a setting between the
// blocks, a block without its comment line.
QStringList skillFile() {
    return QStringList{"master Chaos", "######## Block options ########", "# skills", ""} + kBash +
           QStringList{"", "# heal when low", "useSelf_skill_smartHeal 1", ""} + kHeal +
           QStringList{"", "autoSwitch_default_rightHand Sword", "lockMap prontera"};
}

QStringList skillMemo() {
    return kBash + QStringList{""} + kHeal + QStringList{""};
}

// `lines` with `with` put in place of `count` lines from `at`.
QStringList replaced(QStringList lines, qsizetype at, qsizetype count, const QStringList& with) {
    lines.remove(at, count);
    for (qsizetype i = 0; i < with.size(); ++i)
        lines.insert(at + i, with.at(i));
    return lines;
}

} // namespace

class TestMemoChanges : public QObject {
    Q_OBJECT

private slots:
    void memoEdits_data();
    void memoEdits();
    void noteTypedAboveBlocksIsWrittenOnce();
    void unchangedLinesKeepTheirBreaks();
};

void TestMemoChanges::memoEdits_data() {
    QTest::addColumn<QStringList>("file");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("memo");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("reloadsAsTyped");

    const QStringList file = skillFile();
    const int skill = int(Kind::Skill);
    // Lines of skillFile(): Bash 4..8, the setting 11, Heal 13..16.
    QTest::newRow("nothing changed") << file << skill << skillMemo() << file << true;
    QTest::newRow("block added at the end")
        << file << skill << (skillMemo() + kBless + QStringList{""})
        << replaced(file, 17, 0, QStringList{""} + kBless) << true;
    QTest::newRow("block added between two blocks")
        << file << skill
        << (kBash + QStringList{""} + kBless + QStringList{""} + kHeal + QStringList{""})
        << replaced(file, 9, 0, QStringList{""} + kBless) << true;
    QTest::newRow("block removed")
        << file << skill << (kHeal + QStringList{""}) << replaced(file, 4, 5, {}) << true;
    QTest::newRow("last block removed")
        << file << skill << (kBash + QStringList{""}) << replaced(file, 13, 4, {}) << true;
    QTest::newRow("every block removed")
        << file << skill << QStringList{} << replaced(replaced(file, 13, 4, {}), 4, 5, {}) << true;
    QTest::newRow("one line changed inside a block")
        << file << skill << replaced(skillMemo(), 8, 1, {"\thp < 30%"})
        << replaced(file, 15, 1, {"\thp < 30%"}) << true;
    QTest::newRow("first line of a block changed")
        << file << skill << replaced(skillMemo(), 1, 1, {"attackSkillSlot Bowling Bash {"})
        << replaced(file, 5, 1, {"attackSkillSlot Bowling Bash {"}) << true;
    QTest::newRow("line added inside a block")
        << file << skill << replaced(skillMemo(), 4, 0, {"\tmaxUses 3"})
        << replaced(file, 8, 0, {"\tmaxUses 3"}) << true;
    // The comment must stand right above its block, not after the setting
    // that stands before it.
    QTest::newRow("comment typed above a block")
        << file << skill << replaced(skillMemo(), 6, 0, {"##### Heal #####"})
        << replaced(file, 13, 0, {"##### Heal #####"}) << true;
    // Merged, the two blocks must not take in the lines between them: the
    // second block's lines are written again under the first.
    QTest::newRow("two blocks merged into one")
        << file << skill << (kBash.mid(0, 4) + kHeal.mid(1) + QStringList{""})
        << replaced(replaced(file, 13, 4, {}), 8, 1, kHeal.mid(1)) << true;

    // Of two blocks with equal bodies, removing the first keeps the second
    // whole under its own opener.
    const QStringList twins{"######## Block options ########",
                            "",
                            "",
                            "attackSkillSlot A {",
                            "\tlvl 5",
                            "}",
                            "",
                            "attackSkillSlot B {",
                            "\tlvl 5",
                            "}",
                            "autoSwitch_default_rightHand x"};
    QTest::newRow("first of two equal bodies removed")
        << twins << skill << QStringList{"attackSkillSlot B {", "\tlvl 5", "}", ""}
        << replaced(twins, 3, 3, {}) << true;

    // Without the area's heading a typed block lands at the end.
    const QStringList bare{"master Chaos", "lockMap prontera"};
    QTest::newRow("block typed into a file without the heading")
        << bare << skill << QStringList{"attackSkillSlot A {", "}", ""}
        << (bare + QStringList{"", "attackSkillSlot A {", "}", ""}) << true;

    // Typed above the only block of a file without the heading: the new
    // block stays in front of it (the bot tries blocks in their order).
    const QStringList oneBlock{"master Chaos", "attackSkillSlot A {", "\tlvl 1", "}",
                               "lockMap prontera"};
    QTest::newRow("block typed above a block, in a file without the heading")
        << oneBlock << skill
        << QStringList{"attackSkillSlot New {", "}", "", "attackSkillSlot A {", "\tlvl 1", "}", ""}
        << QStringList{"master Chaos",
                       "attackSkillSlot New {",
                       "}",
                       "",
                       "attackSkillSlot A {",
                       "\tlvl 1",
                       "}",
                       "",
                       "lockMap prontera"}
        << true;

    const QStringList trade{"######## Autostorage/autosell ########",
                            "buyAuto Red Potion {",
                            "\tnpc prontera 73 134",
                            "}",
                            "",
                            "sellAuto 1",
                            "relogAfterStorage 1",
                            "########"};
    QTest::newRow("buy block added")
        << trade << int(Kind::Buy)
        << QStringList{"buyAuto Red Potion {", "\tnpc prontera 73 134", "}", "",
                       "buyAuto Fly Wing {",   "\tnpc prontera 73 134", "}", ""}
        << replaced(trade, 4, 0, {"", "buyAuto Fly Wing {", "\tnpc prontera 73 134", "}"}) << true;
    QTest::newRow("get request into an empty storage area")
        << trade << int(Kind::Get) << QStringList{"getAuto Apple {", "\tminAmount 2", "}", ""}
        << replaced(trade, 7, 0, {"getAuto Apple {", "\tminAmount 2", "}", ""}) << true;
}

void TestMemoChanges::memoEdits() {
    QFETCH(QStringList, file);
    QFETCH(int, kind);
    QFETCH(QStringList, memo);
    QFETCH(QStringList, expected);
    QFETCH(bool, reloadsAsTyped);

    ConfigDocument doc = ConfigDocument::fromBytes(crlf(file), QStringLiteral("config.txt"));
    ConfigDocument::Edits edits = doc.shownAsLoaded();
    edits.memos[size_t(kind)] = ::memo(memo);
    const QByteArray saved = doc.store(edits, ConfigDocument::MemoStore::AsChanges);
    QCOMPARE(linesOf(saved), expected);
    QCOMPARE(saved, crlf(expected));

    // Saved again without an edit: the same bytes.
    QCOMPARE(doc.store(edits, ConfigDocument::MemoStore::AsChanges), saved);
    // Loaded again: the memo as typed, the other memos as they were.
    const ConfigDocument reloaded = ConfigDocument::fromBytes(saved, QStringLiteral("config.txt"));
    if (reloadsAsTyped)
        QCOMPARE(reloaded.memo(Kind(kind)).lines, memo);
    for (int other = 0; other < blocks::kKindCount; ++other) {
        if (other != kind)
            QCOMPARE(blocks::shownLines(reloaded.memo(Kind(other)).text()),
                     edits.memos[size_t(other)]);
    }
}

void TestMemoChanges::noteTypedAboveBlocksIsWrittenOnce() {
    ConfigDocument doc = ConfigDocument::fromBytes(crlf(skillFile()), QStringLiteral("c.txt"));
    ConfigDocument::Edits edits = doc.shownAsLoaded();
    edits.memos[size_t(Kind::Skill)] = memo(QStringList{"# my note"} + skillMemo());
    QByteArray saved;
    for (int save = 0; save < 3; ++save)
        saved = doc.store(edits, ConfigDocument::MemoStore::AsChanges);
    QCOMPARE(linesOf(saved), replaced(skillFile(), 4, 0, {"# my note"}));
}

void TestMemoChanges::unchangedLinesKeepTheirBreaks() {
    // A file of mixed breaks: the changed line takes the file's first break,
    // every other line keeps its own.
    const QByteArray file("######## Block options ########\n\n\r\n"
                          "attackSkillSlot A {\r\n\tlvl 1\n}\r"
                          "autoSwitch_default_rightHand x\n");
    ConfigDocument doc = ConfigDocument::fromBytes(file, QStringLiteral("mixed.txt"));
    ConfigDocument::Edits edits = doc.shownAsLoaded();
    QCOMPARE(doc.store(edits, ConfigDocument::MemoStore::AsChanges), file);
    edits.memos[size_t(Kind::Skill)] = memo({"attackSkillSlot A {", "\tlvl 2", "}", ""});
    QCOMPARE(doc.store(edits, ConfigDocument::MemoStore::AsChanges),
             QByteArray("######## Block options ########\n\n\r\n"
                        "attackSkillSlot A {\r\n\tlvl 2\n}\r"
                        "autoSwitch_default_rightHand x\n"));
}

QTEST_GUILESS_MAIN(TestMemoChanges)
#include "test_memochanges.moc"
