// Reading and writing one setting's line, the line-break normalisation run
// around loads and saves, and the integer form of values.

#include "document/configlines.h"
#include "document/configvalues.h"

#include <QtTest>

#include <climits>

// Each slot builds a ConfigLines from given lines and checks the free functions GetConfigValue,
// SetConfigValue, normalizeLineBreaks and parseConfigInteger on it.
class TestConfigValues : public QObject {
    Q_OBJECT

private slots:
    void getValue_data();
    void getValue();
    void setValue_data();
    void setValue();
    void splitsLinesHoldingBreaks_data();
    void splitsLinesHoldingBreaks();
    void parseInteger_data();
    void parseInteger();
};

// A key matches only at the start of a line, and only when a blank, a tab or the line's end
// follows it. The value is what follows that one separator, so further blanks stay part of the
// value.
void TestConfigValues::getValue_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("after");

    // follow is a prefix of every other key in this list, so each key can only find its own line
    // when the character after the key is checked.
    const QStringList follows{"follow 1", "followTarget bob", "followEmotion 0",
                              "followFaceDirection 1", "followSitAuto 0"};
    const QStringList storageReversed{"storageAuto_npc_type 2", "storageAuto_npc prontera 1 2",
                                      "storageAuto 1"};

    // Exactly one separator is taken away, so "attackAuto  2" gives " 2" and a trailing blank
    // stays in the value.
    QTest::newRow("one blank") << QStringList{"attackAuto 2"} << "attackAuto"
                               << "2" << QStringList{"attackAuto 2"};
    QTest::newRow("two blanks keep the second") << QStringList{"attackAuto  2"} << "attackAuto"
                                                << " 2" << QStringList{"attackAuto  2"};
    QTest::newRow("trailing blank kept") << QStringList{"attackAuto 2 "} << "attackAuto"
                                         << "2 " << QStringList{"attackAuto 2 "};
    QTest::newRow("value with blanks")
        << QStringList{"sellAuto_npc prontera 10 20"} << "sellAuto_npc"
        << "prontera 10 20" << QStringList{"sellAuto_npc prontera 10 20"};
    // Reading never changes the document: a key-only line stays as it is.
    QTest::newRow("key only") << QStringList{"x 1", "lockMap", "y 2"} << "lockMap"
                              << "" << QStringList{"x 1", "lockMap", "y 2"};
    // A key followed by one blank and nothing else has an empty value.
    QTest::newRow("key and blank unchanged") << QStringList{"lockMap "} << "lockMap"
                                             << "" << QStringList{"lockMap "};
    // The bot reads a tab after the key as the separator.
    QTest::newRow("tab separates") << QStringList{"lockMap\tgeffen"} << "lockMap"
                                   << "geffen" << QStringList{"lockMap\tgeffen"};
    QTest::newRow("tab, then more words") << QStringList{"lockMap\tgeffen x"} << "lockMap"
                                          << "geffen x" << QStringList{"lockMap\tgeffen x"};
    // After a tab, a following blank belongs to the value, just as after a blank.
    QTest::newRow("tab, then a blank") << QStringList{"lockMap\t geffen"} << "lockMap"
                                       << " geffen" << QStringList{"lockMap\t geffen"};
    // None of these lines match: a longer key, a comment sign, a leading blank, and two
    // differences in letter case. Matching is therefore case-sensitive and tied to the first
    // column.
    QTest::newRow("missing key") << QStringList{"lockMapX 1", "#lockMap 2", " lockMap 3",
                                                "LockMap 4", "lockmap 5"}
                                 << "lockMap"
                                 << ""
                                 << QStringList{"lockMapX 1", "#lockMap 2", " lockMap 3",
                                                "LockMap 4", "lockmap 5"};
    QTest::newRow("empty document") << QStringList() << "lockMap"
                                    << "" << QStringList();
    // When two lines hold the key, the first one decides the value.
    QTest::newRow("first of two lines wins") << QStringList{"lockMap a", "lockMap b"} << "lockMap"
                                             << "a" << QStringList{"lockMap a", "lockMap b"};
    QTest::newRow("Unicode value")
        << QStringList{QString::fromUtf8("followTarget Дракон龍")} << "followTarget"
        << QString::fromUtf8("Дракон龍") << QStringList{QString::fromUtf8("followTarget Дракон龍")};

    // Keys that begin other keys find their own line in either order.
    QTest::newRow("follow, usual order") << follows << "follow"
                                         << "1" << follows;
    QTest::newRow("followTarget, usual order") << follows << "followTarget"
                                               << "bob" << follows;
    QTest::newRow("followSitAuto, usual order") << follows << "followSitAuto"
                                                << "0" << follows;
    QStringList followsReversed = follows;
    std::reverse(followsReversed.begin(), followsReversed.end());
    QTest::newRow("follow, reversed order") << followsReversed << "follow"
                                            << "1" << followsReversed;
    QTest::newRow("storageAuto, reversed order") << storageReversed << "storageAuto"
                                                 << "1" << storageReversed;
    QTest::newRow("storageAuto_npc, reversed order") << storageReversed << "storageAuto_npc"
                                                     << "prontera 1 2" << storageReversed;
    // storageAuto_npc_type starts with storageAuto, but "_" follows, which is not a separator, so
    // the lookup gives an empty value rather than reading that line.
    QTest::newRow("longer key only, key-only line")
        << QStringList{"storageAuto_npc_type"} << "storageAuto"
        << "" << QStringList{"storageAuto_npc_type"};
    QTest::newRow("longer key only")
        << QStringList{"storageAuto_npc_type 2", "attackAuto_party 1"} << "attackAuto"
        << "" << QStringList{"storageAuto_npc_type 2", "attackAuto_party 1"};
    // A key followed only by a tab has an empty value, and the longer key's line before it is
    // still skipped.
    QTest::newRow("key then tab only")
        << QStringList{"storageAuto_npc_type 2", "storageAuto\t"} << "storageAuto"
        << "" << QStringList{"storageAuto_npc_type 2", "storageAuto\t"};
}

