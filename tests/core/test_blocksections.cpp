// Skill, buy and storage blocks: copying them into memo texts, writing memo
// texts back into their areas, and the errors that leave a document untouched.

#include "corehelpers.h"
#include "document/blocksections.h"
#include "document/configlines.h"
#include "document/configvalues.h"

#include <QtTest>

using testing::errorOf;
using testing::listError;

namespace {

// Tests moving the bot's skill blocks, buy blocks and get requests between a ConfigLines document
// and CR LF memo texts. LoadSkillBlocks and LoadTradeBlocks scan the whole document without
// changing it. They copy each block, together with the "##### " comment line right above it when
// there is one, and put one empty line after each copy. StoreSkillBlocks and StoreTradeBlocks
// replace the lines between anchor and end lines with a memo, and the store tests compare the
// lines after ConvertConfigEncoding "to", as loadAndSave does before encoding. Failures raise a
// LumsetError naming a list index and leave the document equal to its copy.
QString memo(const QStringList& lines) {
    QString text;
    // Every line gets CR LF, the last one included, so a memo that ends in "" ends in two breaks,
    // which is the form the loaders return.
    for (const QString& line : lines)
        text += line + "\r\n";
    return text;
}

// Every line is followed by lineBreak, the last one included; with CR LF this is the form encode
// writes, as workedExample compares against it.
QByteArray fileOf(const QStringList& lines, const char* lineBreak = "\r\n") {
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + lineBreak;
    return bytes;
}

// What loading a file and saving it straight back does to the blocks.
QByteArray loadAndSave(const QByteArray& file) {
    ConfigLines doc = ConfigLines::decode(file, "config.txt");
    // The "from" conversion comes before the memos are taken and "to" comes right before encoding,
    // so the expected files describe the lines after "to".
    ConvertConfigEncoding(doc, "from");
    const QString skills = LoadSkillBlocks(doc);
    const TradeMemos trade = LoadTradeBlocks(doc);
    // Stores exactly the memos just loaded, so any difference in the result comes from how the
    // stores rebuild the areas.
    StoreSkillBlocks(doc, skills);
    StoreTradeBlocks(doc, trade.buy, trade.store);
    ConvertConfigEncoding(doc, "to");
    return doc.encode();
}

// Non-ASCII comment lines check that such text survives loading, conversion and saving.
const QString kCommentA = QString::fromUtf8("##### Удар A #####");
const QString kCommentY = QString::fromUtf8("##### Зелье Y #####");

// Both areas as the bot's file holds them, line numbers as in the comments.
QStringList bothAreas() {
    // The skill area starts three lines below its anchor and ends above the
    // autoSwitch_default_rightHand line; the buy area runs from below its anchor to above
    // sellAuto; the storage area runs from below relogAfterStorage to above the next line that
    // begins with "########".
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
    // The anchor and the two lines after it stay as they are.
    QStringList out = in.mid(0, 3);
    // Every replaced area becomes two empty lines, the memo's lines, and one more empty line.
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
    void blockOutsideItsAreaIsSavedTwice();
    void failureLeavesDocument_data();
    void failureLeavesDocument();
    void emptyGetRequestReloads();
};

void TestBlockSections::workedExample_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("saved");

    QTest::newRow("CR LF") << fileOf(bothAreas()) << fileOf(bothAreasSaved());
    // An LF file with a byte-order mark is saved with CR LF breaks and keeps its mark.
    QTest::newRow("LF with byte-order mark")
        << QByteArray("\xEF\xBB\xBF") + fileOf(bothAreas(), "\n")
        << QByteArray("\xEF\xBB\xBF") + fileOf(bothAreasSaved());
}

void TestBlockSections::workedExample() {
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, saved);

    const ConfigLines doc = ConfigLines::decode(file, "config.txt");
    const QStringList in = bothAreas();
    QCOMPARE(LoadSkillBlocks(doc), memo(in.mid(3, 5) + in.mid(10, 4) + QStringList{""}));
    const TradeMemos trade = LoadTradeBlocks(doc);
    // The buy block is its header and six more lines, 23 to 29, with its comment at 22; the get
    // request at 42 is its header and four more lines.
    QCOMPARE(trade.buy, memo(in.mid(22, 8) + QStringList{""}));
    QCOMPARE(trade.store, memo(in.mid(41, 6) + QStringList{""}));

    const QByteArray first = loadAndSave(file);
    QCOMPARE(first, saved);
    // Loading and saving the saved file again changes nothing.
    QCOMPARE(loadAndSave(first), first);
}

