// Configuration files as players keep them come back whole: a load and a save
// without edits gives the same bytes; with the memos stored whole, it loses no
// non-empty line and adds none (blocks only move into their areas), and a
// second load and save gives the same bytes.

#include "document/blocksections.h"
#include "document/configdocument.h"
#include "document/configlines.h"
#include "document/configvalues.h"
#include "document/settingsmap.h"
#include "support/core/corehelpers.h"

#include <QDir>
#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>

using testing::errorOf;
using testing::fixture;
using testing::linesOf;
using testing::listError;
using testing::outsideBlocks;
using testing::readBytes;
using testing::sortedNonEmpty;

namespace {

// A load and an untouched save: of the window's own document (its memos
// stored as their changes), or of memos that came from elsewhere (stored
// whole, as a profile written into the bot's file is).
QByteArray loadAndSave(const QByteArray& file, ConfigDocument::MemoStore mode) {
    ConfigDocument doc = ConfigDocument::fromBytes(file, "config.txt");
    return doc.store(doc.shownAsLoaded(), mode);
}

} // namespace

class TestRealConfigs : public QObject {
    Q_OBJECT

private slots:
    void comesBackWhole_data();
    void comesBackWhole();
    void unreadableBlocksStopLoadAndSave();
    void storesAreStable();
};

void TestRealConfigs::comesBackWhole_data() {
    QTest::addColumn<QByteArray>("file");

    for (const char* name : {"buy8.txt", "get4.txt", "get6.txt", "missing-brace.txt",
                             "skill-outside.txt", "skill100.txt", "reload-fails.txt",
                             "resave-fails.txt", "sample-lf.txt", "skill2000.txt", "u2028.txt"}) {
        const QByteArray bytes = fixture(QString::fromLatin1(name));
        QVERIFY2(!bytes.startsWith("<unreadable>"), name);
        QTest::newRow(name) << bytes;
    }
    QTest::newRow("sample") << readBytes(qEnvironmentVariable("LUMSET_SOURCE_DIR") +
                                         "/sample/control/config.txt");
    // Small files of the shapes found in players' configurations.
    QTest::newRow("settings and a block outside their areas, LF")
        << QByteArray("##### First\nuseSelf_skill Heal {\n\tlvl 1\n}\n"
                      "######## Block options ########\n# skills\n\n\npartySkillDistance 3\n"
                      "autoSwitch_default_rightHand x\n"
                      "######## Autostorage/autosell ########\nsellAuto 1\n"
                      "buyAuto Red Potion {\n\tnpc a 1 2\n}\n"
                      "relogAfterStorage 1\nminStorageZeny 500\n\n"
                      "getAuto Apple {\n\tminAmount 1\n\tmaxAmount 9\n\tpassive\n}\n\n########\n");
    QTest::newRow("settings with odd values, CR")
        << QByteArray("master Russia - rRO\rserverType cRO\rserver 01\rchar +1\r"
                      "attackAuto 7\rpartyAuto 0\rstorageAuto_npc_type 3\rlockMap\r"
                      "follow\t1\rfollowTarget  two  blanks \rattackAuto_onlyWhenSafe 1 \r");
    QTest::newRow("anchors without end lines")
        << QByteArray("######## Block options ########\r\n\r\n\r\nattackSkillSlot A {\r\n}\r\n"
                      "\r\nx 1\r\n######## Autostorage/autosell ########\r\nbuyAuto B {\r\n}\r\n"
                      "relogAfterStorage 1\r\ngetAuto C {\r\n}\r\n");
    QTest::newRow("empty file") << QByteArray();
}

