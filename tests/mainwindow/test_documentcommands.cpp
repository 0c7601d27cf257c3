// The document commands of the main window: loading and saving through the
// file dialogs, the two control/config.txt commands, the block memos between
// file and window, and the item control file.

#include "documentfixtures.h"
#include "support/core/bytes.h"
#include "support/gui/session.h"
#include "support/gui/userinput.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QtTest>

#include <QPushButton>

using namespace guitest;

namespace {

// What the skill and trade areas of documentfixtures.h look like once saved.
QStringList skillAreaSaved() {
    // The expected lines after the skill area is saved, compared line for line. The blank lines
    // after the heading and after the last block are part of the expected result.
    return {kSkillAnchor,
            "# Блоки умений",
            "",
            "",
            "",
            "##### A #####",
            "attackSkillSlot A {",
            "\tlvl 10",
            "}",
            "",
            "##### B #####",
            "useSelf_skill B {",
            "\tsp > 5",
            "}",
            "",
            "",
            "useSelf_skill_smartHeal 1",
            "autoSwitch_default_rightHand Sword"};
}

// The expected buy and storage areas after a save: each heading is preceded by two blank lines,
// and the fixture's lines between the areas are kept as they were.
QStringList tradeAreasSaved() {
    return QStringList{kTradeAnchor, "", "", "##### X #####"} + kBuyBlock +
           QStringList{"", "", "sellAuto 1"} + kBetweenTradeAreas +
           QStringList{"", "", "##### Y #####"} + kGetBlock +
           QStringList{"", "", "######## Follow ########"};
}

// The text Button6 appends to the storage memo, with a trailing blank line. Two tests expect it
// verbatim.
const QString kTemplate = QStringLiteral(
    "##### ITEM #####\ngetAuto ITEM {\n\tminAmount 2\n\tmaxAmount 3\n\tpassive\n}\n\n");

// The exact box text when control/config.txt cannot be read. It is a fixed string with a
// backslash, compared as is on every platform.
const QString kNotFound = QStringLiteral("Файл не найден!!!\ncontrol\\config.txt");

} // namespace

// Each private slot is one Qt Test case, and the _data slots feed rows to their twins.
class TestDocumentCommands : public QObject {
    Q_OBJECT

private slots:
    void loadThroughOpenDialog();
    void configFileMissing_data();
    void configFileMissing();
    void configFileMissingRealBox();
    void loadConfigThenSaveWritesConfig();
    void saveWithoutFileNameAsksForOne();
    void saveAsAddsExtension();
    void saveToConfigMergesIntoFileOnDisk();
    void saveToConfigWithoutLoad();
    void saveToConfigCopiesLoadedProfile();

    void twoSavesWriteTheSameBytes();
    void blockAreasByteForByte_data();
    void blockAreasByteForByte();
    void unicodeAndByteOrderMarkSurvive_data();
    void unicodeAndByteOrderMarkSurvive();
    void emptyRequestTemplate();
    void typedMemoIntoArea_data();
    void typedMemoIntoArea();

    void itemsControlFileIsOneArgument();
};

// ---------------------------------------------------------------------------
// Loading and saving

