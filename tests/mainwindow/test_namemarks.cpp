// Names the bot will not understand, as the player meets them in the window:
// the wavy underline and tool tip in the memos, the icon on the map fields,
// the count in the status line and F8 (or a click on the count) moving from
// one to the next. The tables are the bot folder's own when it has them.

#include "botfolder/namecheck.h"
#include "support/core/bytes.h"
#include "support/gui/session.h"
#include "support/gui/userinput.h"

#include <QAction>
#include <QDir>
#include <QHash>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolButton>
#include <QToolTip>
#include <QtTest>

using namespace guitest;

namespace {

// A configuration with a name of every kind the window checks.
QByteArray configWith(const QStringList& skillBlocks, const QString& lockMap = "prt_fild08",
                      const QString& storage = "prontera 146 86") {
    QStringList lines{"lockMap " + lockMap,
                      "sellAuto_npc prontera 73 134",
                      "storageAuto_npc " + storage,
                      "######## Block options ########",
                      "",
                      ""};
    lines += skillBlocks;
    lines += QStringList{"autoSwitch_default_rightHand Sword",
                         "######## Autostorage/autosell ########",
                         "##### Зелье #####",
                         "buyAuto Red_Potion {",
                         "\tnpc prontera 73 134",
                         "\tstandpoint ",
                         "\tdistance 5",
                         "\tminAmount 2",
                         "\tmaxAmount 3",
                         "}",
                         "sellAuto 1",
                         "relogAfterStorage 1",
                         "########"};
    return lines.join("\r\n").toUtf8() + "\r\n";
}

const QStringList kTwoHeals{"useSelf_skill Heal {",          "\tlvl 10", "}",
                            "useSelf_skill Healing Light {", "\tlvl 10", "}"};

QToolButton* countButton(const Session& s) {
    return s.get<QToolButton>("UnknownNames");
}

QString selectedText(const Session& s) {
    QWidget* focus = QApplication::focusWidget();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(focus))
        return focus->objectName() + ":" + memo->textCursor().selectedText();
    if (auto* field = qobject_cast<QLineEdit*>(focus))
        return focus->objectName() + ":" + field->selectedText();
    Q_UNUSED(s);
    return "<none>";
}

void pressF8(const Session& s) {
    QTest::keyClick(s.window, Qt::Key_F8);
}

// The paragraph of `memo` that holds `text`, laid out and painted.
QTextBlock shownParagraph(QPlainTextEdit* memo, const QString& text) {
    const QTextBlock block = memo->document()->find(text).block();
    QTextCursor cursor(block);
    memo->setTextCursor(cursor);
    memo->ensureCursorVisible();
    memo->viewport()->grab();
    return block;
}

// Whether the `nth` (from 0) `word` of a paragraph is underlined as unknown.
bool underlined(const QTextBlock& block, const QString& word, int nth = 0) {
    qsizetype start = block.text().indexOf(word);
    while (nth-- > 0)
        start = block.text().indexOf(word, start + 1);
    for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
        if (range.start == start && range.length == word.size() &&
            range.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline)
            return true;
    }
    return false;
}

QString toolTipOver(QPlainTextEdit* memo, const QTextBlock& block, const QString& word,
                    int nth = 0) {
    qsizetype start = block.text().indexOf(word);
    while (nth-- > 0)
        start = block.text().indexOf(word, start + 1);
    QTextCursor cursor(block);
    cursor.setPosition(block.position() + int(start) + 1);
    const QPoint at = memo->cursorRect(cursor).center();
    QHelpEvent help(QEvent::ToolTip, at, memo->viewport()->mapToGlobal(at));
    QApplication::sendEvent(memo->viewport(), &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

} // namespace

class TestNameMarks : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QToolTip::hideText(); }

    void playersTableDecides_data();
    void playersTableDecides();
    void memoMarkAndTip();
    void openerInsideBlock();
    void fieldIcon();
    void countAndNextMark();
    void unreadableTableReported();
    void marksChangeNoSave();
    void largeMemoCountedWhole();
    void realFiles_data();
    void realFiles();
};

// A bot version that calls AL_HEAL "Healing Light": with its table the
// window marks "Heal"; a folder without tables gets the carried table, which
// calls it "Heal".
void TestNameMarks::playersTableDecides_data() {
    QTest::addColumn<bool>("ownTable");
    QTest::addColumn<QString>("unknown");
    QTest::newRow("the bot folder's table") << true << "Heal";
    QTest::newRow("no table: the carried one") << false << "Healing Light";
}

void TestNameMarks::playersTableDecides() {
    QFETCH(bool, ownTable);
    QFETCH(QString, unknown);
    BotFolder bot;
    if (ownTable) {
        QVERIFY(bot.write("tables/skills.txt",
                          "// skills\r\n5 SM_BASH Bash\r\n28 AL_HEAL Healing Light\r\n"));
    }
    QVERIFY(bot.write("control/config.txt", configWith(kTwoHeals)));
    Session s(bot);
    s.load(bot.configPath());

    QTRY_COMPARE(countButton(s)->text(), QString::fromUtf8("Бот не знает 1 имя"));
    QVERIFY(countButton(s)->isVisible());
    pressF8(s);
    QCOMPARE(s.get<QTabWidget>("PageControl1")->currentWidget(), s.get("TabSheet2"));
    QCOMPARE(selectedText(s), "MSkills:" + unknown);
}

