// Configuration files as players keep them, through the real window:
// "Загрузить control\config.txt" and "Сохранить в control\config.txt" without
// edits lose no non-empty line and add none (blocks only move into their
// areas), keep the file's line break, and a second round gives the same
// bytes; an edited control changes its own line and no other.

#include "documentfixtures.h"
#include "support/core/bytes.h"
#include "support/core/corehelpers.h"
#include "support/gui/session.h"
#include "support/gui/userinput.h"

#include "document/configlines.h"

#include <QAction>
#include <QDir>
#include <QtTest>

using namespace guitest;
using testing::fixture;
using testing::linesOf;
using testing::outsideBlocks;
using testing::sortedNonEmpty;

namespace {

// Each CR LF pair in the bytes that crlf gives for `lines` becomes a single LF, so rows can test
// LF files without writing their lines twice.
QByteArray lf(const QStringList& lines) {
    QByteArray bytes = crlf(lines);
    bytes.replace("\r\n", "\n");
    return bytes;
}

// The lines of `after` that differ from the same line of `before`.
QStringList changedLines(const QStringList& before, const QStringList& after) {
    // Lines of different counts cannot be paired, so one marker entry stands for the whole list;
    // 20 lines saved from 21 give "<20 lines instead of 21>", which no expected list of real lines
    // matches, and the failure shows both counts.
    if (before.size() != after.size())
        return {QStringLiteral("<%1 lines instead of %2>").arg(after.size()).arg(before.size())};
    QStringList changed;
    // Lines are paired by position, so a moved line counts as changed; the text of `after` is
    // collected in file order, the order of the "changed" column.
    for (qsizetype i = 0; i < after.size(); ++i) {
        if (after.at(i) != before.at(i))
            changed.append(after.at(i));
    }
    return changed;
}

} // namespace

// One data-driven slot that takes inline configurations and fixture files through load, save, a
// second save and an edited save.
class TestRealConfigs : public QObject {
    Q_OBJECT

private slots:
    void comesBackWhole_data();
    void comesBackWhole();
};

