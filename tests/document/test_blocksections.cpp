// Skill, buy and storage blocks: finding them, copying them into memo texts,
// writing memo texts back into their areas, and the errors that leave a
// document untouched.

#include "document/blocksections.h"
#include "document/configlines.h"
#include "document/configvalues.h"
#include "support/core/corehelpers.h"

#include <QtTest>

using testing::errorOf;
using testing::listError;

namespace {

// Each line, the last one included, gets CR LF after it. So a list ending in "" makes a text
// ending in an empty line, and an empty list makes an empty text. The memo texts below are built
// this way.
QString memo(const QStringList& lines) {
    QString text;
    for (const QString& line : lines)
        text += line + "\r\n";
    return text;
}

// Encodes each line as UTF-8 and ends it with the given break. CR LF is the default; the
// byte-order-mark row passes "\n" so that both the input and the expected file use LF.
QByteArray fileOf(const QStringList& lines, const char* lineBreak = "\r\n") {
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + lineBreak;
    return bytes;
}

// What loading a file and saving it straight back does to the blocks.
QByteArray loadAndSave(const QByteArray& file) {
    // The memos are passed in skill, buy, storage order. The same order is used for BlockMemos
    // indices 0, 1 and 2 in memoWithoutBraceIsRefused.
    ConfigLines doc = ConfigLines::decode(file, "config.txt");
    const TradeMemos trade = LoadTradeBlocks(doc);
    StoreBlocks(doc, {LoadSkillBlocks(doc).text(), trade.buy.text(), trade.store.text()});
    return doc.encode();
}

// Non-ASCII "#####" lines check two things: that UTF-8 text survives decode and encode, and that a
// comment line directly above a block travels with it into the memo.
const QString kCommentA = QString::fromUtf8("##### Удар A #####");
const QString kCommentY = QString::fromUtf8("##### Зелье Y #####");

// Both areas as the bot's file holds them, line numbers as in the comments.
QStringList bothAreas() {
    return {
        "######## Block options ########",        //  0 anchor
        "# first kept line",                      //  1
        "# second kept line",                     //  2
        kCommentA,                                //  3
        "attackSkillSlot A {",                    //  4
        "\tlvl 10",                               //  5
        "}",                                      //  6
        "",                                       //  7
        "useSelf_skill_smartHeal 1",              //  8 kept
        "",                                       //  9
        "##### B #####",                          // 10
        "useSelf_skill B {",                      // 11
        "\tlvl 5",                                // 12
        "}",                                      // 13
        "autoSwitch_default_rightHand Knife",     // 14 end
        "autoSwitch_default_leftHand",            // 15
        "autoSwitch_default_arrow",               // 16
        "",                                       // 17
        "# other settings",                       // 18
        "dealAuto 1",                             // 19
        "######## Autostorage/autosell ########", // 20 anchor
        "",                                       // 21
        "##### X #####",                          // 22
        "buyAuto X {",                            // 23
        "\tnpc prontera 1 2",                     // 24
        "\tstandpoint ",                          // 25
        "\tdistance 5",                           // 26
        "\tminAmount 2",                          // 27
        "\tmaxAmount 3",                          // 28
        "}",                                      // 29
        "sellAuto 1",                             // 30 end
        "sellAuto_npc prontera 10 20",            // 31
        "sellAuto_distanceFromNPC 5",             // 32
        "storageAuto 1",                          // 33
        "storageAuto_npc geffen 30 40",           // 34
        "storageAuto_npc_type 2",                 // 35
        "storageAuto_distanceFromNPC 5",          // 36
        "storageAuto_keepOpen 0",                 // 37
        "storageAuto_password",                   // 38
        "# relog below",                          // 39
        "relogAfterStorage 1",                    // 40 anchor
        kCommentY,                                // 41
        "getAuto Y {",                            // 42
        "\tminAmount 2",                          // 43
        "\tmaxAmount 3",                          // 44
        "\tpassive",                              // 45
        "}",                                      // 46
        "",                                       // 47
        "######## Items ########",                // 48 end
        "items_end 1",                            // 49
    };
}

QStringList bothAreasSaved() {
    const QStringList in = bothAreas();
    QStringList out = in.mid(0, 3);
    out << ""
        << "";
    out << in.mid(3, 5) << in.mid(10, 4) << ""; // the skill memo
    out << "" << in.at(8) << in.mid(14, 7);
    out << ""
        << "";
    out << in.mid(22, 8) << ""; // the buy memo
    out << "" << in.mid(30, 11);
    out << ""
        << "";
    out << in.mid(41, 6) << ""; // the storage memo
    out << "" << in.mid(48);
    return out;
}

} // namespace