void TestConfigValues::getValue() {
    QFETCH(QStringList, lines);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QStringList, after);

    ConfigLines doc(lines);
    // Reading must leave the lines exactly as given, key-only lines included.
    QCOMPARE(GetConfigValue(doc, key), value);
    QCOMPARE(doc.lines(), after);
    QCOMPARE(doc.lines(), lines);
}

// SetConfigValue rewrites only the first matching line as the key, its separator, then the new
// value, and drops the old value. When no line matches, nothing is added. A value equal to the
// current one leaves the line untouched.
void TestConfigValues::setValue_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("after");

    QTest::newRow("old value replaced")
        << QStringList{"a 1", "lockMap geffen", "b 2"} << "lockMap"
        << "prontera" << QStringList{"a 1", "lockMap prontera", "b 2"};
    // A key-only line gets a blank inserted between the key and the new value.
    QTest::newRow("key-only line") << QStringList{"lockMap"} << "lockMap"
                                   << "prontera" << QStringList{"lockMap prontera"};
    // Writing an empty value over "geffen" leaves the key and one blank, whereas the key-only row
    // below is left as it is because its value was already empty.
    QTest::newRow("empty value leaves a trailing blank")
        << QStringList{"lockMap geffen"} << "lockMap"
        << "" << QStringList{"lockMap "};
    // A value that would not change leaves the line exactly as it stands.
    QTest::newRow("empty value on key-only line") << QStringList{"lockMap"} << "lockMap"
                                                  << "" << QStringList{"lockMap"};
    QTest::newRow("same value on tab line") << QStringList{"lockMap\tgeffen"} << "lockMap"
                                            << "geffen" << QStringList{"lockMap\tgeffen"};
    QTest::newRow("same value with two blanks") << QStringList{"attackAuto  2"} << "attackAuto"
                                                << " 2" << QStringList{"attackAuto  2"};
    // The old value " geffen 1 2", extra blank included, goes away, and a single blank separates
    // the key from the new value.
    QTest::newRow("cut after the first blank") << QStringList{"lockMap  geffen 1 2"} << "lockMap"
                                               << "prontera" << QStringList{"lockMap prontera"};
    // A tab separator stays a tab when the value is replaced.
    QTest::newRow("tab kept, old value replaced") << QStringList{"lockMap\tgeffen 1 2"} << "lockMap"
                                                  << "prontera" << QStringList{"lockMap\tprontera"};
    QTest::newRow("key then tab only") << QStringList{"lockMap\t"} << "lockMap"
                                       << "prontera" << QStringList{"lockMap\tprontera"};
    // The value is written exactly as given, so its leading blank follows the separator blank,
    // which gives two blanks after the key.
    QTest::newRow("value with blanks and Unicode")
        << QStringList{"followTarget x"} << "followTarget" << QString::fromUtf8(" Дра кон 😀 ")
        << QStringList{QString::fromUtf8("followTarget  Дра кон 😀 ")};
    QTest::newRow("missing key adds no line")
        << QStringList{"lockMapX 1", "#lockMap 2"} << "lockMap"
        << "prontera" << QStringList{"lockMapX 1", "#lockMap 2"};
    QTest::newRow("empty document") << QStringList() << "lockMap"
                                    << "x" << QStringList();
    // The second lockMap line keeps "b", because only the first match is written.
    QTest::newRow("only the first of two lines")
        << QStringList{"lockMap a", "lockMap b"} << "lockMap"
        << "c" << QStringList{"lockMap c", "lockMap b"};
    QTest::newRow("storageAuto, reversed order")
        << QStringList{"storageAuto_npc_type 2", "storageAuto_npc prontera 1 2", "storageAuto 1"}
        << "storageAuto"
        << "0"
        << QStringList{"storageAuto_npc_type 2", "storageAuto_npc prontera 1 2", "storageAuto 0"};
    QTest::newRow("storageAuto_npc, reversed order")
        << QStringList{"storageAuto_npc_type 2", "storageAuto_npc prontera 1 2", "storageAuto 1"}
        << "storageAuto_npc"
        << "geffen 3 4"
        << QStringList{"storageAuto_npc_type 2", "storageAuto_npc geffen 3 4", "storageAuto 1"};
    QTest::newRow("follow, usual order")
        << QStringList{"follow 0", "followTarget bob", "followSitAuto 0"} << "follow"
        << "1" << QStringList{"follow 1", "followTarget bob", "followSitAuto 0"};
    // sellAuto_npc does not match sellAuto, so the lines stay as they were and no sellAuto line is
    // appended.
    QTest::newRow("longer key only") << QStringList{"sellAuto_npc prontera"} << "sellAuto"
                                     << "1" << QStringList{"sellAuto_npc prontera"};
}

