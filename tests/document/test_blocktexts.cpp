// The blocks the lookup windows append: a trade pick's buy block and a skill
// format's block, each read back by the block loader as one block of its kind
// with exactly the lines built.

#include "document/blockkinds.h"
#include "document/blocktexts.h"

#include <QtTest>

using blocks::Kind;

// Lets QTest carry blocks::Kind as a data column and QFETCH read it back. Without it,
// addColumn<blocks::Kind> would not compile.
Q_DECLARE_METATYPE(blocks::Kind)

namespace {

// Splits a memo at CR LF and drops the empty piece after the final break. For "a\r\nb\r\n", split
// gives {"a","b",""} and the result is {"a","b"}. A memo that does not end in CR LF stops the
// whole run through qFatal, rather than failing only one row.
QStringList memoLinesOf(const QString& memo) {
    QStringList lines = memo.split(QStringLiteral("\r\n"));
    if (!memo.endsWith(QStringLiteral("\r\n")))
        qFatal("a memo text ends in CR LF");
    // The endsWith check above makes this last piece the empty text after the final CR LF, so no
    // real line is dropped.
    lines.removeLast();
    return lines;
}

} // namespace

// Each test builds memo text through blocktexts and checks both its exact lines and how
// blocks::findBlocks reads those lines back.
class TestBlockTexts : public QObject {
    Q_OBJECT

private slots:
    void builtBlockLoadsAsItsKind_data();
    void builtBlockLoadsAsItsKind();
    void templateTakesSkillName_data();
    void templateTakesSkillName();
    void lineBreaksInALineMakeLines();
};

// Each row pairs a built memo with the kind findBlocks must report and the lines the memo must
// hold. The buy row shows the fixed fields buyBlock writes: an empty standpoint, distance 5,
// minAmount 2, maxAmount 3, and an empty line after the closing brace.
void TestBlockTexts::builtBlockLoadsAsItsKind_data() {
    QTest::addColumn<QString>("memo");
    QTest::addColumn<blocks::Kind>("kind");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("buy block") << blocktexts::buyBlock(QStringLiteral("Красное зелье"),
                                                       QStringLiteral("Red Potion"),
                                                       QStringLiteral("prontera 150 200"))
                               << Kind::Buy
                               << QStringList{"##### Красное зелье #####",
                                              "buyAuto Red Potion {",
                                              "\tnpc prontera 150 200",
                                              "\tstandpoint ",
                                              "\tdistance 5",
                                              "\tminAmount 2",
                                              "\tmaxAmount 3",
                                              "}",
                                              ""};
    // A stored format (isTemplate false) is used as given, so the "x" passed as skill name is
    // ignored and the block keeps "partySkill Heal".
    const QString stored = QStringLiteral("partySkill Heal {\r\n\tlvl 10\r\n}");
    QTest::newRow("stored skill block")
        << blocktexts::skillBlock(QStringLiteral("Лечение"),
                                  blocktexts::skillFormatText(stored, false, QStringLiteral("x")))
        << Kind::Skill << QStringList{"##### Лечение #####", "partySkill Heal {", "\tlvl 10", "}"};
    // As a template, the text takes the skill name before its first blank, so "attackSkillSlot {"
    // becomes "attackSkillSlot Bash {".
    const QString templ = QStringLiteral("attackSkillSlot {\r\n\tlvl 10\r\n\tsp > 15\r\n}");
    QTest::newRow("template with the name put in")
        << blocktexts::skillBlock(QStringLiteral("Удар"),
                                  blocktexts::skillFormatText(templ, true, QStringLiteral("Bash")))
        << Kind::Skill
        << QStringList{"##### Удар #####", "attackSkillSlot Bash {", "\tlvl 10", "\tsp > 15", "}"};
}

void TestBlockTexts::builtBlockLoadsAsItsKind() {
    QFETCH(QString, memo);
    QFETCH(blocks::Kind, kind);
    QFETCH(QStringList, lines);

    const QStringList memoLines = memoLinesOf(memo);
    QCOMPARE(memoLines, lines);
    const std::vector<blocks::Block> found = blocks::findBlocks(memoLines);
    // Exactly one block must come out of the whole memo, so the heading line and the buy block's
    // trailing empty line must not form blocks of their own.
    QCOMPARE(found.size(), size_t(1));
    QCOMPARE(found[0].kind, kind);
    QCOMPARE(found[0].first, qsizetype(0)); // the comment line belongs to the block
    // close is an index into memoLines. For the buy row it must be 7: the heading is at 0 and "}"
    // at 7, so the empty line at 8 lies outside the block.
    QCOMPARE(memoLines.at(found[0].close), QStringLiteral("}"));
}

// Covers where skillFormatText puts the name into a template, and checks that a stored text passes
// through untouched even though a name is given.
void TestBlockTexts::templateTakesSkillName_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isTemplate");
    QTest::addColumn<QString>("expected");

    QTest::newRow("in front of the first blank") << "attackComboSlot {\r\n\tlvl 5\r\n}" << true
                                                 << "attackComboSlot Sonic Blow {\r\n\tlvl 5\r\n}";
    // When there is no blank, the name goes at the very start, preceded by a blank of its own: "{"
    // becomes " Sonic Blow{".
    QTest::newRow("no blank: at the start") << "{" << true << " Sonic Blow{";
    QTest::newRow("a stored block is taken as it is")
        << "useSelf_skill Endure {\r\n}" << false << "useSelf_skill Endure {\r\n}";
}

void TestBlockTexts::templateTakesSkillName() {
    QFETCH(QString, text);
    QFETCH(bool, isTemplate);
    QFETCH(QString, expected);
    QCOMPARE(blocktexts::skillFormatText(text, isTemplate, QStringLiteral("Sonic Blow")), expected);
}

// memoLines ends each given line with CR LF and turns every LF, CR or CR LF inside a line into CR
// LF. The empty second entry adds one more CR LF, which gives the doubled break at the end.
void TestBlockTexts::lineBreaksInALineMakeLines() {
    QCOMPARE(blocktexts::memoLines({QStringLiteral("a\nb\rc\r\nd"), QString()}),
             QStringLiteral("a\r\nb\r\nc\r\nd\r\n\r\n"));
}

QTEST_APPLESS_MAIN(TestBlockTexts)
#include "test_blocktexts.moc"