void TestDocumentCommands::loadThroughOpenDialog() {
    // The document sits in a folder whose name contains a space.
    BotFolder bot;
    QVERIFY(bot.write("control/my docs/a.txt", crlf(goodDocument())));
    Session s(bot);

    s.load(bot.path("control/my docs/a.txt"));
    // One open dialog was shown, and it started in the bot's control folder.
    QCOMPARE(s.answers.fileDialogs, QStringList{"OpenDialog1"});
    QCOMPARE(s.answers.fileDialogDirs, QStringList{bot.path("control")});
    QCOMPARE(s.answers.boxes.size(), 0);
    QCOMPARE(s.window->windowTitle(), QStringLiteral("lumset: a.txt"));
    QCOMPARE(s.window->documentFileName(), bot.path("control/my docs/a.txt"));
    QVERIFY(s.get<QAction>("N3")->isEnabled());
    QVERIFY(s.get<QAction>("N6")->isEnabled());
    // The window's line model holds the file's lines without their CRLF ends.
    QCOMPARE(s.window->configLines().lines(), goodDocument());
    QCOMPARE(describeControl(s.window, "CBMasterServ"), QStringLiteral("Chaos"));
    QCOMPARE(describeControl(s.window, "RB1_"), QStringLiteral("RB1_1"));
    // The buy memo shows the block under its heading, ending with a blank line (two line breaks).
    QCOMPARE(s.get<QPlainTextEdit>("MBUY")->toPlainText(),
             QStringLiteral("##### X #####\n") + kBuyBlock.join('\n') + QStringLiteral("\n\n"));
    QCOMPARE(s.get<QPlainTextEdit>("MSTORE")->toPlainText(),
             QStringLiteral("##### Y #####\n") + kGetBlock.join('\n') + QStringLiteral("\n\n"));

    // Cancelling the dialog changes nothing; the dialog offers the current
    // document's folder again.
    const QStringList before = windowState(s.window);
    // A cancelled load must leave every widget as it was and count as one more file dialog.
    s.answers.cancelFile();
    s.get<QAction>("N2")->trigger();
    QCOMPARE(s.answers.fileDialogs.size(), 2);
    QCOMPARE(windowState(s.window), before);
}

// Both commands on the bot's file, with the file absent or a directory in its place.
void TestDocumentCommands::configFileMissing_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("folderInstead");
    QTest::newRow("load, missing") << "N1230" << false;
    QTest::newRow("save, missing") << "N1231" << false;
    QTest::newRow("load, a folder") << "N1230" << true;
    QTest::newRow("save, a folder") << "N1231" << true;
}

void TestDocumentCommands::configFileMissing() {
    QFETCH(QString, command);
    QFETCH(bool, folderInstead);

    BotFolder bot;
    QVERIFY(bot.write("control/a.txt", crlf(goodDocument())));
    // A directory takes the file's path, so the file exists as a name but cannot be read as a
    // file.
    if (folderInstead)
        QDir().mkpath(bot.configPath());
    Session s(bot);
    s.load(bot.path("control/a.txt"));
    // An edit before the command lets the check show that a stopped command keeps the user's work.
    QVERIFY(applyEdits(s.window, {"EMap=typed"}));
    QVERIFY(bot.ageFiles());
    // The folder listing and the window state are taken just before the command.
    // checkStoppedWithBox compares them with the state afterwards and expects exactly one box with
    // the given title and text.
    const QStringList files = bot.files();
    const QStringList before = windowState(s.window);

    s.window->findChild<QAction*>(command)->trigger();
    QVERIFY(checkStoppedWithBox(s.answers.boxes, QStringLiteral("LUMSET"), kNotFound, before,
                                windowState(s.window), files, bot.files()));
}

// Here no file is written at all. The reset runner shows a real box, which RealBoxCloser records
// and closes; the test checks its title, critical icon and text.
void TestDocumentCommands::configFileMissingRealBox() {
    BotFolder bot;
    Session s(bot);
    guicommon::setModalRunner({}); // real modal boxes from here on
    const QStringList before = windowState(s.window);

    RealBoxCloser closer;
    s.get<QAction>("N1230")->trigger();
    QCOMPARE(closer.seen.size(), 1);
    QCOMPARE(closer.seen[0].title, QStringLiteral("LUMSET"));
    QCOMPARE(closer.seen[0].icon, QMessageBox::Critical);
    QCOMPARE(closer.seen[0].text, kNotFound);
    QCOMPARE(windowState(s.window), before);
}