void TestConfigValues::setValue() {
    QFETCH(QStringList, lines);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QStringList, after);

    ConfigLines doc(lines);
    SetConfigValue(doc, key, value);
    QCOMPARE(doc.lines(), after);
}

// normalizeLineBreaks splits every line that holds CR LF, a lone LF or a lone CR into separate
// lines, in place. Lines without breaks are left alone.
void TestConfigValues::splitsLinesHoldingBreaks_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("after");

    QTest::newRow("plain lines unchanged")
        << QStringList{"a", "", " b "} << QStringList{"a", "", " b "};
    QTest::newRow("empty document") << QStringList() << QStringList();
    QTest::newRow("inner CR LF") << QStringList{"x", "a\r\nb", "y"}
                                 << QStringList{"x", "a", "b", "y"};
    QTest::newRow("inner lone LF and lone CR")
        << QStringList{"a\nb\rc"} << QStringList{"a", "b", "c"};
    // Joined with CR LF and split again, a line that ends in a break of its
    // own leaves an empty line behind it.
    QTest::newRow("memo text ending in CR LF")
        << QStringList{"x", "a\r\nb\r\n", "y"} << QStringList{"x", "a", "b", "", "y"};
    // A line that is just CR LF becomes two empty lines. Joined, the text reads
    // "x\r\n\r\n\r\ny\r\n", which splits into x, "", "", y.
    QTest::newRow("a line that is CR LF")
        << QStringList{"x", "\r\n", "y"} << QStringList{"x", "", "", "y"};
    // A lone CR line joins to "x\r\n\r\r\ny\r\n", where the lone CR and the CR LF after it make
    // two empty lines.
    QTest::newRow("a line that is lone CR")
        << QStringList{"x", "\r", "y"} << QStringList{"x", "", "", "y"};
    QTest::newRow("memo text ending in lone LF") << QStringList{"a\n"} << QStringList{"a", ""};
    QTest::newRow("memo text starting with a break")
        << QStringList{"\r\na"} << QStringList{"", "a"};
    // The empty line that follows a break-only line survives as an empty line of its own, which
    // gives three empty lines in a row.
    QTest::newRow("empty memo after its break line")
        << QStringList{"h", "\r\n", "", "e"} << QStringList{"h", "", "", "", "e"};
}