void TestBlockSections::skillMemo_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("expected");

    // An empty document gives an empty memo and no error.
    QTest::newRow("empty document") << QStringList() << QString();
    // Only a line that is exactly "}" ends a skill block, so the copy keeps "} " and runs on to
    // the next "}"; the "after" line is not copied.
    QTest::newRow("\"} \" does not end a block")
        << QStringList{"x", "attackSkillSlot A {", "} ", "\tlvl 1", "}", "after"}
        << memo({"attackSkillSlot A {", "} ", "\tlvl 1", "}", ""});
    // Each of the four prefixes followed by a blank starts a block, and the copies keep document
    // order.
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
    // A prefix counts only when a blank follows it, so an underscore, a letter or the end of the
    // line starts nothing, and smart-heal lines are never copied as blocks.
    QTest::newRow("prefixes without their blank") << QStringList{"x",
                                                                 "attackSkillSlot_x 1",
                                                                 "useSelf_skill_smartHeal 1",
                                                                 "partySkillX {",
                                                                 "attackComboSlot",
                                                                 "}"}
                                                  << QString();
    // A comment line begins with exactly five "#" and a blank: six signs or no blank leave it out,
    // while "##### " with nothing after it still counts.
    QTest::newRow("comment line needs five signs and a blank")
        << QStringList{"###### six", "partySkill A {", "}", "#####B", "partySkill B {", "}",
                       "##### ",     "partySkill C {", "}"}
        << memo({"partySkill A {", "}", "", "partySkill B {", "}", "", "##### ", "partySkill C {",
                 "}", ""});
    // A header inside a block starts a second copy from that line, even without "{", while the
    // first copy still runs to its "}", so the shared lines are copied twice.
    QTest::newRow("skill line inside a block starts its own copy")
        << QStringList{"x", "attackSkillSlot A {", "useSelf_skill B", "}"}
        << memo({"attackSkillSlot A {", "useSelf_skill B", "}", "", "useSelf_skill B", "}", ""});
    // Loading scans the whole document, so anchors play no part in it.
    QTest::newRow("blocks anywhere, anchors or not")
        << QStringList{"x",
                       "useSelf_skill A {",
                       "}",
                       "######## Block options ########",
                       "partySkill B {",
                       "}"}
        << memo({"useSelf_skill A {", "}", "", "partySkill B {", "}", ""});
}

void TestBlockSections::skillMemo() {
    QFETCH(QStringList, lines);
    QFETCH(QString, expected);

    const ConfigLines doc(lines);
    QCOMPARE(LoadSkillBlocks(doc), expected);
    // Loading leaves the document's lines unchanged.
    QCOMPARE(doc.lines(), lines);
}

void TestBlockSections::tradeMemo_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("buy");
    QTest::addColumn<QString>("store");

    // A buy block is always copied as its header plus these six lines, and a get request as its
    // header plus the four lines of getBody.
    const QStringList buyBody{"\tnpc a 1 2",   "\tstandpoint ", "\tdistance 5",
                              "\tminAmount 2", "\tmaxAmount 3", "}"};
    const QStringList getBody{"\tminAmount 2", "\tmaxAmount 3", "\tpassive", "}"};

    QTest::newRow("empty document") << QStringList() << QString() << QString();
    // Trade headers are plain prefixes with no blank needed, so buyAuto_x and getAuto_y start
    // blocks, unlike the skill prefixes.
    QTest::newRow("underscore after the prefix")
        << (QStringList{"x", "buyAuto_x"} + buyBody + QStringList{"getAuto_y"} + getBody)
        << memo(QStringList{"buyAuto_x"} + buyBody + QStringList{""})
        << memo(QStringList{"getAuto_y"} + getBody + QStringList{""});
    // Buy blocks go to the buy memo and get requests to the storage memo, each in document order;
    // "###### not a comment" is not copied with G2.
    QTest::newRow("interleaved, in document order, with comments")
        << (QStringList{"##### G1 #####", "getAuto G1 {"} + getBody +
            QStringList{"##### B1 #####", "buyAuto B1 {"} + buyBody +
            QStringList{"###### not a comment", "getAuto G2 {"} + getBody)
        << memo(QStringList{"##### B1 #####", "buyAuto B1 {"} + buyBody + QStringList{""})
        << memo(QStringList{"##### G1 #####", "getAuto G1 {"} + getBody +
                QStringList{"", "getAuto G2 {"} + getBody + QStringList{""});
    // The fixed line count wins over where the "}" stands.
    QTest::newRow("short get request takes the next line")
        << QStringList{"x", "getAuto A {", "\tpassive", "}", "next", "more", "end"} << QString()
        << memo({"getAuto A {", "\tpassive", "}", "next", "more", ""});
}