// After a load from the bot's file, N3 writes back to it without a dialog. Setting CheckBox9 on
// turns "attackCanSnipe 0" into 1.
void TestDocumentCommands::loadConfigThenSaveWritesConfig() {
    BotFolder bot;
    QVERIFY(bot.write("control/config.txt", crlf({"lockMap geffen", "attackCanSnipe 0"})));
    Session s(bot);

    s.get<QAction>("N1230")->trigger();
    QCOMPARE(s.answers.boxes.size(), 0);
    QCOMPARE(s.window->windowTitle(), QStringLiteral("lumset: config.txt"));
    QCOMPARE(s.window->documentFileName(), bot.configPath());
    QVERIFY(s.get<QAction>("N3")->isEnabled());
    QVERIFY(s.get<QAction>("N6")->isEnabled());
    QCOMPARE(s.get<QLineEdit>("EMap")->text(), QStringLiteral("geffen"));

    QVERIFY(applyEdits(s.window, {"EMap=prontera", "CheckBox9=on"}));
    s.get<QAction>("N3")->trigger();
    QCOMPARE(s.answers.fileDialogs, QStringList());
    QCOMPARE(bot.read("control/config.txt"), crlf({"lockMap prontera", "attackCanSnipe 1"}));
    QCOMPARE(s.window->windowTitle(), QStringLiteral("lumset: config.txt"));
}

// The handler is called directly because the action is disabled before any load. A cancelled
// dialog writes nothing and changes nothing; an accepted one writes the empty document and makes
// that file the current one.
void TestDocumentCommands::saveWithoutFileNameAsksForOne() {
    BotFolder bot;
    Session s(bot);
    QVERIFY(bot.ageFiles());
    const QStringList files = bot.files();
    const QStringList before = windowState(s.window);

    // "Сохранить" is disabled until a load; its handler alone still asks.
    s.answers.cancelFile();
    s.window->N3Click();
    QCOMPARE(s.answers.fileDialogs, QStringList{"SaveDialog1"});
    QCOMPARE(s.answers.fileDialogDirs, QStringList{bot.path("control")});
    QCOMPARE(s.answers.boxes.size(), 0);
    QCOMPARE(windowState(s.window), before);
    QCOMPARE(bot.files(), files);

    s.answers.acceptFile(bot.path("control/new.txt"));
    s.window->N3Click();
    QCOMPARE(s.answers.fileDialogs, (QStringList{"SaveDialog1", "SaveDialog1"}));
    QCOMPARE(bot.read("control/new.txt"), QByteArray()); // the empty document
    QCOMPARE(s.window->documentFileName(), bot.path("control/new.txt"));
    QCOMPARE(s.window->windowTitle(), QStringLiteral("lumset: new.txt"));
}

// A name chosen without an extension gets ".txt", and the original file keeps its bytes. The later
// N3 writes the copy and opens no dialog, so the count stays at two: the open and the Save As.
void TestDocumentCommands::saveAsAddsExtension() {
    BotFolder bot;
    QVERIFY(bot.write("control/a.txt", crlf({"lockMap geffen"})));
    Session s(bot);
    s.load(bot.path("control/a.txt"));
    QVERIFY(applyEdits(s.window, {"EMap=payon"}));

    s.answers.acceptFile(bot.path("control/copy"));
    s.get<QAction>("N6")->trigger();
    QCOMPARE(s.answers.boxes.size(), 0);
    QVERIFY(!QFileInfo::exists(bot.path("control/copy")));
    QCOMPARE(bot.read("control/copy.txt"), crlf({"lockMap payon"}));
    QCOMPARE(bot.read("control/a.txt"), crlf({"lockMap geffen"}));
    QCOMPARE(s.window->documentFileName(), bot.path("control/copy.txt"));
    QCOMPARE(s.window->windowTitle(), QStringLiteral("lumset: copy.txt"));

    // "Сохранить" now writes the new file, without asking.
    QVERIFY(applyEdits(s.window, {"EMap=izlude"}));
    s.get<QAction>("N3")->trigger();
    QCOMPARE(s.answers.fileDialogs.size(), 2);
    QCOMPARE(bot.read("control/copy.txt"), crlf({"lockMap izlude"}));
    QCOMPARE(bot.read("control/a.txt"), crlf({"lockMap geffen"}));
}