void TestConfigValues::splitsLinesHoldingBreaks() {
    QFETCH(QStringList, lines);
    QFETCH(QStringList, after);

    ConfigLines doc(lines);
    doc.normalizeLineBreaks();
    QCOMPARE(doc.lines(), after);
    // The same lines as the whole text split again.
    if (!lines.isEmpty())
        QCOMPARE(doc.lines(), ConfigLines::splitLines(lines.join(QStringLiteral("\r\n")) +
                                                      QStringLiteral("\r\n")));
}

// parseConfigInteger accepts leading blanks, an optional sign, then decimal digits, or hex digits
// after $, x, 0x or 0X. Anything after the digits makes it invalid, a blank included, and so does
// any result outside the range of int.
void TestConfigValues::parseInteger_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("value");

    QTest::newRow("zero") << "0" << true << 0;
    QTest::newRow("plain") << "42" << true << 42;
    QTest::newRow("leading zeros") << "007" << true << 7;
    QTest::newRow("leading blanks") << "   5" << true << 5;
    QTest::newRow("plus") << "+5" << true << 5;
    QTest::newRow("minus") << "-5" << true << -5;
    QTest::newRow("blanks then sign") << "  -12" << true << -12;
    QTest::newRow("largest") << "2147483647" << true << INT_MAX;
    // The range is checked on the signed result, so -2147483648 fits although its magnitude is one
    // above INT_MAX.
    QTest::newRow("smallest") << "-2147483648" << true << INT_MIN;
    QTest::newRow("one above largest") << "2147483648" << false << 0;
    QTest::newRow("one below smallest") << "-2147483649" << false << 0;
    QTest::newRow("far too long") << "99999999999999999999999" << false << 0;
    QTest::newRow("dollar hex") << "$1F" << true << 31;
    QTest::newRow("x hex") << "x1f" << true << 31;
    QTest::newRow("0x hex") << "0x10" << true << 16;
    QTest::newRow("0X hex") << "0XfF" << true << 255;
    // The sign comes before the hex prefix.
    QTest::newRow("negative hex") << "-$10" << true << -16;
    QTest::newRow("hex largest") << "$7FFFFFFF" << true << INT_MAX;
    // Hex is bounded by int as well: $7FFFFFFF is INT_MAX, and $100000000, which is 2^32, gives no
    // value.
    QTest::newRow("hex too large") << "$100000000" << false << 0;
    // Without a prefix only decimal digits count, so "1f" is invalid rather than 31.
    QTest::newRow("hex letter in decimal") << "1f" << false << 0;
    QTest::newRow("bad hex digit") << "$1G" << false << 0;
    // A prefix with no digits after it is invalid, just like a lone sign.
    QTest::newRow("dollar only") << "$" << false << 0;
    QTest::newRow("0x only") << "0x" << false << 0;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("blanks only") << "  " << false << 0;
    QTest::newRow("sign only") << "-" << false << 0;
    QTest::newRow("trailing blank") << "1 " << false << 0;
    QTest::newRow("blank after sign") << "- 1" << false << 0;
    QTest::newRow("two signs") << "--1" << false << 0;
    QTest::newRow("decimal point") << "1.0" << false << 0;
    QTest::newRow("letters") << "one" << false << 0;
    // Only blanks are skipped before the number, not tabs.
    QTest::newRow("leading tab") << "\t1" << false << 0;
    // Only ASCII digits count; digits from other scripts and fullwidth forms give no value.
    QTest::newRow("non-ASCII digit") << QString::fromUtf8("١") << false << 0;
    QTest::newRow("fullwidth digit") << QString::fromUtf8("１") << false << 0;
}

void TestConfigValues::parseInteger() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, value);

    const std::optional<int> n = parseConfigInteger(text);
    // value is compared only for valid rows, so an invalid row's 0 is never checked.
    QCOMPARE(n.has_value(), valid);
    if (valid)
        QCOMPARE(*n, value);
}

QTEST_GUILESS_MAIN(TestConfigValues)
#include "test_configvalues.moc"