void TestBlockSections::tradeMemo() {
    QFETCH(QStringList, lines);
    QFETCH(QString, buy);
    QFETCH(QString, store);

    const ConfigLines doc(lines);
    const TradeMemos memos = LoadTradeBlocks(doc);
    QCOMPARE(memos.buy, buy);
    QCOMPARE(memos.store, store);
    QCOMPARE(doc.lines(), lines);
}

void TestBlockSections::storeSkills_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("memoText");
    QTest::addColumn<QStringList>("expected"); // after the conversion before a save

    const QString anchor = "######## Block options ########";
    const QString end = "autoSwitch_default_rightHand 1";
    const QString heal = "useSelf_skill_smartHeal 1";
    const QString m = memo({"partySkill P {", "}", ""});

    // Only old 1 and old 2 are replaced; "top" above the anchor and "tail" below the end line
    // stay.
    QTest::newRow("area replaced")
        << QStringList{"top", anchor, "k1", "k2", "old 1", "old 2", end, "tail"} << m
        << QStringList{"top", anchor, "k1", "k2", "",    "", "partySkill P {",
                       "}",   "",     "",   end,  "tail"};
    // An area with no lines still gets the full replacement.
    QTest::newRow("end right after the kept lines")
        << QStringList{anchor, "k1", "k2", end} << m
        << QStringList{anchor, "k1", "k2", "", "", "partySkill P {", "}", "", "", end};
    // With an empty memo, only the three framing empty lines remain.
    QTest::newRow("empty memo gives three empty lines")
        << QStringList{anchor, "k1", "k2", "old", end} << QString()
        << QStringList{anchor, "k1", "k2", "", "", "", end};
    // Smart-heal lines are looked for only inside the area, so one among the kept lines neither
    // moves nor is added again.
    QTest::newRow("smart heal in the kept lines is not touched")
        << QStringList{anchor, heal, "k2", "old", end} << m
        << QStringList{anchor, heal, "k2", "", "", "partySkill P {", "}", "", "", end};
    // Every smart-heal line in the area is removed, whatever its value, and only the first is
    // written back, just above the end line.
    QTest::newRow("first smart heal of the area kept, second deleted")
        << QStringList{anchor, "k1", "k2", "a", heal, "b", "useSelf_skill_smartHeal 2", "c", end}
        << m << QStringList{anchor, "k1", "k2", "", "", "partySkill P {", "}", "", "", heal, end};
    QTest::newRow("smart heal first in the area")
        << QStringList{anchor, "k1", "k2", heal, "a", end} << m
        << QStringList{anchor, "k1", "k2", "", "", "partySkill P {", "}", "", "", heal, end};
    // A smart-heal line below the end line is outside the area and keeps its place.
    QTest::newRow("smart heal after the end line stays there")
        << QStringList{anchor, "k1", "k2", "a", end, heal} << m
        << QStringList{anchor, "k1", "k2", "", "", "partySkill P {", "}", "", "", end, heal};
    // Only the first anchor's area is replaced, and the second stays as it was.
    QTest::newRow("only the first anchor")
        << QStringList{anchor, "k1", "k2", "a", end, anchor, "k1", "k2", "b", end} << m
        << QStringList{anchor, "k1", "k2", "",  "", "partySkill P {", "}", "", "", end,
                       anchor, "k1", "k2", "b", end};
    // Without an anchor, nothing is stored and no error is raised.
    QTest::newRow("no anchor: unchanged") << QStringList{"a", "attackSkillSlot A {", "}", end} << m
                                          << QStringList{"a", "attackSkillSlot A {", "}", end};
    // The anchor must match the whole line, so a trailing blank means there is no anchor and no
    // change.
    QTest::newRow("anchor must be the whole line")
        << QStringList{anchor + " ", "k1", "k2", "a", end} << m
        << QStringList{anchor + " ", "k1", "k2", "a", end};
}

void TestBlockSections::storeSkills() {
    QFETCH(QStringList, lines);
    QFETCH(QString, memoText);
    QFETCH(QStringList, expected);

    ConfigLines doc(lines);
    StoreSkillBlocks(doc, memoText);
    // The expected lines are checked after the "to" conversion, which is the form a save encodes.
    ConvertConfigEncoding(doc, "to");
    QCOMPARE(doc.lines(), expected);
}