void TestRealConfigs::comesBackWhole() {
    QFETCH(QByteArray, file);

    // The window's own document comes back byte for byte.
    QCOMPARE(loadAndSave(file, ConfigDocument::MemoStore::AsChanges), file);

    // Stored whole, blocks only move into their areas.
    const QByteArray first = loadAndSave(file, ConfigDocument::MemoStore::Whole);
    const QStringList before = linesOf(file);
    const QStringList after = linesOf(first);
    QCOMPARE(sortedNonEmpty(after), sortedNonEmpty(before));
    QCOMPARE(outsideBlocks(after), outsideBlocks(before));
    // The file keeps its line break and its mark.
    const ConfigLines loaded = ConfigLines::decode(file, "config.txt");
    const ConfigLines saved = ConfigLines::decode(first, "config.txt");
    if (!before.isEmpty())
        QCOMPARE(saved.lineBreak(), loaded.lineBreak());
    QCOMPARE(saved.hasByteOrderMark(), loaded.hasByteOrderMark());

    QCOMPARE(loadAndSave(first, ConfigDocument::MemoStore::Whole), first);
}

void TestRealConfigs::unreadableBlocksStopLoadAndSave() {
    // A block that no "}" ends stops the load, and a save into such a file
    // writes nothing.
    const QByteArray file("######## Block options ########\r\n\r\n\r\n"
                          "attackSkillSlot A {\r\n\tlvl 1\r\n} \r\n");
    ConfigLines doc = ConfigLines::decode(file, "config.txt");
    const ConfigLines copy = doc;
    QCOMPARE(errorOf([&] { LoadSkillBlocks(doc).text(); }), listError(6));
    QCOMPARE(errorOf([&] { StoreBlocks(doc, {QString(), QString(), QString()}); }), listError(6));
    QCOMPARE(errorOf([&] { StoreBlocks(doc, {}); }), listError(6));
    QVERIFY(doc == copy);
}

// Documents made of the lines that decide where blocks and areas are, in
// random orders: whichever memos a save stores, what it writes loads and saves
// again into the same lines, and it holds the same non-empty lines.
void TestRealConfigs::storesAreStable() {
    const QStringList vocabulary{
        "######## Block options ########",
        "######## Autostorage/autosell ########",
        "relogAfterStorage 1",
        "autoSwitch_default_rightHand x",
        "sellAuto 1",
        "########",
        "useSelf_skill_smartHeal 1",
        "",
        "",
        "",
        "x",
        "##### C",
        "attackSkillSlot A {",
        "useSelf_skill U {",
        "buyAuto B {",
        "getAuto G {",
        "}",
        "}",
        "}",
        "\tattr",
        "buyAuto",
        "useSelf_item I {",
        "equipAuto {",
    };
    QRandomGenerator random(20261213);
    int checked = 0;
    for (int round = 0; round < 30000; ++round) {
        QStringList lines;
        const int length = random.bounded(18);
        for (int i = 0; i < length; ++i)
            lines.append(vocabulary.at(random.bounded(vocabulary.size())));
        const ConfigLines doc(lines);
        if (!errorOf([&] { blocks::findBlocks(lines); }).isEmpty())
            continue;
        const int which = random.bounded(8);
        auto memosOf = [which](const ConfigLines& d) {
            const TradeMemos trade = LoadTradeBlocks(d);
            BlockMemos memos;
            if (which & 1)
                memos[0] = LoadSkillBlocks(d).text();
            if (which & 2)
                memos[1] = trade.buy.text();
            if (which & 4)
                memos[2] = trade.store.text();
            return memos;
        };
        ConfigLines first = doc;
        StoreBlocks(first, memosOf(doc));
        ConfigLines second = first;
        StoreBlocks(second, memosOf(first));
        if (second.lines() != first.lines() ||
            sortedNonEmpty(first.lines()) != sortedNonEmpty(lines)) {
            QFAIL(qPrintable(
                QStringLiteral("memos %1 of\n%2\nsaved as\n%3\nthen as\n%4")
                    .arg(which)
                    .arg(lines.join('\n'), first.lines().join('\n'), second.lines().join('\n'))));
        }
        ++checked;
    }
    QVERIFY(checked > 1000);
}

QTEST_GUILESS_MAIN(TestRealConfigs)
#include "test_realconfigs.moc"