// The bot's file is written after the load, so the merge must read it at save time. Lines only on
// disk stay, keys in both take the window's values, and a key only in a.txt ("onlyInA") is not
// added. The merged lines then become the window's document.
void TestDocumentCommands::saveToConfigMergesIntoFileOnDisk() {
    BotFolder bot;
    QVERIFY(bot.write("control/a.txt", crlf({"lockMap a", "attackCanSnipe 1", "onlyInA 1"})));
    Session s(bot);
    s.load(bot.path("control/a.txt"));
    QVERIFY(applyEdits(s.window, {"EMap=merged"}));

    QVERIFY(bot.write("control/config.txt",
                      crlf({"# disk only", "lockMap disk", "attackCanSnipe 0", "customLine 42"})));
    s.get<QAction>("N1231")->trigger();
    const QStringList merged{"# disk only", "lockMap merged", "attackCanSnipe 1", "customLine 42"};
    QCOMPARE(s.answers.boxes.size(), 0);
    QCOMPARE(bot.read("control/config.txt"), crlf(merged));
    QCOMPARE(bot.read("control/a.txt"), crlf({"lockMap a", "attackCanSnipe 1", "onlyInA 1"}));
    QCOMPARE(s.window->configLines().lines(), merged);
    QCOMPARE(s.window->windowTitle(), QStringLiteral("lumset: config.txt"));
    QCOMPARE(s.window->documentFileName(), bot.configPath());

    // "Сохранить" now writes control/config.txt, from the merged document.
    QVERIFY(applyEdits(s.window, {"CheckBox9=off"}));
    s.get<QAction>("N3")->trigger();
    QCOMPARE(bot.read("control/config.txt"),
             crlf({"# disk only", "lockMap merged", "attackCanSnipe 0", "customLine 42"}));
    QCOMPARE(bot.read("control/a.txt"), crlf({"lockMap a", "attackCanSnipe 1", "onlyInA 1"}));
}

// Before any load only what the user set is written: the other controls
// and the memos hold no value, so the file keeps its lines, its blocks and
// its line breaks.
void TestDocumentCommands::saveToConfigWithoutLoad() {
    // The file uses LF line ends, so a save that rewrote untouched lines or breaks would show in
    // the byte comparison.
    BotFolder bot;
    QByteArray config;
    for (const QString& line :
         QStringList{"server 1", "username bob", "attackAuto 2", "attackCanSnipe 1", "lockMap x",
                     "storageAuto_npc_type 2", kSkillAnchor, "# k", "", "", "",
                     "attackSkillSlot A {", "}", "autoSwitch_default_rightHand 1",
                     "relogAfterStorage 1", "getAuto Y {", "}", "########"})
        config += line.toUtf8() + "\n";
    QVERIFY(bot.write("control/config.txt", config));
    Session s(bot);

    s.get<QAction>("N1231")->trigger();
    QCOMPARE(s.answers.boxes.size(), 0);
    QCOMPARE(bot.read("control/config.txt"), config);

    // Only the username line changes; the N3 and N6 actions stay disabled because nothing has been
    // loaded.
    QVERIFY(applyEdits(s.window, {"Edit3=alice"}));
    s.get<QAction>("N1231")->trigger();
    QCOMPARE(s.answers.boxes.size(), 0);
    config.replace("username bob\n", "username alice\n");
    QCOMPARE(bot.read("control/config.txt"), config);
    QCOMPARE(s.window->windowTitle(), QStringLiteral("lumset: config.txt"));
    QVERIFY(!s.get<QAction>("N3")->isEnabled());
    QVERIFY(!s.get<QAction>("N6")->isEnabled());

    // A memo the user wrote in is stored; the others are not.
    s.get<QTabWidget>("PageControl1")->setCurrentWidget(s.get<QWidget>("TabSheet4"));
    // The template button marks the storage memo as written. Its save replaces the old "getAuto Y"
    // block with two blank lines, the template and one more break.
    QTest::mouseClick(s.get<QPushButton>("Button6"), Qt::LeftButton);
    s.get<QAction>("N1231")->trigger();
    QCOMPARE(s.answers.boxes.size(), 0);
    config.replace("relogAfterStorage 1\ngetAuto Y {\n}\n",
                   "relogAfterStorage 1\n\n\n" + kTemplate.toUtf8() + "\n");
    QCOMPARE(bot.read("control/config.txt"), config);
}