void TestBlockSections::storeTrade_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("buy");
    QTest::addColumn<QString>("store");
    QTest::addColumn<QStringList>("expected"); // after the conversion before a save

    const QString anchor = "######## Autostorage/autosell ########";
    const QString b = memo({"buyAuto B {", "}", ""});
    const QString s = memo({"getAuto S {", "}", ""});

    // The line "x" between sellAuto and relogAfterStorage lies outside both areas and stays.
    QTest::newRow("both areas")
        << QStringList{anchor, "old",          "sellAuto 1", "x", "relogAfterStorage 1",
                       "old",  "######## next"}
        << b << s
        << QStringList{anchor,
                       "",
                       "",
                       "buyAuto B {",
                       "}",
                       "",
                       "",
                       "sellAuto 1",
                       "x",
                       "relogAfterStorage 1",
                       "",
                       "",
                       "getAuto S {",
                       "}",
                       "",
                       "",
                       "######## next"};
    // End and anchor lines match by prefix: sellAuto_npc ends the buy area, relogAfterStorage_x
    // opens the storage area and a bare "########" ends it, while seven signs do not.
    QTest::newRow("ends that merely begin with the end text")
        << QStringList{anchor, "old",          "sellAuto_npc a", "relogAfterStorage_x 1",
                       "old",  "#######seven", "########"}
        << b << s
        << QStringList{anchor,
                       "",
                       "",
                       "buyAuto B {",
                       "}",
                       "",
                       "",
                       "sellAuto_npc a",
                       "relogAfterStorage_x 1",
                       "",
                       "",
                       "getAuto S {",
                       "}",
                       "",
                       "",
                       "########"};
    // Empty memos leave three empty lines in each area.
    QTest::newRow("empty memos")
        << QStringList{anchor, "sellAuto 1", "relogAfterStorage 1", "########"} << QString()
        << QString() << QStringList{anchor, "", "", "",        "sellAuto 1", "relogAfterStorage 1",
                                    "",     "", "", "########"};
    // The areas are handled separately, so without the buy anchor the storage area is still
    // replaced.
    QTest::newRow("storage area only")
        << QStringList{"sellAuto 1", "relogAfterStorage 1", "old", "########"} << b << s
        << QStringList{"sellAuto 1", "relogAfterStorage 1", "", "", "getAuto S {", "}", "", "",
                       "########"};
    // Without a relogAfterStorage line, the storage area is skipped and no error is raised.
    QTest::newRow("buy area only")
        << QStringList{anchor, "old", "sellAuto 1", "########"} << b << s
        << QStringList{anchor, "", "", "buyAuto B {", "}", "", "", "sellAuto 1", "########"};
    // With neither anchor the document stays as it was, including the blocks that lie outside the
    // areas.
    QTest::newRow("no anchors: unchanged")
        << QStringList{"buyAuto B {", "}", "sellAuto 1", "########"} << b << s
        << QStringList{"buyAuto B {", "}", "sellAuto 1", "########"};
}

void TestBlockSections::storeTrade() {
    QFETCH(QStringList, lines);
    QFETCH(QString, buy);
    QFETCH(QString, store);
    QFETCH(QStringList, expected);

    ConfigLines doc(lines);
    StoreTradeBlocks(doc, buy, store);
    ConvertConfigEncoding(doc, "to");
    QCOMPARE(doc.lines(), expected);
}

void TestBlockSections::blockOutsideItsAreaIsSavedTwice() {
    // The get request stands above relogAfterStorage, outside the storage area, which holds no
    // lines here.
    const QStringList in{
        "x", "getAuto Early {",     "\tminAmount 2", "\tmaxAmount 3", "\tpassive",
        "}", "relogAfterStorage 1", "########",
    };
    const QStringList out{
        "x",
        "getAuto Early {",
        "\tminAmount 2",
        "\tmaxAmount 3",
        "\tpassive",
        "}",
        "relogAfterStorage 1",
        "",
        "",
        "getAuto Early {",
        "\tminAmount 2",
        "\tmaxAmount 3",
        "\tpassive",
        "}",
        "",
        "",
        "########",
    };
    // Loading copies the block wherever it stands and storing writes it into the storage area, so
    // after one load and save it appears both in its old place and in the area.
    QCOMPARE(loadAndSave(fileOf(in)), fileOf(out));
}