// Every data-driven slot has a _data partner that QtTest runs first to fill the rows.
class TestBlockSections : public QObject {
    Q_OBJECT

private slots:
    void workedExample_data();
    void workedExample();
    void skillMemo_data();
    void skillMemo();
    void tradeMemo_data();
    void tradeMemo();
    void storeSkills_data();
    void storeSkills();
    void storeTrade_data();
    void storeTrade();
    void storeOnlyMemosWithValue();
    void otherMemoTextStays();
    void unclosedBlockLeavesDocument_data();
    void unclosedBlockLeavesDocument();
    void memoWithoutBraceIsRefused_data();
    void memoWithoutBraceIsRefused();
    void emptyGetRequestReloads();
};

// The second row checks that a byte-order mark and LF line breaks come back out of a save as they
// went in.
void TestBlockSections::workedExample_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("saved");

    QTest::newRow("CR LF") << fileOf(bothAreas()) << fileOf(bothAreasSaved());
    QTest::newRow("LF with byte-order mark")
        << QByteArray("\xEF\xBB\xBF") + fileOf(bothAreas(), "\n")
        << QByteArray("\xEF\xBB\xBF") + fileOf(bothAreasSaved(), "\n");
}

// The three memo texts are checked first, then the saved bytes.
void TestBlockSections::workedExample() {
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, saved);

    const ConfigLines doc = ConfigLines::decode(file, "config.txt");
    const QStringList in = bothAreas();
    QCOMPARE(LoadSkillBlocks(doc).text(), memo(in.mid(3, 5) + in.mid(10, 4) + QStringList{""}));
    const TradeMemos trade = LoadTradeBlocks(doc);
    QCOMPARE(trade.buy.text(), memo(in.mid(22, 8) + QStringList{""}));
    QCOMPARE(trade.store.text(), memo(in.mid(41, 6) + QStringList{""}));

    // The first save must give bothAreasSaved exactly, byte for byte, in the input's line-break
    // style.
    const QByteArray first = loadAndSave(file);
    QCOMPARE(first, saved);
    // Loading and saving the saved file again changes nothing.
    QCOMPARE(loadAndSave(first), first);
}

// Each row gives the document lines and the skill memo text that loading them must produce.
void TestBlockSections::skillMemo_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("expected");

    // A document without lines gives an empty memo.
    QTest::newRow("empty document") << QStringList() << QString();
    // Only a bare "}" closes a block. Here block A runs past "} " to the "}" on index 4, so "\tlvl
    // 1" is one of its lines and "after" is not.
    QTest::newRow("\"} \" does not end a block")
        << QStringList{"x", "attackSkillSlot A {", "} ", "\tlvl 1", "}", "after"}
        << memo({"attackSkillSlot A {", "} ", "\tlvl 1", "}", ""});
    // The four skill kinds are collected in document order. The comment line goes along only with
    // U, the one block that has a comment directly above it.
    QTest::newRow("all four kinds in document order")
        << QStringList{"x",
                       "partySkill P {",
                       "}",
                       "attackComboSlot C {",
                       "}",
                       "##### U #####",
                       "useSelf_skill U {",
                       "}",
                       "attackSkillSlot S {",
                       "}"}
        << memo({"partySkill P {", "}", "", "attackComboSlot C {", "}", "", "##### U #####",
                 "useSelf_skill U {", "}", "", "attackSkillSlot S {", "}", ""});
    // A skill prefix counts only when followed by a blank. Each line here fails that, and
    // "useSelf_skill_smartHeal 1" is a setting, so the memo is empty.
    QTest::newRow("prefixes without their blank") << QStringList{"x",
                                                                 "attackSkillSlot_x {",
                                                                 "useSelf_skill_smartHeal 1",
                                                                 "partySkillX {",
                                                                 "attackComboSlot{",
                                                                 "}"}
                                                  << QString();
    // "attackSkillSlot A" has no brace, "{ x" has text after the brace, and "{}" ends in "}". Only
    // C opens a block; the stray "}" lines are ordinary lines.
    QTest::newRow("opening line must end in {, blanks and tabs aside")
        << QStringList{"attackSkillSlot A", "}", "partySkill B { x",   "}",
                       "partySkill C { \t", "}", "useSelf_skill D {}", "}"}
        << memo({"partySkill C { \t", "}", ""});
    // "###### six" has six signs and "#####B" has no blank, so A and B come without them. "##### "
    // has five signs and a blank, so it goes along with C even with nothing after it.
    QTest::newRow("comment line needs five signs and a blank")
        << QStringList{"###### six", "partySkill A {", "}", "#####B", "partySkill B {", "}",
                       "##### ",     "partySkill C {", "}"}
        << memo({"partySkill A {", "}", "", "partySkill B {", "}", "", "##### ", "partySkill C {",
                 "}", ""});
    // Blocks do not nest: a skill line inside a block is one of its lines.
    QTest::newRow("skill line inside a skill block")
        << QStringList{"x", "attackSkillSlot A {", "useSelf_skill B {", "}", "}"}
        << memo({"attackSkillSlot A {", "useSelf_skill B {", "}", ""});
    // The buy block opened on the first line takes the first "}", so A lies inside it and only P
    // reaches the skill memo.
    QTest::newRow("skill line inside a buy block")
        << QStringList{"buyAuto X {", "attackSkillSlot A {", "}", "partySkill P {", "}"}
        << memo({"partySkill P {", "}", ""});
    // A block is found even with no line before it.
    QTest::newRow("block on the first line")
        << QStringList{"useSelf_skill A {", "}"} << memo({"useSelf_skill A {", "}", ""});
    // Loading collects blocks on both sides of the anchor; the anchor only matters when storing.
    QTest::newRow("blocks anywhere, anchors or not")
        << QStringList{"x",
                       "useSelf_skill A {",
                       "}",
                       "######## Block options ########",
                       "partySkill B {",
                       "}"}
        << memo({"useSelf_skill A {", "}", "", "partySkill B {", "}", ""});
}