// A profile copied into control/config.txt: every setting the profile has is
// written, a setting it lacks leaves the file's line alone, and the file
// keeps its own line break.
void TestDocumentCommands::saveToConfigCopiesLoadedProfile() {
    // The profile has CRLF ends and the bot's file LF. Each profile key replaces its value in the
    // file, lockMap (absent from the profile) keeps "geffen", and the result keeps LF.
    BotFolder bot;
    QVERIFY(bot.write("control/profile.txt",
                      crlf({"attackAuto 1", "partyAuto 0", "serverType cRO", "username eve"})));
    QVERIFY(bot.write("control/config.txt",
                      "attackAuto 2\nlockMap geffen\npartyAuto 2\nserverType 3\nusername bob\n"));
    Session s(bot);
    s.load(bot.path("control/profile.txt"));
    s.get<QAction>("N1231")->trigger();
    QCOMPARE(s.answers.boxes.size(), 0);
    QCOMPARE(
        bot.read("control/config.txt"),
        QByteArray("attackAuto 1\nlockMap geffen\npartyAuto 0\nserverType cRO\nusername eve\n"));
}

// ---------------------------------------------------------------------------
// Blocks and bytes

void TestDocumentCommands::twoSavesWriteTheSameBytes() {
    // The sample comes from the source tree named by LUMSET_SOURCE_DIR. The size check stops the
    // test early if that read gave nothing. The servers table is copied into the bot folder next
    // to the sample.
    BotFolder bot;
    const QByteArray sample = readBytes(qEnvironmentVariable("LUMSET_SOURCE_DIR") +
                                        QStringLiteral("/sample/control/config.txt"));
    QVERIFY(sample.size() > 1000);
    QVERIFY(bot.write("control/config.txt", sample));
    QVERIFY(
        bot.write("tables/servers.txt", readBytes(qEnvironmentVariable("LUMSET_SOURCE_DIR") +
                                                  QStringLiteral("/sample/tables/servers.txt"))));
    Session s(bot);

    // The sample loads without a box, and its lockMap fills the map field.
    s.get<QAction>("N1230")->trigger();
    QCOMPARE(s.answers.boxes.size(), 0);
    QCOMPARE(s.get<QLineEdit>("EMap")->text(), QStringLiteral("pay_fild03"));
    s.get<QAction>("N3")->trigger();
    const QByteArray first = bot.read("control/config.txt");
    s.get<QAction>("N3")->trigger();
    QCOMPARE(bot.read("control/config.txt"), first);

    // Loading what was saved and saving it again gives the same bytes too.
    s.get<QAction>("N1230")->trigger();
    s.get<QAction>("N3")->trigger();
    QCOMPARE(bot.read("control/config.txt"), first);
    QCOMPARE(s.answers.boxes.size(), 0);

    // The bundled sample is kept in the form the editor writes, so a player
    // who loads and saves it finds it byte for byte as it was.
    QCOMPARE(first, sample);

    // Outside the three areas the sample passes through unchanged.
    const QStringList sampleLines = ConfigLines::splitLines(QString::fromUtf8(sample));
    const QStringList savedLines = ConfigLines::splitLines(QString::fromUtf8(first));
    // The Follow heading marks where the block areas end; the sample must contain it.
    const qsizetype follow = sampleLines.indexOf("######## Follow ########");
    QVERIFY(follow > 0);
    // Everything from the Follow heading to the end is identical, and so is everything up to two
    // lines past the skill anchor.
    QCOMPARE(savedLines.mid(savedLines.indexOf("######## Follow ########")),
             sampleLines.mid(follow));
    QCOMPARE(savedLines.mid(0, sampleLines.indexOf(kSkillAnchor) + 3),
             sampleLines.mid(0, sampleLines.indexOf(kSkillAnchor) + 3));
}