void TestRealConfigs::comesBackWhole_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("load");           // "Загрузить control\config.txt" first
    QTest::addColumn<QStringList>("edits");   // see applyEdits
    QTest::addColumn<QStringList>("changed"); // the lines the edits give, in file order

    const QStringList none;
    // Every row made by this helper loads before saving; only the last row, added directly, saves
    // from a fresh window.
    auto row = [](const char* name, const QByteArray& file, const QStringList& edits,
                  const QStringList& changed) {
        QTest::newRow(name) << file << true << edits << changed;
    };

    row("9-line buy block and 4-line get request",
        crlf({"lockMap geffen",
              kTradeAnchor,
              "",
              "##### Potion #####",
              "buyAuto Red Potion {",
              "\tnpc prontera 1 2",
              "\tstandpoint ",
              "\tdistance 5",
              "\tminAmount 2",
              "\tmaxAmount 3",
              "\tprice 300",
              "\tzeny 5000",
              "}",
              "sellAuto 1",
              "relogAfterStorage 1",
              "getAuto Apple {",
              "\tminAmount 2",
              "\tpassive",
              "}",
              "",
              "########"}),
        {"EMap=payon"}, {"lockMap payon"});
    row("settings inside the skill and storage areas",
        crlf({kSkillAnchor,
              "# skills",
              "",
              "attackSkillSlot A {",
              "\tlvl 1",
              "}",
              "partySkillDistance 3",
              "useSelf_skill_smartHeal 1",
              "",
              "autoSwitch_default_rightHand x",
              kTradeAnchor,
              "sellAuto 1",
              "sellAuto_npc prontera 1 2",
              "relogAfterStorage 1",
              "minStorageZeny 500",
              "npcTimeResponse 2",
              "storageAuto_npc geffen 3 4",
              "",
              "getAuto Apple {",
              "}",
              "########"}),
        {"EStoreCapra=payon 5 6"}, {"storageAuto_npc payon 5 6"});
    // The block stands before the skill area's anchor, so a save may move it; "RB1_2=on" must
    // still change only "attackAuto 1" to "attackAuto 2".
    row("block outside its area",
        crlf({"##### Bash #####", "attackSkillSlot Bash {", "\tlvl 5", "}", "", "attackAuto 1",
              kSkillAnchor, "# k", "", "autoSwitch_default_rightHand x"}),
        {"RB1_2=on"}, {"attackAuto 2"});
    row("skill block holding a line with a skill prefix",
        crlf({kSkillAnchor, "", "", "attackSkillSlot A {", "useSelf_skill B {", "\tlvl 1", "}",
              "autoSwitch_default_rightHand x", "follow 0"}),
        {"CheckBox5=on"}, {"follow 1"});
    row("block on the first line",
        crlf({"attackSkillSlot A {", "\tlvl 1", "}", kSkillAnchor, "", "",
              "autoSwitch_default_rightHand x"}),
        none, none);
    // These keys hold values the controls cannot show; only the three edited keys may change, and
    // "follow\t0" keeps the tab the file used.
    row("values no control state writes",
        crlf({"master Russia - rRO", "server 1", "serverType cRO", "storageAuto_npc_type 3",
              "partyAuto 0", "attackAuto 7", "lockMap", "follow\t1", "followTarget Mira ",
              "char 01"}),
        {"CBServType=oVO", "CheckBox5=off", "EMap=payon"},
        {"serverType 1", "lockMap payon", "follow\t0"});
    row("kept values the user replaces",
        crlf({"partyAuto 0", "attackAuto 7", "master Russia - rRO"}),
        {"CheckBox4=on", "RB1_0=on", "CBMasterServ=Chaos"},
        {"partyAuto 2", "attackAuto 0", "master Chaos"});
    row("later bot version: blocks after the storage settings, foreign blocks among skills",
        crlf({kTradeAnchor,
              "sellAuto 1",
              "sellAuto_npc prontera 73 134",
              "storageAuto 1",
              "storageAuto_npc prontera 29 307",
              "storageAuto_npc_type 3",
              "storageAuto_useChatCommand",
              "relogAfterStorage 1",
              "minStorageZeny 50",
              "npcTimeResponse",
              "buyAuto Fly Wing {",
              "\tnpc prontera_in 172 130",
              "\tstandpoint",
              "\tminAmount 2",
              "\tmaxAmount 20",
              "\tbatchSize",
              "\tprice 60",
              "}",
              "",
              "getAuto Красное зелье {",
              "\tminAmount 10",
              "\tpassive 0",
              "}",
              "",
              "######## Block options ########",
              "# skills",
              "useSelf_item Red Potion {",
              "\thp < 50%",
              "}",
              "",
              "attackSkillSlot Bash {",
              "\tlvl 10",
              "}",
              "partySkillDistance 2",
              "autoSwitch_default_rightHand",
              "######## Follow ########",
              "follow 0"}),
        {"EStoreCapra=payon 1 2", "CheckBox5=on"}, {"storageAuto_npc payon 1 2", "follow 1"});
    row("line holding only its key", crlf({"lockMap", "username", "server"}), {"Edit3=bob"},
        {"username bob"});
    row("key and value separated by a tab", crlf({"lockMap\tgeffen", "attackAuto_onlyWhenSafe\t1"}),
        {"EMap=payon", "CheckBox1=off"}, {"lockMap\tpayon", "attackAuto_onlyWhenSafe\t0"});
    row("LF lines",
        lf({"lockMap geffen", kSkillAnchor, "", "", "attackSkillSlot A {", "}",
            "autoSwitch_default_rightHand x", "relogAfterStorage 1", "getAuto B {", "}",
            "########"}),
        {"EMap=payon"}, {"lockMap payon"});
    // Bare CR breaks, written out by hand because crlf and lf only give CR LF and LF.
    row("CR lines", QByteArray("lockMap geffen\rrelogAfterStorage 1\rgetAuto B {\r}\r########\r"),
        {"EMap=payon"}, {"lockMap payon"});

    // Each fixture is read by name; bytes that start with "<unreadable>" mean the read failed, and
    // the row stops there.
    for (const char* name :
         {"buy8.txt", "get4.txt", "get6.txt", "missing-brace.txt", "skill-outside.txt",
          "skill100.txt", "reload-fails.txt", "resave-fails.txt", "sample-lf.txt"}) {
        const QByteArray bytes = fixture(name);
        QVERIFY2(!bytes.startsWith("<unreadable>"), name);
        // The leading "\n" means only a lockMap line after the first line counts; fixtures without
        // such a line run with no edits and expect no changed line.
        const bool hasLockMap = bytes.contains("\nlockMap pay_fild03");
        QTest::newRow(name) << bytes << true
                            << (hasLockMap ? QStringList{"EMap=payon"} : QStringList())
                            << (hasLockMap ? QStringList{"lockMap payon"} : QStringList());
    }

    // Ctrl+S on a fresh window changes only what the user set.
    QTest::newRow("fresh window, only Edit3 typed")
        << fixture("sample-lf.txt") << false << QStringList{"Edit3=alice"}
        << QStringList{"username alice"};
}