// Loading must also leave the document's lines exactly as they were.
void TestBlockSections::skillMemo() {
    QFETCH(QStringList, lines);
    QFETCH(QString, expected);

    const ConfigLines doc(lines);
    QCOMPARE(LoadSkillBlocks(doc).text(), expected);
    QCOMPARE(doc.lines(), lines);
}

// getAuto blocks go to the storage memo and buyAuto blocks go to the buy memo, each in document
// order.
void TestBlockSections::tradeMemo_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("buy");
    QTest::addColumn<QString>("store");

    const QStringList buyBody{"\tnpc a 1 2",   "\tstandpoint ", "\tdistance 5",
                              "\tminAmount 2", "\tmaxAmount 3", "}"};
    const QStringList getBody{"\tminAmount 2", "\tmaxAmount 3", "\tpassive", "}"};

    QTest::newRow("empty document") << QStringList() << QString() << QString();
    // Unlike the skill kinds, where "attackSkillSlot_x {" is no block, "buyAuto_x {" and
    // "getAuto_y {" open blocks.
    QTest::newRow("underscore after the prefix")
        << (QStringList{"x", "buyAuto_x {"} + buyBody + QStringList{"getAuto_y {"} + getBody)
        << memo(QStringList{"buyAuto_x {"} + buyBody + QStringList{""})
        << memo(QStringList{"getAuto_y {"} + getBody + QStringList{""});
    // "###### not a comment" has six signs, so G2 comes with no comment. In the memo it follows
    // G1's empty line directly.
    QTest::newRow("interleaved, in document order, with comments")
        << (QStringList{"##### G1 #####", "getAuto G1 {"} + getBody +
            QStringList{"##### B1 #####", "buyAuto B1 {"} + buyBody +
            QStringList{"###### not a comment", "getAuto G2 {"} + getBody)
        << memo(QStringList{"##### B1 #####", "buyAuto B1 {"} + buyBody + QStringList{""})
        << memo(QStringList{"##### G1 #####", "getAuto G1 {"} + getBody +
                QStringList{"", "getAuto G2 {"} + getBody + QStringList{""});
    // A block runs to its "}", whatever its length.
    QTest::newRow("9-line buy block and 4-line get request")
        << QStringList{"x",
                       "buyAuto A {",
                       "\tnpc a 1 2",
                       "\tprice 300",
                       "\tstandpoint ",
                       "\tdistance 5",
                       "\tminAmount 2",
                       "\tmaxAmount 3",
                       "}",
                       "getAuto B {",
                       "\tminAmount 1",
                       "}",
                       "next"}
        << memo({"buyAuto A {", "\tnpc a 1 2", "\tprice 300", "\tstandpoint ", "\tdistance 5",
                 "\tminAmount 2", "\tmaxAmount 3", "}", ""})
        << memo({"getAuto B {", "\tminAmount 1", "}", ""});
    // "buyAuto" and "getAuto 1" do not end in "{", so they open nothing. "getAutoX {" begins with
    // the prefix and ends in "{", which is enough for a storage block.
    QTest::newRow("lines that only begin with the prefix")
        << QStringList{"buyAuto", "getAuto 1", "}", "getAutoX {", "}"} << QString()
        << memo({"getAutoX {", "}", ""});
    // G takes the first "}", with B inside it. C, opened after that, is the only buy block.
    QTest::newRow("no nesting across kinds")
        << QStringList{"getAuto G {", "buyAuto B {", "}", "buyAuto C {", "}"}
        << memo({"buyAuto C {", "}", ""}) << memo({"getAuto G {", "buyAuto B {", "}", ""});
}