void TestBlockSections::failureLeavesDocument_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("op");
    QTest::addColumn<int>("index");

    const QString skillAnchor = "######## Block options ########";
    const QString tradeAnchor = "######## Autostorage/autosell ########";

    // A block on the first line fails because loading reads the line above each header for its
    // comment, which here is index -1; this is why the loading rows open with "x".
    QTest::newRow("skill block on the first line")
        << QStringList{"partySkill A {", "}"} << "loadSkills" << -1;
    // Without a closing "}" the copy runs past the last line, and the error names the index one
    // past the end.
    QTest::newRow("skill block without }")
        << QStringList{"x", "partySkill A {", "\tlvl 1", "} "} << "loadSkills" << 4;
    QTest::newRow("buy block on the first line")
        << QStringList{"buyAuto A {", "1", "2", "3", "4", "5", "}"} << "loadTrade" << -1;
    QTest::newRow("get request on the first line")
        << QStringList{"getAuto A {", "1", "2", "3", "}"} << "loadTrade" << -1;
    // A buy block needs six lines after its header, but only four follow here, so reading index 6
    // fails.
    QTest::newRow("buy block cut short by the end")
        << QStringList{"x", "buyAuto A {", "1", "2", "3", "}"} << "loadTrade" << 6;
    // A get request needs four lines after its header wherever its "}" stands, so reading index 4
    // fails.
    QTest::newRow("get request cut short by the end")
        << QStringList{"x", "getAuto A {", "\tpassive", "}"} << "loadTrade" << 4;
    // Without an end line, the error names the area's first index, three below the anchor.
    QTest::newRow("skill anchor without end line")
        << QStringList{"x", skillAnchor, "k1", "k2", "a", "b"} << "storeSkills" << 4;
    // With a smart-heal line in the area, the error names that line's index instead.
    QTest::newRow("skill anchor without end line, smart heal in the area")
        << QStringList{"x", skillAnchor, "k1", "k2", "a", "useSelf_skill_smartHeal 1", "b"}
        << "storeSkills" << 5;
    // The index is three below the anchor even when the document ends right after the anchor.
    QTest::newRow("skill anchor last line") << QStringList{"x", skillAnchor} << "storeSkills" << 4;
    // The end line is looked for only from the area's start, so one among the kept lines is not
    // found.
    QTest::newRow("skill end line only among the kept lines")
        << QStringList{skillAnchor, "autoSwitch_default_rightHand 1", "k2", "a"} << "storeSkills"
        << 3;
    // The buy area starts right below its anchor, and the relogAfterStorage line does not end it.
    QTest::newRow("buy anchor without end line")
        << QStringList{"x", tradeAnchor, "a", "relogAfterStorage 1", "########"} << "storeTrade"
        << 2;
    // The storage area is looked up after the buy area was replaced, whose
    // three lines became two.
    QTest::newRow("storage anchor without end line")
        << QStringList{tradeAnchor, "a", "b", "c", "sellAuto 1", "relogAfterStorage 1", "getAuto"}
        << "storeTrade" << 5;
}

void TestBlockSections::failureLeavesDocument() {
    QFETCH(QStringList, lines);
    QFETCH(QString, op);
    QFETCH(int, index);

    ConfigLines doc(lines);
    // Setting the byte-order mark makes the equality check cover that flag as well as the lines.
    doc.setByteOrderMark(true);
    const ConfigLines copy = doc;
    const QString m = memo({"partySkill P {", "}", ""});
    const QString message = errorOf([&] {
        if (op == "loadSkills")
            LoadSkillBlocks(doc);
        else if (op == "loadTrade")
            LoadTradeBlocks(doc);
        else if (op == "storeSkills")
            StoreSkillBlocks(doc, m);
        else if (op == "storeTrade")
            StoreTradeBlocks(doc, m, m);
    });
    // Every failure raises a LumsetError whose message is the list-index text for the given index.
    QCOMPARE(message, listError(index));
    // Even when StoreTradeBlocks fails after it has replaced the buy area, the document still
    // equals the copy.
    QVERIFY(doc == copy);
}

void TestBlockSections::emptyGetRequestReloads() {
    // The template has its comment line and the fixed four lines after its header, so it loads
    // back as one complete get request.
    QCOMPARE(emptyGetRequest(), memo({"##### ITEM #####", "getAuto ITEM {", "\tminAmount 2",
                                      "\tmaxAmount 3", "\tpassive", "}", ""}));

    // Two templates stored into the area load back as they were added.
    ConfigLines doc(QStringList{"relogAfterStorage 1", "########"});
    const QString twice = emptyGetRequest() + emptyGetRequest();
    // The empty buy memo and the missing buy anchor leave only the storage area to fill, and that
    // area holds no lines before the call.
    StoreTradeBlocks(doc, QString(), twice);
    ConvertConfigEncoding(doc, "to");
    // After storing, each template's comment sits right above its header, so both come back with
    // their comments and their empty lines.
    QCOMPARE(LoadTradeBlocks(doc).store, twice);
}

QTEST_GUILESS_MAIN(TestBlockSections)
#include "test_blocksections.moc"