void TestNameMarks::memoMarkAndTip() {
    BotFolder bot;
    QVERIFY(bot.write("control/config.txt",
                      configWith({"attackSkillSlot Sanctuary {", "}", "partySkill HEAL {", "}"})));
    Session s(bot);
    s.load(bot.configPath());
    s.get<QTabWidget>("PageControl1")->setCurrentIndex(2);
    auto* memo = s.get<QPlainTextEdit>("MSkills");

    const QTextBlock wrong = shownParagraph(memo, "Sanctuary");
    QVERIFY(underlined(wrong, "Sanctuary"));
    const QString tip = toolTipOver(memo, wrong, "Sanctuary");
    QVERIFY2(tip.contains(QString::fromUtf8("«Sanctuary»")), qPrintable(tip));
    QVERIFY2(tip.contains(QString::fromUtf8("«Santuary»")), qPrintable(tip));

    // Another letter case of a known name is no mistake.
    const QTextBlock right = shownParagraph(memo, "HEAL");
    QVERIFY(!underlined(right, "HEAL"));

    // Typing the bot's spelling takes the mark away.
    QTextCursor cursor = memo->document()->find("Sanctuary");
    cursor.insertText("Santuary");
    QVERIFY(!underlined(shownParagraph(memo, "Santuary"), "Santuary"));
    QTRY_VERIFY(!countButton(s)->isVisible());
}

// A skill block whose "}" is missing runs into the next one: the next first
// line is marked, though its name is known.
void TestNameMarks::openerInsideBlock() {
    BotFolder bot;
    QVERIFY(
        bot.write("control/config.txt", configWith({"attackSkillSlot Bash {", "\tlvl 10",
                                                    "attackSkillSlot Bash {", "\tlvl 5", "}"})));
    Session s(bot);
    s.load(bot.configPath());
    s.get<QTabWidget>("PageControl1")->setCurrentIndex(2);
    auto* memo = s.get<QPlainTextEdit>("MSkills");
    // The lines of one block share a paragraph.
    const QTextBlock block = shownParagraph(memo, "\tlvl 5");
    QVERIFY(!underlined(block, "Bash"));
    QVERIFY(underlined(block, "attackSkillSlot Bash {", 1));
    QVERIFY(toolTipOver(memo, block, "Bash", 1).contains(QString::fromUtf8("«}»")));
    QTRY_COMPARE(countButton(s)->text(), QString::fromUtf8("Бот не знает 1 имя"));
}

void TestNameMarks::fieldIcon() {
    BotFolder bot;
    Session s(bot);
    auto* map = s.get<QLineEdit>("EMap");
    auto* icon = map->findChild<QAction*>("EMapUnknownName");
    QVERIFY(icon);
    QVERIFY(!icon->isVisible());
    typeInto(map, "ayoataya");
    QVERIFY(icon->isVisible());
    QVERIFY2(icon->toolTip().contains(QString::fromUtf8("«ayothaya»")),
             qPrintable(icon->toolTip()));
    typeInto(map, "Ayothaya");
    QVERIFY(!icon->isVisible());

    auto* storage = s.get<QLineEdit>("EStoreCapra");
    typeInto(storage, "teasure01 146 86");
    QVERIFY(storage->findChild<QAction*>("EStoreCapraUnknownName")->isVisible());
    QTRY_COMPARE(countButton(s)->text(), QString::fromUtf8("Бот не знает 1 имя"));
}

// F8 and a click on the count visit every mark page by page, then start
// again from the first.
void TestNameMarks::countAndNextMark() {
    BotFolder bot;
    QByteArray config =
        configWith({"attackSkillSlot Divest Weapon {", "}"}, "ayoataya", "teasure02 10 10");
    config.replace("buyAuto Red_Potion {", "buyAuto Spectacles {");
    config.replace("\tnpc prontera 73 134", "\tnpc prt_in 73 134");
    config.replace("sellAuto_npc prontera", "sellAuto_npc pronterra");
    QVERIFY(bot.write("control/config.txt", config));
    Session s(bot);
    s.load(bot.configPath());
    QTRY_COMPARE(countButton(s)->text(), QString::fromUtf8("Бот не знает 5 имён"));

    const QStringList expected{"EMap:ayoataya",   "MSkills:Divest Weapon", "ESellNPC:pronterra",
                               "MBUY:Spectacles", "EStoreCapra:teasure02", "EMap:ayoataya"};
    QStringList visited;
    for (int i = 0; i < expected.size(); ++i) {
        if (i % 2)
            QTest::mouseClick(countButton(s), Qt::LeftButton);
        else
            pressF8(s);
        visited.append(selectedText(s));
    }
    QCOMPARE(visited, expected);
    QCOMPARE(s.get<QTabWidget>("PageControl1")->currentIndex(), 0);
}