void TestRealConfigs::comesBackWhole() {
    QFETCH(QByteArray, file);
    QFETCH(bool, load);
    QFETCH(QStringList, edits);
    QFETCH(QStringList, changed);

    BotFolder bot;
    QVERIFY(bot.write("control/config.txt", file));
    Session s(bot);
    auto* loadConfig = s.get<QAction>("N1230");
    auto* saveConfig = s.get<QAction>("N1231");

    // Without a load the window saves its fresh state; the check after the first save needs that
    // to leave the file byte for byte.
    if (load)
        loadConfig->trigger();
    saveConfig->trigger();
    // No message box may appear for an untouched save.
    QCOMPARE(s.answers.boxes.size(), 0);
    const QByteArray first = bot.read("control/config.txt");
    if (!load)
        QCOMPARE(first, file);

    // The sorted non-empty lines show that nothing was lost or added, the lines outside blocks
    // keep their order, and the first line break stays the same, so only block moves are allowed.
    const QStringList before = linesOf(file);
    const QStringList after = linesOf(first);
    QCOMPARE(sortedNonEmpty(after), sortedNonEmpty(before));
    QCOMPARE(outsideBlocks(after), outsideBlocks(before));
    QCOMPARE(ConfigLines::firstLineBreak(QString::fromUtf8(first)),
             ConfigLines::firstLineBreak(QString::fromUtf8(file)));

    // A second round changes nothing.
    if (load)
        loadConfig->trigger();
    // Saving again from the same state must write exactly the bytes of the first save.
    saveConfig->trigger();
    QCOMPARE(bot.read("control/config.txt"), first);

    // An edit changes its own line only.
    if (load)
        loadConfig->trigger();
    else
        QVERIFY(bot.write("control/config.txt", first));
    // On the load path the edits go onto the reloaded document; on the other path the file was
    // just rewritten with the first save's bytes, which the window then treats as a newer file.
    QVERIFY(applyEdits(s.window, edits));
    saveConfig->trigger();
    // A file written anew since the window saved it is asked about first.
    QCOMPARE(s.answers.boxes.size(), load ? 0 : 1);
    // The comparison is against the first save's lines, not the input's, so block moves that save
    // already made do not count; only the lines the edits set may differ, e.g. "lockMap geffen"
    // becoming "lockMap payon".
    QCOMPARE(changedLines(after, linesOf(bot.read("control/config.txt"))), changed);
}

QTEST_MAIN(TestRealConfigs)
#include "test_realconfigs.moc"