// As in skillMemo, loading must leave the lines unchanged.
void TestBlockSections::tradeMemo() {
    QFETCH(QStringList, lines);
    QFETCH(QString, buy);
    QFETCH(QString, store);

    const ConfigLines doc(lines);
    const TradeMemos memos = LoadTradeBlocks(doc);
    QCOMPARE(memos.buy.text(), buy);
    QCOMPARE(memos.store.text(), store);
    QCOMPARE(doc.lines(), lines);
}

// Each row gives the document, the skill memo to store, and the lines the document must hold
// afterwards.
void TestBlockSections::storeSkills_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("memoText");
    QTest::addColumn<QStringList>("expected");

    const QString anchor = "######## Block options ########";
    const QString end = "autoSwitch_default_rightHand 1";
    const QString heal = "useSelf_skill_smartHeal 1";
    const QString m = memo({"partySkill P {", "}", ""});
    // Storing m puts two empty lines before its three lines and one more empty line after them.
    // That is six lines in all.
    const QStringList ins{"", "", "partySkill P {", "}", "", ""}; // what m becomes

    // The two lines after the anchor are kept. The old block and the empty lines up to the end
    // line are replaced by ins, and "top" and "tail" lie outside the area.
    QTest::newRow("blocks and empty lines of the area replaced")
        << QStringList{"top", anchor, "k1", "k2", "", "partySkill Old {", "}", "", end, "tail"} << m
        << (QStringList{"top", anchor, "k1", "k2"} + ins + QStringList{end, "tail"});
    // Settings of other bot versions stand in the area: they stay, behind
    // the memo text, in their order.
    QTest::newRow("settings in the area stay")
        << QStringList{anchor, "k1", "k2", "partySkillDistance 5",      "", "attackSkillSlot A {",
                       "}",    "",   heal, "useSelf_skill_smartHeal 2", end}
        << m
        << (QStringList{anchor, "k1", "k2"} + ins +
            QStringList{"partySkillDistance 5", heal, "useSelf_skill_smartHeal 2", end});
    // Storing an empty memo puts in 2 + 0 + 1 empty lines. The one empty line the area held is
    // dropped first.
    QTest::newRow("empty memo gives three empty lines")
        << QStringList{anchor, "k1", "k2", "", end} << QString()
        << QStringList{anchor, "k1", "k2", "", "", "", end};
    // The two lines after the anchor are kept even though they are empty. Only the two empty lines
    // behind them are replaced.
    QTest::newRow("empty kept lines stay")
        << QStringList{anchor, "", "", "", "", end} << m
        << (QStringList{anchor, "", ""} + ins + QStringList{end});
    // A block outside the area moves into it rather than being written twice.
    QTest::newRow("blocks outside the area move in")
        << QStringList{"partySkill P {",    "}", "",    anchor, "k1", "k2", end, "", "##### Q",
                       "useSelf_skill Q {", "}", "tail"}
        << m << (QStringList{"", anchor, "k1", "k2"} + ins + QStringList{end, "", "tail"});
    // Without an end line, "a" and "b" stay as settings behind the memo, and the empty lines among
    // them are dropped.
    QTest::newRow("no end line: the area runs to the end")
        << QStringList{anchor, "k1", "k2", "a", "", "b", ""} << m
        << (QStringList{anchor, "k1", "k2"} + ins + QStringList{"a", "b"});
    // A compact file: the end line ends the kept lines, and empty lines make
    // them up in front of the memo, as the next save expects them.
    QTest::newRow("end line among the kept lines ends them")
        << QStringList{anchor, end, "k2", "", "a", end} << m
        << (QStringList{anchor, "", ""} + ins + QStringList{end, "k2", "", "a", end});
    // Blocks cannot be kept lines. "# mine" becomes the first kept line, and the end line cuts the
    // kept lines short, so one empty line is made up.
    QTest::newRow("compact file, blocks right after the anchor")
        << QStringList{anchor, "partySkill A {", "}", "# mine", "partySkill B {", "}", end} << m
        << (QStringList{anchor, "# mine", ""} + ins + QStringList{end});
    // With nothing after the anchor, both kept lines are made up empty, and the memo goes at the
    // very end.
    QTest::newRow("anchor near the end: kept lines made up")
        << QStringList{"x", anchor} << m << (QStringList{"x", anchor, "", ""} + ins);
    // Block A leaves its place right after the anchor, and k1 and k2 move up to be the kept lines.
    QTest::newRow("blocks among the kept lines leave")
        << QStringList{anchor, "partySkill A {", "}", "k1", "k2", "", end} << m
        << (QStringList{anchor, "k1", "k2"} + ins + QStringList{end});
    // Lines inside the buy and get blocks, their empty lines included, are not dropped. The buy
    // block stands before the memo and the get block after it; only the empty line between them
    // goes.
    QTest::newRow("other kinds' blocks stay, also as kept lines")
        << QStringList{anchor, "buyAuto B {", "\tx", "", "}", "", "getAuto G {", "", "}", end} << m
        << (QStringList{anchor, "buyAuto B {", "\tx", "", "}"} + ins +
            QStringList{"getAuto G {", "", "}", end});
    // Blocks of kinds the editor does not know keep their lines together.
    QTest::newRow("a block of another kind is not split")
        << QStringList{anchor, "k1", "useSelf_item Potion {", "\thp < 50%", "", "}", "", "a", end}
        << m
        << (QStringList{anchor, "k1", "useSelf_item Potion {", "\thp < 50%", "}"} + ins +
            QStringList{"a", end});
    // The comment line is a kept line, and the later "}" closes nothing. It stays as an ordinary
    // line behind the memo.
    QTest::newRow("a comment ending in { opens no block")
        << QStringList{anchor, "# attackSkillSlot {", "k2", "a", "}", end} << m
        << (QStringList{anchor, "# attackSkillSlot {", "k2"} + ins + QStringList{"a", "}", end});
    // Here the kept lines stop at "useSelf_item Potion {". The memo goes right after that line,
    // and "\thp", the end line and "}" follow it.
    QTest::newRow("a block of another kind that the end line falls into")
        << QStringList{anchor, "k1", "useSelf_item Potion {", "\thp", end, "}"} << m
        << (QStringList{anchor, "k1", "useSelf_item Potion {"} + ins +
            QStringList{"\thp", end, "}"});
    // Only the area after the first anchor is replaced. The second copy, its empty line included,
    // stays as it was.
    QTest::newRow("only the first anchor")
        << QStringList{anchor, "k1", "k2", "", end, anchor, "k1", "k2", "", end} << m
        << (QStringList{anchor, "k1", "k2"} + ins + QStringList{end, anchor, "k1", "k2", "", end});
    // The anchor text inside the buy block is one of that block's lines. The area starts at the
    // second anchor.
    QTest::newRow("an anchor inside a block is no anchor")
        << QStringList{"buyAuto B {", anchor, "}", anchor, "k1", "k2", "", end} << m
        << (QStringList{"buyAuto B {", anchor, "}", anchor, "k1", "k2"} + ins + QStringList{end});
    // Without its area the memo takes the place of its kind's first block,
    // or goes at the end of the document after an empty line, rather than
    // being lost.
    QTest::newRow("no anchor: where the blocks were")
        << QStringList{"a", "attackSkillSlot A {", "}", "", "", end} << m
        << QStringList{"a", "partySkill P {", "}", "", end};
    // With a trailing blank the line is no anchor. The memo, having no area and no block to
    // replace, goes at the end after one empty line, and its own empty line stays last.
    QTest::newRow("anchor must be the whole line")
        << QStringList{anchor + " ", "k1", "k2", "", end} << m
        << QStringList{anchor + " ", "k1", "k2", "", end, "", "partySkill P {", "}", ""};
    // The skill block is removed and nothing is written in its place.
    QTest::newRow("no anchor, empty memo: blocks go")
        << QStringList{"a", "attackSkillSlot A {", "}", end, ""} << QString()
        << QStringList{"a", end, ""};
}