// "saved" is the document as written into the bot's file, and "memoText" is what the named memo
// shows after the load.
void TestDocumentCommands::blockAreasByteForByte_data() {
    QTest::addColumn<QStringList>("document");
    QTest::addColumn<QStringList>("saved");
    QTest::addColumn<QString>("memo");
    QTest::addColumn<QString>("memoText");

    QTest::newRow("skill area") << (QStringList{"lockMap geffen"} + skillArea())
                                << (QStringList{"lockMap geffen"} + skillAreaSaved()) << "MSkills"
                                << QStringLiteral(
                                       "##### A #####\nattackSkillSlot A {\n\tlvl 10\n}\n\n"
                                       "##### B #####\nuseSelf_skill B {\n\tsp > 5\n}\n\n");
    QTest::newRow("trade areas") << tradeAreas() << tradeAreasSaved() << "MBUY"
                                 << QStringLiteral("##### X #####\n") + kBuyBlock.join('\n') +
                                        QStringLiteral("\n\n");
}

void TestDocumentCommands::blockAreasByteForByte() {
    QFETCH(QStringList, document);
    QFETCH(QStringList, saved);
    QFETCH(QString, memo);
    QFETCH(QString, memoText);

    BotFolder bot;
    QVERIFY(bot.write("control/doc.txt", crlf(document)));
    Session s(bot);
    s.load(bot.path("control/doc.txt"));
    QCOMPARE(s.window->findChild<QPlainTextEdit*>(memo)->toPlainText(), memoText);

    // The window's own document: an untouched save changes nothing.
    s.get<QAction>("N3")->trigger();
    QCOMPARE(s.answers.boxes.size(), 0);
    QCOMPARE(bot.read("control/doc.txt"), crlf(document));

    // Written as a profile into the bot's file, the memos replace the
    // blocks of their areas.
    QVERIFY(bot.write("control/config.txt", crlf(document)));
    s.get<QAction>("N1231")->trigger();
    QCOMPARE(s.answers.boxes.size(), 0);
    // Compared as strings so a failure prints readable text instead of raw bytes.
    QCOMPARE(QString::fromUtf8(bot.read("control/config.txt")), QString::fromUtf8(crlf(saved)));
    QCOMPARE(s.window->configLines().lines(), saved);

    // Loaded from there and saved again: the same bytes.
    s.get<QAction>("N1230")->trigger();
    s.get<QAction>("N1231")->trigger();
    QCOMPARE(QString::fromUtf8(bot.read("control/config.txt")), QString::fromUtf8(crlf(saved)));
}

// Each row is prefixed to the file bytes: once with the three-byte UTF-8 mark, once with nothing.
void TestDocumentCommands::unicodeAndByteOrderMarkSurvive_data() {
    QTest::addColumn<QByteArray>("mark");
    QTest::newRow("with mark") << QByteArray("\xEF\xBB\xBF");
    QTest::newRow("without mark") << QByteArray();
}

void TestDocumentCommands::unicodeAndByteOrderMarkSurvive() {
    QFETCH(QByteArray, mark);

    // A key on the first line stays a key behind the mark.
    const QStringList lines =
        QStringList{"username 李雷😀", "# Настройки 中文 ✓", "followTarget Мира"} + skillArea();
    QStringList withSkill = lines;
    withSkill[6] = QStringLiteral("##### 火球 😀 #####");
    withSkill[7] = QStringLiteral("attackSkillSlot 火球 {");
    BotFolder bot;
    QVERIFY(bot.write("control/u.txt", mark + crlf(withSkill)));
    Session s(bot);

    s.load(bot.path("control/u.txt"));
    QCOMPARE(s.answers.boxes.size(), 0);
    // Edit3 takes the username value and Edit1 the followTarget value, both with characters
    // outside ASCII.
    QCOMPARE(s.get<QLineEdit>("Edit3")->text(), QStringLiteral("李雷😀"));
    QCOMPARE(s.get<QLineEdit>("Edit1")->text(), QStringLiteral("Мира"));
    QVERIFY(s.get<QPlainTextEdit>("MSkills")->toPlainText().startsWith(
        QStringLiteral("##### 火球 😀 #####\n")));

    // An untouched save writes the same bytes, mark and all.
    s.get<QAction>("N3")->trigger();
    QCOMPARE(bot.read("control/u.txt"), mark + crlf(withSkill));
}