void TestNameMarks::unreadableTableReported() {
    BotFolder bot;
    QVERIFY(bot.write("tables/items.txt/placeholder", "")); // a folder where the table belongs
    QVERIFY(bot.write("control/config.txt", configWith({})));
    Session s(bot);
    s.load(bot.configPath());
    auto* status = s.get<QStatusBar>("StatusBar1");
    QTRY_VERIFY(status->currentMessage().contains("tables/items.txt"));
    // The carried table serves: the buy block's item is known.
    QTRY_VERIFY(!countButton(s)->isVisible());
}

// Marks are only shown: a save goes ahead and writes the names as they are.
void TestNameMarks::marksChangeNoSave() {
    BotFolder bot;
    const QByteArray config = configWith({"attackSkillSlot Sanctuary {", "}"}, "ayoataya");
    QVERIFY(bot.write("control/config.txt", config));
    Session s(bot);
    s.load(bot.configPath());
    QTRY_VERIFY(countButton(s)->isVisible());
    s.get<QAction>("N3")->trigger();
    const QByteArray saved = bot.read("control/config.txt");
    QVERIFY(saved.startsWith("lockMap ayoataya\r\n"));
    QVERIFY(saved.contains("\r\nattackSkillSlot Sanctuary {\r\n}\r\n"));
}

// A memo of many thousands of lines is counted a piece at a time between
// the window's other work; the count still covers all of it, and an edit
// starts it over.
void TestNameMarks::largeMemoCountedWhole() {
    constexpr int kBlocks = 60000;
    QStringList blocks;
    for (int i = 0; i < kBlocks; ++i)
        blocks += QStringList{"partySkill Sanctuary {", "\tlvl 1", "}"};
    BotFolder bot;
    QVERIFY(bot.write("control/config.txt", configWith(blocks)));
    Session s(bot);
    s.load(bot.configPath());
    QTRY_COMPARE_WITH_TIMEOUT(countButton(s)->text(), namecheck::unknownNamesText(kBlocks), 20000);

    auto* memo = s.get<QPlainTextEdit>("MSkills");
    QTextCursor cursor = memo->document()->find("Sanctuary");
    cursor.insertText("Santuary");
    QTRY_COMPARE_WITH_TIMEOUT(countButton(s)->text(), namecheck::unknownNamesText(kBlocks - 1),
                              20000);
}

// Configurations as players of several bot versions keep them. Only names
// the bot's tables lack are marked (handles, another letter case, "_" for
// blanks, blocks without a name and commented-out blocks pass), the count
// says as many, and F8 stops at each mark once before it starts again.
void TestNameMarks::realFiles_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("stops"); // "memo or field:selected text"
    const QHash<QString, QStringList> marked{
        {"classic-ru-crlf.txt", {"MBUY:prontera_in"}},
        // A no-break space pasted from a web page.
        {"copy-pasted-crlf.txt", {QString::fromUtf8("MBUY:Red\u00A0Potion")}},
        // The empty request's ITEM, not yet replaced.
        {"editor-written-crlf.txt", {"MSTORE:ITEM"}},
        {"editor-written-lf.txt", {"MSTORE:ITEM"}},
        // "} " does not close the Bash block; the Blessing block lacks its "}".
        {"hand-blocks-crlf.txt",
         {"MSkills:useSelf_skill Endure {", "MSkills:getAuto Apple {", "MBUY:prontera_in"}},
        {"later-twro-lf.txt", {"MBUY:prontera_in"}},
        {"no-final-break-lf.txt", {"MSkills:A"}},
        {"outside-areas-crlf.txt", {"MBUY:prontera_in"}},
        {"quirks-crlf.txt", {"MBUY:prontera_in"}},
    };
    const QStringList names =
        QDir(LUMSET_REALWORLD_DIR).entryList({QStringLiteral("*.txt")}, QDir::Files);
    for (auto it = marked.cbegin(); it != marked.cend(); ++it)
        QVERIFY2(names.contains(it.key()), qPrintable(it.key()));
    QVERIFY(names.contains("handles-crlf.txt"));
    for (const QString& name : names)
        QTest::newRow(qPrintable(name)) << name << marked.value(name);
}

void TestNameMarks::realFiles() {
    QFETCH(QString, name);
    QFETCH(QStringList, stops);
    QFile file(QStringLiteral(LUMSET_REALWORLD_DIR "/") + name);
    QVERIFY(file.open(QIODevice::ReadOnly));
    BotFolder bot;
    QVERIFY(bot.write("control/config.txt", file.readAll()));
    Session s(bot);
    s.load(bot.configPath());
    QTRY_COMPARE(countButton(s)->text(), namecheck::unknownNamesText(int(stops.size())));
    QCOMPARE(countButton(s)->isVisible(), !stops.isEmpty());
    if (stops.isEmpty())
        return;
    QStringList visited;
    for (qsizetype i = 0; i <= stops.size(); ++i) {
        pressF8(s);
        visited.append(selectedText(s));
    }
    QCOMPARE(visited, stops + QStringList{stops.first()});
}

QTEST_MAIN(TestNameMarks)
#include "test_namemarks.moc"