// Only the skill memo has a value, so the buy and storage blocks must stay where they are.
void TestBlockSections::storeSkills() {
    QFETCH(QStringList, lines);
    QFETCH(QString, memoText);
    QFETCH(QStringList, expected);

    ConfigLines doc(lines);
    StoreBlocks(doc, {memoText, std::nullopt, std::nullopt});
    QCOMPARE(doc.lines(), expected);
    // What the save wrote loads into the same memo and saves the same again.
    if (doc.lines() != lines) {
        const QStringList saved = doc.lines();
        StoreBlocks(doc, {LoadSkillBlocks(doc).text(), std::nullopt, std::nullopt});
        QCOMPARE(doc.lines(), saved);
    }
}

// Each row gives the document, the buy and storage memos, and the expected lines.
void TestBlockSections::storeTrade_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("buy");
    QTest::addColumn<QString>("store");
    QTest::addColumn<QStringList>("expected");

    const QString anchor = "######## Autostorage/autosell ########";
    const QString b = memo({"buyAuto B {", "}", ""});
    const QString s = memo({"getAuto S {", "}", ""});
    // Unlike the skill area, these areas keep no lines after their anchor, so the framed memo
    // comes right after it.
    const QStringList insB{"", "", "buyAuto B {", "}", "", ""};
    const QStringList insS{"", "", "getAuto S {", "}", "", ""};

    // The buy area runs from its anchor to "sellAuto 1", and the storage area from
    // "relogAfterStorage 1" to the line beginning "########". In each area the old block and the
    // empty lines are replaced, and "x" stays.
    QTest::newRow("both areas")
        << QStringList{anchor,       "",  "buyAuto Old {",       "}",
                       "sellAuto 1", "x", "relogAfterStorage 1", "getAuto Old {",
                       "}",          "",  "######## next"}
        << b << s
        << (QStringList{anchor} + insB + QStringList{"sellAuto 1", "x", "relogAfterStorage 1"} +
            insS + QStringList{"######## next"});
    // Lines that begin with "sellAuto" and "relogAfterStorage" count as the buy end and the
    // storage anchor. "#######seven" has only seven signs, so it stays as a setting behind the
    // memo, and the area ends at "########".
    QTest::newRow("ends that merely begin with the end text")
        << QStringList{anchor,         "",        "sellAuto_npc a", "relogAfterStorage_x 1", "",
                       "#######seven", "########"}
        << b << s
        << (QStringList{anchor} + insB + QStringList{"sellAuto_npc a", "relogAfterStorage_x 1"} +
            insS + QStringList{"#######seven", "########"});
    // Settings between the anchor and the end line stay.
    QTest::newRow("settings in the storage area stay")
        << QStringList{"relogAfterStorage 1",
                       "minStorageZeny 100",
                       "",
                       "getAuto Old {",
                       "}",
                       "npcTimeResponse 5",
                       "sellAuto_npc a",
                       "storageAuto_npc b",
                       "",
                       "########"}
        << b << s
        << (QStringList{"relogAfterStorage 1"} + insS +
            QStringList{"minStorageZeny 100", "npcTimeResponse 5", "sellAuto_npc a",
                        "storageAuto_npc b", "########", "", "buyAuto B {", "}", ""});
    // Each empty memo gives three empty lines in its area, as for the skill memo.
    QTest::newRow("empty memos")
        << QStringList{anchor, "sellAuto 1", "relogAfterStorage 1", "########"} << QString()
        << QString() << QStringList{anchor, "", "", "",        "sellAuto 1", "relogAfterStorage 1",
                                    "",     "", "", "########"};
    // The storage area runs to the end of the document. The buy memo has no anchor, so it takes
    // the place of the old buyAuto X block. That block lies in the storage area, whose empty line
    // is dropped.
    QTest::newRow("storage area only, its end missing")
        << QStringList{"sellAuto 1", "relogAfterStorage 1", "a", "", "buyAuto X {", "}"} << b << s
        << (QStringList{"sellAuto 1", "relogAfterStorage 1"} + insS +
            QStringList{"a", "buyAuto B {", "}", ""});
    // Without the storage anchor, the storage memo replaces the getAuto G block in place, with no
    // framing empty lines. This happens even though G sits behind the buy area's end line.
    QTest::newRow("buy area only")
        << QStringList{anchor, "", "sellAuto 1", "getAuto G {", "}", "########"} << b << s
        << (QStringList{anchor} + insB +
            QStringList{"sellAuto 1", "getAuto S {", "}", "", "########"});
    // The buy memo takes the place of the existing buy block. No getAuto block exists, so the
    // storage memo is appended after one empty line.
    QTest::newRow("no anchors: at the end")
        << QStringList{"buyAuto B {", "}", "sellAuto 1", "########"} << b << s
        << QStringList{"buyAuto B {", "}", "", "sellAuto 1", "########", "",
                       "getAuto S {", "}", ""};
}