void TestDocumentCommands::emptyRequestTemplate() {
    BotFolder bot;
    QVERIFY(bot.write("control/doc.txt", crlf({"relogAfterStorage 1", "########"})));
    Session s(bot);
    s.load(bot.path("control/doc.txt"));
    s.get<QTabWidget>("PageControl1")->setCurrentWidget(s.get<QWidget>("TabSheet4"));
    QPlainTextEdit* memo = s.get<QPlainTextEdit>("MSTORE");

    // Two clicks append two templates. The line model is unchanged until a save, so memo edits are
    // not written straight into it.
    QTest::mouseClick(s.get<QPushButton>("Button6"), Qt::LeftButton);
    QTest::mouseClick(s.get<QPushButton>("Button6"), Qt::LeftButton);
    QCOMPARE(memo->toPlainText(), kTemplate + kTemplate);
    QVERIFY(s.window->configLines().lines() == (QStringList{"relogAfterStorage 1", "########"}));

    // What the user typed without a final line break stays a line of its own,
    // and the template goes to the end wherever the cursor stands.
    memo->setPlainText(QString());
    memo->setFocus();
    QTest::keyClicks(memo, QStringLiteral("getAuto Z {"));
    QTest::keyClick(memo, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(memo->textCursor().position(), 0);
    QTest::mouseClick(s.get<QPushButton>("Button6"), Qt::LeftButton);
    QCOMPARE(memo->toPlainText(), QStringLiteral("getAuto Z {\n") + kTemplate);

    // Saved at the start of the storage area as the memo shows it.
    s.get<QAction>("N3")->trigger();
    // The save puts the memo's lines where the storage area was; the template's trailing blank
    // line stays before "########".
    QCOMPARE(bot.read("control/doc.txt"),
             crlf({"relogAfterStorage 1", "getAuto Z {", "##### ITEM #####", "getAuto ITEM {",
                   "\tminAmount 2", "\tmaxAmount 3", "\tpassive", "}", "", "########"}));
}

// Each row's "area" is the lines expected between "relogAfterStorage 1" and "########" after the
// save. A trailing Return ("lines") adds no line, and clearing the memo removes the old block and
// its heading.
void TestDocumentCommands::typedMemoIntoArea_data() {
    QTest::addColumn<QString>("typed"); // "|" is Return, "^" is Shift+Return
    QTest::addColumn<QStringList>("area");

    // Only the memo's changes are written: the old request goes, the typed
    // lines take its place.
    QTest::newRow("emptied") << QString() << QStringList{};
    QTest::newRow("no final break") << "getAuto Z {|}" << QStringList{"getAuto Z {", "}"};
    QTest::newRow("lines that open no block")
        << "getAuto Z|buyAuto {x" << QStringList{"getAuto Z", "buyAuto {x"};
    QTest::newRow("lines") << "getAuto Z {|}|" << QStringList{"getAuto Z {", "}"};
    // On screen a soft break starts a new line like any other.
    QTest::newRow("soft break") << "getAuto Z {^}" << QStringList{"getAuto Z {", "}"};
    QTest::newRow("no-break space and emoji")
        << QStringLiteral("getAuto Red\u00A0Potion 😀") << QStringList{"getAuto Red\u00A0Potion 😀"};
}

void TestDocumentCommands::typedMemoIntoArea() {
    QFETCH(QString, typed);
    QFETCH(QStringList, area);

    BotFolder bot;
    QVERIFY(bot.write("control/doc.txt", crlf(QStringList{"relogAfterStorage 1", "##### Y #####"} +
                                              kGetBlock + QStringList{"########"})));
    Session s(bot);
    s.load(bot.path("control/doc.txt"));
    s.get<QTabWidget>("PageControl1")->setCurrentWidget(s.get<QWidget>("TabSheet4"));
    QPlainTextEdit* memo = s.get<QPlainTextEdit>("MSTORE");
    memo->setFocus();
    // The memo is cleared with keystrokes so the removal counts as a user edit.
    QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(memo, Qt::Key_Delete);
    QCOMPARE(memo->toPlainText(), QString());
    // Splits on "|" for Return, then each part on "^" for Shift+Return, typing the pieces in
    // order.
    const QStringList lines = typed.split(QLatin1Char('|'));
    for (qsizetype line = 0; line < lines.size(); ++line) {
        if (line > 0)
            QTest::keyClick(memo, Qt::Key_Return);
        const QStringList soft = lines[line].split(QLatin1Char('^'));
        for (qsizetype i = 0; i < soft.size(); ++i) {
            if (i > 0)
                QTest::keyClick(memo, Qt::Key_Return, Qt::ShiftModifier);
            typeText(memo, soft[i]);
        }
    }
    s.get<QAction>("N3")->trigger();
    // Compared as strings so a failing row prints readable text.
    QCOMPARE(QString::fromUtf8(bot.read("control/doc.txt")),
             QString::fromUtf8(
                 crlf(QStringList{"relogAfterStorage 1"} + area + QStringList{"########"})));
}

// ---------------------------------------------------------------------------
// The item control file

void TestDocumentCommands::itemsControlFileIsOneArgument() {
    // A folder name a shell would split and expand.
    BotFolder bot(true, QStringLiteral("a b;$(x)'"));
    // The folder name holds a space, a semicolon, "$()" and a quote.
    QVERIFY(bot.write("control/items_control.txt", "Red Potion 0 1 0\r\n"));

    // A text editor the opener can find, so that it reaches the launcher.
    QTemporaryDir bin;
    // A shell script that exits 0, made executable and placed alone on PATH, so the opener finds
    // it by that name.
    const QString editor = bin.filePath(QStringLiteral("xdg-open"));
    QVERIFY(writeBytes(editor, "#!/bin/sh\nexit 0\n"));
    QVERIFY(QFile::setPermissions(editor, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(bin.path()));

    Session s(bot);
    struct Call {
        QString program;
        QStringList args;
        QString dir;
    };
    QList<Call> calls;
    // The launcher is replaced by a lambda that records program, arguments and working folder and
    // reports success, so nothing is started.
    s.window->setLauncher(
        [&calls](const QString& program, const QStringList& args, const QString& dir) {
            calls.append({program, args, dir});
            return true;
        });
    s.get<QTabWidget>("PageControl1")->setCurrentWidget(s.get<QWidget>("TabSheet4"));
    QTest::mouseClick(s.get<QPushButton>("Button2"), Qt::LeftButton);
    // PATH is restored right after the click, before any check that could end the test early.
    qputenv("PATH", oldPath);

    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls[0].program, editor);
    // The full path reaches the launcher as a single argument, with its special characters as they
    // are, and the program runs from the bot's root.
    QCOMPARE(calls[0].args, QStringList{bot.path("control/items_control.txt")});
    QVERIFY(calls[0].args[0].contains(QStringLiteral("/a b;$(x)'/control/")));
    QCOMPARE(calls[0].dir, bot.root());
    // Opening the file leaves its bytes as they were and shows no box.
    QCOMPARE(bot.read("control/items_control.txt"), QByteArray("Red Potion 0 1 0\r\n"));
    QCOMPARE(s.answers.boxes.size(), 0);
}

// QTEST_MAIN expands to a main() that runs every private slot of this class.
QTEST_MAIN(TestDocumentCommands)
#include "test_documentcommands.moc"