// Storing, reloading and storing again must not change the lines.
void TestBlockSections::storeTrade() {
    QFETCH(QStringList, lines);
    QFETCH(QString, buy);
    QFETCH(QString, store);
    QFETCH(QStringList, expected);

    ConfigLines doc(lines);
    StoreBlocks(doc, {std::nullopt, buy, store});
    QCOMPARE(doc.lines(), expected);
    const QStringList saved = doc.lines();
    const TradeMemos again = LoadTradeBlocks(doc);
    StoreBlocks(doc, {std::nullopt, again.buy.text(), again.store.text()});
    QCOMPARE(doc.lines(), saved);
}

void TestBlockSections::storeOnlyMemosWithValue() {
    // A memo without a value leaves its kind's blocks and area alone, also
    // when another store's area covers them.
    const QStringList lines{"######## Autostorage/autosell ########",
                            "",
                            "buyAuto B {",
                            "}",
                            "relogAfterStorage 1",
                            "",
                            "getAuto G {",
                            "}",
                            "sellAuto 1",
                            "########"};
    // The buy memo has no value, so B and the empty line after the anchor stay. The storage area's
    // G block and empty line are replaced by N, with "sellAuto 1" kept behind it.
    ConfigLines doc(lines);
    StoreBlocks(doc, {std::nullopt, std::nullopt, memo({"getAuto N {", "}", ""})});
    QCOMPARE(doc.lines(), (QStringList{"######## Autostorage/autosell ########", "", "buyAuto B {",
                                       "}", "relogAfterStorage 1", "", "", "getAuto N {", "}", "",
                                       "", "sellAuto 1", "########"}));
    ConfigLines untouched(lines);
    // A BlockMemos built from {} has no memo with a value, so nothing is touched.
    StoreBlocks(untouched, {});
    QCOMPARE(untouched.lines(), lines);
}

void TestBlockSections::otherMemoTextStays() {
    // A buy block typed into the skill memo is the user's text: the buy store
    // of the same save, whose area holds the skill area, leaves it alone.
    const QStringList lines{"######## Autostorage/autosell ########",
                            "######## Block options ########",
                            "k1",
                            "k2",
                            "",
                            "autoSwitch_default_rightHand 1",
                            "sellAuto 1"};
    // The buy area, from its anchor to "sellAuto 1", covers the whole skill area. The memo texts
    // here have no empty last line, so only one empty line follows each memo.
    ConfigLines doc(lines);
    // The buy memo goes right after its anchor. "buyAuto Typed {" stays in the skill area as the
    // skill memo wrote it, instead of being replaced by the buy store.
    StoreBlocks(doc, {memo({"buyAuto Typed {", "}"}), memo({"buyAuto B {", "}"}), std::nullopt});
    QCOMPARE(doc.lines(),
             (QStringList{"######## Autostorage/autosell ########", "", "", "buyAuto B {", "}", "",
                          "######## Block options ########", "k1", "k2", "", "", "buyAuto Typed {",
                          "}", "", "autoSwitch_default_rightHand 1", "sellAuto 1"}));
}

// Each row names the operation that must fail on the document, leaving it unchanged.
void TestBlockSections::unclosedBlockLeavesDocument_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("op");

    const QString skillAnchor = "######## Block options ########";
    const QString tradeAnchor = "######## Autostorage/autosell ########";
    // The last line "} " closes nothing, so partySkill A stays open to the end of the document.
    const QStringList unclosed{skillAnchor, "k", "k", "x", "partySkill A {", "\tlvl 1", "} "};

    // One row is added for each of the four operations on the same document.
    for (const char* op : {"loadSkills", "loadTrade", "storeSkills", "storeTrade"})
        QTest::addRow("skill block without }, %s", op) << unclosed << op;
    // The buy block is still open when the document ends.
    QTest::newRow("buy block without }")
        << QStringList{tradeAnchor, "buyAuto A {", "\tnpc", "sellAuto 1"} << "loadTrade";
    // Storing the skill memo fails on an open getAuto block, a kind that memo does not hold.
    QTest::newRow("get request without }, store skills")
        << QStringList{skillAnchor, "k", "k", "getAuto A {", "autoSwitch_default_rightHand"}
        << "storeSkills";
    // The "}" inside the other block closes that one; this one stays open.
    QTest::newRow("its } taken by an earlier block")
        << QStringList{"x", "getAuto G {", "}", "buyAuto A {"} << "loadTrade";
}

void TestBlockSections::unclosedBlockLeavesDocument() {
    QFETCH(QStringList, lines);
    QFETCH(QString, op);

    ConfigLines doc(lines);
    // The whole object is compared after the failure, not only its lines.
    const ConfigLines copy = doc;
    const QString m = memo({"partySkill P {", "}", ""});
    const QString message = errorOf([&] {
        if (op == "loadSkills")
            LoadSkillBlocks(doc).text();
        else if (op == "loadTrade")
            LoadTradeBlocks(doc);
        else if (op == "storeSkills")
            StoreBlocks(doc, {m, std::nullopt, std::nullopt});
        else if (op == "storeTrade")
            StoreBlocks(doc, {std::nullopt, m, m});
    });
    // The expected message is built by listError from the document's line count.
    QCOMPARE(message, listError(lines.size()));
    QVERIFY(doc == copy);
}

// Each row names the memo (0 skill, 1 buy, 2 storage), its text, and the expected refusal.
void TestBlockSections::memoWithoutBraceIsRefused_data() {
    QTest::addColumn<int>("memoIndex");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");

    // The refusal names the memo's field, the 1-based memo line that opens the block, and that
    // line itself.
    const QString format = QString::fromUtf8(
        "Поле «%1», строка %2: у блока «%3» нет закрывающей строки «}». Ничего не записано.");
    QTest::newRow("skill memo")
        << 0 << memo({"##### A", "partySkill A {", "}", "", "useSelf_skill B {", "\tlvl 1"})
        << format.arg(QString::fromUtf8("Скиллы")).arg(5).arg("useSelf_skill B {");
    QTest::newRow("buy memo, } with a blank")
        << 1 << memo({"buyAuto X {", "} "})
        << format.arg(QString::fromUtf8("Запросы на покупку")).arg(1).arg("buyAuto X {");
    // The opening line is cut to 200 characters, 8 for "getAuto " and 192 for the "y"s, then an
    // ellipsis. The memo is one line with no break after it.
    QTest::newRow("storage memo, a long line cut short")
        << 2 << QString("getAuto " + QString(300, 'y') + " {")
        << format.arg(QString::fromUtf8("Запросы на получение вещей из кары"))
               .arg(1)
               .arg("getAuto " + QString(192, 'y') + QChar(0x2026));
}

void TestBlockSections::memoWithoutBraceIsRefused() {
    QFETCH(int, memoIndex);
    QFETCH(QString, text);
    QFETCH(QString, message);

    const QStringList lines{"######## Block options ########",
                            "k",
                            "k",
                            "autoSwitch_default_rightHand 1",
                            "######## Autostorage/autosell ########",
                            "sellAuto 1",
                            "relogAfterStorage 1",
                            "########"};
    ConfigLines doc(lines);
    // The other two memos are given as empty strings, so they would be stored too. The one bad
    // memo is enough to stop the whole store.
    BlockMemos memos{QString(), QString(), QString()};
    // memoIndex is 0, 1 or 2, the positions of the skill, buy and storage memos.
    memos[size_t(memoIndex)] = text;
    QCOMPARE(errorOf([&] { StoreBlocks(doc, memos); }), message);
    // After the refusal, not even the memos without fault have been written.
    QCOMPARE(doc.lines(), lines);

    // Without its anchor the memo would go at the end: refused the same.
    ConfigLines noAnchors(QStringList{"x"});
    QCOMPARE(errorOf([&] { StoreBlocks(noAnchors, memos); }), message);
    QCOMPARE(noAnchors.lines(), QStringList{"x"});
}

void TestBlockSections::emptyGetRequestReloads() {
    // The template is one getAuto block with its comment line, and it ends in the empty line that
    // follows every block in a memo.
    QCOMPARE(emptyGetRequest(), memo({"##### ITEM #####", "getAuto ITEM {", "\tminAmount 2",
                                      "\tmaxAmount 3", "\tpassive", "}", ""}));

    // Two templates stored into the area load back as they were added.
    ConfigLines doc(QStringList{"relogAfterStorage 1", "########"});
    // Each template ends in an empty line, so the two copies join as two blocks separated by one
    // empty line. This is the same shape a load writes.
    const QString twice = emptyGetRequest() + emptyGetRequest();
    // The storage area runs from "relogAfterStorage 1" to "########", and the buy memo is given as
    // an empty string.
    StoreBlocks(doc, {std::nullopt, QString(), twice});
    QCOMPARE(LoadTradeBlocks(doc).store.text(), twice);
}

// The tests run under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestBlockSections)
#include "test_blocksections.moc"
