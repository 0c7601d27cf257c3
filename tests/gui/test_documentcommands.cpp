// The document commands of the main window: loading and saving through the
// file dialogs, the two control/config.txt commands, the block memos between
// file and window, and failures that must leave everything as it was.

#include "guifixture.h"

#include <QPushButton>

using namespace guitest;

namespace {

// The header line that starts the skill area; loaded blocks after it appear in the MSkills memo.
const QString kSkillAnchor = QStringLiteral("######## Block options ########");
// The header line that starts the buy area; its blocks appear in the MBUY memo.
const QString kTradeAnchor = QStringLiteral("######## Autostorage/autosell ########");
// A complete buy block, reused in documents and in the expected memo text; the trailing space
// after standpoint is part of the bytes that must round-trip.
const QStringList kBuyBlock{"buyAuto X {",
                            "\tnpc prontera 73 134",
                            "\tstandpoint ",
                            "\tdistance 5",
                            "\tminAmount 2",
                            "\tmaxAmount 3",
                            "}"};
// A complete storage request block, whose lines appear in the MSTORE memo.
const QStringList kGetBlock{"getAuto Y {", "\tminAmount 2", "\tmaxAmount 3", "\tpassive", "}"};

// A skill area with a smart-heal line between two blocks.
QStringList skillArea() {
    return {kSkillAnchor,
            "# Блоки умений",
            "",
            "##### A #####",
            "attackSkillSlot A {",
            "\tlvl 10",
            "}",
            "",
            "useSelf_skill_smartHeal 1",
            "",
            "##### B #####",
            "useSelf_skill B {",
            "\tsp > 5",
            "}",
            "autoSwitch_default_rightHand Sword"};
}

// The same area as written by a save: the smart-heal line that sat between the two blocks ends up
// after them, and the blank lines around the run of blocks change, with two more after the comment
// and two before the smart-heal line.
QStringList skillAreaSaved() {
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

// Plain settings between the buy area and the storage area; they pass through a save unchanged.
const QStringList kBetweenTradeAreas{"sellAuto_npc prontera 134 221",
                                     "storageAuto 1",
                                     "storageAuto_npc prontera 146 86",
                                     "storageAuto_npc_type 1",
                                     "storageAuto_keepOpen 0",
                                     "# склад",
                                     "",
                                     "itemsMaxWeight 89",
                                     "dealAuto 1",
                                     "relogAfterStorage 1"};

// The buy area, the settings between the areas, then the storage area, ended by the Follow header.
QStringList tradeAreas() {
    return QStringList{kTradeAnchor, "", "##### X #####"} + kBuyBlock + QStringList{"sellAuto 1"} +
           kBetweenTradeAreas + QStringList{"##### Y #####"} + kGetBlock +
           QStringList{"", "######## Follow ########"};
}

// The saved form adds two blank lines before each run of blocks and two before the line that
// follows each run; the blocks themselves are unchanged.
QStringList tradeAreasSaved() {
    return QStringList{kTradeAnchor, "", "", "##### X #####"} + kBuyBlock +
           QStringList{"", "", "sellAuto 1"} + kBetweenTradeAreas +
           QStringList{"", "", "##### Y #####"} + kGetBlock +
           QStringList{"", "", "######## Follow ########"};
}

// The text one click on Button6 appends to the storage memo, ending with a blank line.
const QString kTemplate = QStringLiteral(
    "##### ITEM #####\ngetAuto ITEM {\n\tminAmount 2\n\tmaxAmount 3\n\tpassive\n}\n\n");

// A document that loads and saves cleanly, with settings and all three areas.
QStringList goodDocument() {
    // Plain settings first, then all three block areas.
    return QStringList{"master Chaos",   "server 1",    "username bob", "attackAuto 1",
                       "lockMap geffen", "partyAuto 2", "follow 0"} +
           skillArea() + tradeAreas();
}

// Compared byte for byte, so the backslash in the path and the line break are part of what the box
// must show.
const QString kNotFound = QStringLiteral("Файл не найден!!!\ncontrol\\config.txt");

} // namespace

// Each test builds its own bot folder and window session, drives the window through its actions
// and controls, and checks both the window and the bytes on disk.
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

    void twoSavesWriteTheSameBytes();
    void blockAreasByteForByte_data();
    void blockAreasByteForByte();
    void unicodeAndByteOrderMarkSurvive_data();
    void unicodeAndByteOrderMarkSurvive();
    void emptyRequestTemplate();
    void typedMemoIntoArea_data();
    void typedMemoIntoArea();

    void failedCommandChangesNothing_data();
    void failedCommandChangesNothing();

    void itemsControlFileIsOneArgument();
};

// ---------------------------------------------------------------------------
// Loading and saving

void TestDocumentCommands::loadThroughOpenDialog() {
    BotFolder bot;
    // The path contains a space, so the load must keep the file name whole.
    bot.write("control/my docs/a.txt", crlf(goodDocument()));
    Session s(bot);

    s.load(bot.path("control/my docs/a.txt"));
    // Exactly one dialog is opened for the load, and it is named OpenDialog1.
    QCOMPARE(s.answers.fileDialogs, QStringList{"OpenDialog1"});
    // With no document loaded yet, the dialog starts in the control folder.
    QCOMPARE(s.answers.fileDialogDirs, QStringList{bot.path("control")});
    QCOMPARE(s.answers.boxes.size(), 0);
    QCOMPARE(s.window->windowTitle(), QStringLiteral("lumset: a.txt"));
    QCOMPARE(s.window->documentFileName(), bot.path("control/my docs/a.txt"));
    QVERIFY(s.ui()->N3->isEnabled());
    QVERIFY(s.ui()->N6->isEnabled());
    // The loaded lines are kept verbatim, before any control is read back.
    QCOMPARE(s.window->configLines().lines(), goodDocument());
    QCOMPARE(describeControl(s.window, "CBMasterServ"), QStringLiteral("Chaos"));
    QCOMPARE(describeControl(s.window, "RB1_"), QStringLiteral("RB1_1"));
    // Each memo holds only its area's blocks, with a blank line after each block.
    QCOMPARE(s.ui()->MBUY->toPlainText(),
             QStringLiteral("##### X #####\n") + kBuyBlock.join('\n') + QStringLiteral("\n\n"));
    QCOMPARE(s.ui()->MSTORE->toPlainText(),
             QStringLiteral("##### Y #####\n") + kGetBlock.join('\n') + QStringLiteral("\n\n"));

    // Cancelling the dialog changes nothing; the dialog offers the current
    // document's folder again.
    const QStringList before = windowState(s.window);
    s.answers.cancelFile();
    s.ui()->N2->trigger();
    // A second dialog was opened, and its cancel leaves the window as it was.
    QCOMPARE(s.answers.fileDialogs.size(), 2);
    QCOMPARE(windowState(s.window), before);
}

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
    bot.write("control/a.txt", crlf(goodDocument()));
    // A folder at the config path must give the same box as a missing file.
    if (folderInstead)
        QDir().mkpath(bot.configPath());
    Session s(bot);
    s.load(bot.path("control/a.txt"));
    applyEdits(s.window, {"EMap=typed"});
    // The snapshots below must survive the command unchanged, including file times.
    bot.ageFiles();
    const QStringList files = bot.files();
    const QStringList before = windowState(s.window);

    s.window->findChild<QAction*>(command)->trigger();
    // A missing config file shows its own error box, with the title "Error", not the "LUMSET" box
    // of other failures.
    QCOMPARE(s.answers.boxes.size(), 1);
    QCOMPARE(s.answers.boxes[0].title, QStringLiteral("Error"));
    QCOMPARE(s.answers.boxes[0].icon, QMessageBox::Critical);
    QCOMPARE(s.answers.boxes[0].text, kNotFound);
    QCOMPARE(windowState(s.window), before);
    QCOMPARE(bot.files(), files);
}

void TestDocumentCommands::configFileMissingRealBox() {
    BotFolder bot;
    Session s(bot);
    // Here the dialog really runs through exec, so RealBoxCloser has to close and record it; the
    // folder is empty, so config.txt is missing.
    s.window->setModalRunner([](QDialog& dialog) { return dialog.exec(); });
    const QStringList before = windowState(s.window);

    RealBoxCloser closer;
    s.ui()->N1230->trigger();
    QCOMPARE(closer.seen.size(), 1);
    QCOMPARE(closer.seen[0].title, QStringLiteral("Error"));
    QCOMPARE(closer.seen[0].icon, QMessageBox::Critical);
    QCOMPARE(closer.seen[0].text, kNotFound);
    QCOMPARE(windowState(s.window), before);
}

void TestDocumentCommands::loadConfigThenSaveWritesConfig() {
    BotFolder bot;
    bot.write("control/config.txt", crlf({"lockMap geffen", "attackCanSnipe 0"}));
    Session s(bot);

    // The load needs no dialog and makes config.txt the current document.
    s.ui()->N1230->trigger();
    QCOMPARE(s.answers.boxes.size(), 0);
    QCOMPARE(s.window->windowTitle(), QStringLiteral("lumset: config.txt"));
    QCOMPARE(s.window->documentFileName(), bot.configPath());
    QVERIFY(s.ui()->N3->isEnabled());
    QVERIFY(s.ui()->N6->isEnabled());
    QCOMPARE(s.ui()->EMap->text(), QStringLiteral("geffen"));

    applyEdits(s.window, {"EMap=prontera", "CheckBox9=on"});
    s.ui()->N3->trigger();
    // Saving an already named document asks for no file.
    QCOMPARE(s.answers.fileDialogs, QStringList());
    // CheckBox9 on becomes attackCanSnipe 1 and EMap becomes the lockMap value; the line order of
    // the file is kept.
    QCOMPARE(bot.read("control/config.txt"), crlf({"lockMap prontera", "attackCanSnipe 1"}));
    QCOMPARE(s.window->windowTitle(), QStringLiteral("lumset: config.txt"));
}

void TestDocumentCommands::saveWithoutFileNameAsksForOne() {
    BotFolder bot;
    Session s(bot);
    bot.ageFiles();
    const QStringList files = bot.files();
    const QStringList before = windowState(s.window);

    // "Сохранить" is disabled until a load; its handler alone still asks.
    s.answers.cancelFile();
    // The handler is called directly because the action is disabled here.
    s.window->N3Click();
    // With no file name yet, the save opens SaveDialog1 in the control folder, and cancelling it
    // writes nothing.
    QCOMPARE(s.answers.fileDialogs, QStringList{"SaveDialog1"});
    QCOMPARE(s.answers.fileDialogDirs, QStringList{bot.path("control")});
    QCOMPARE(s.answers.boxes.size(), 0);
    QCOMPARE(windowState(s.window), before);
    QCOMPARE(bot.files(), files);

    s.answers.acceptFile(bot.path("control/new.txt"));
    s.window->N3Click();
    QCOMPARE(s.answers.fileDialogs, (QStringList{"SaveDialog1", "SaveDialog1"}));
    // The empty document saves as zero bytes, not as a single line break.
    QCOMPARE(bot.read("control/new.txt"), QByteArray()); // the empty document
    QCOMPARE(s.window->documentFileName(), bot.path("control/new.txt"));
    QCOMPARE(s.window->windowTitle(), QStringLiteral("lumset: new.txt"));
}

void TestDocumentCommands::saveAsAddsExtension() {
    BotFolder bot;
    bot.write("control/a.txt", crlf({"lockMap geffen"}));
    Session s(bot);
    s.load(bot.path("control/a.txt"));
    applyEdits(s.window, {"EMap=payon"});

    // The name given has no extension.
    s.answers.acceptFile(bot.path("control/copy"));
    s.ui()->N6->trigger();
    QCOMPARE(s.answers.boxes.size(), 0);
    // ".txt" is appended, so control/copy itself is never created, and the original a.txt keeps
    // its bytes.
    QVERIFY(!QFileInfo::exists(bot.path("control/copy")));
    QCOMPARE(bot.read("control/copy.txt"), crlf({"lockMap payon"}));
    QCOMPARE(bot.read("control/a.txt"), crlf({"lockMap geffen"}));
    QCOMPARE(s.window->documentFileName(), bot.path("control/copy.txt"));
    QCOMPARE(s.window->windowTitle(), QStringLiteral("lumset: copy.txt"));

    // "Сохранить" now writes the new file, without asking.
    applyEdits(s.window, {"EMap=izlude"});
    s.ui()->N3->trigger();
    // Still two dialogs: the save after the save-as reuses copy.txt without asking.
    QCOMPARE(s.answers.fileDialogs.size(), 2);
    QCOMPARE(bot.read("control/copy.txt"), crlf({"lockMap izlude"}));
    QCOMPARE(bot.read("control/a.txt"), crlf({"lockMap geffen"}));
}

void TestDocumentCommands::saveToConfigMergesIntoFileOnDisk() {
    BotFolder bot;
    bot.write("control/a.txt", crlf({"lockMap a", "attackCanSnipe 1", "onlyInA 1"}));
    Session s(bot);
    s.load(bot.path("control/a.txt"));
    applyEdits(s.window, {"EMap=merged"});

    // config.txt is written after the load, so the merge must use what is on disk at save time.
    bot.write("control/config.txt",
              crlf({"# disk only", "lockMap disk", "attackCanSnipe 0", "customLine 42"}));
    s.ui()->N1231->trigger();
    // Lines that exist only on disk, such as the comment and customLine 42, are kept; keys present
    // on disk take the window's values; onlyInA, which is not on disk, is not added.
    const QStringList merged{"# disk only", "lockMap merged", "attackCanSnipe 1", "customLine 42"};
    QCOMPARE(s.answers.boxes.size(), 0);
    QCOMPARE(bot.read("control/config.txt"), crlf(merged));
    QCOMPARE(bot.read("control/a.txt"), crlf({"lockMap a", "attackCanSnipe 1", "onlyInA 1"}));
    // The merged lines become the current document, so a later save starts from them.
    QCOMPARE(s.window->configLines().lines(), merged);
    QCOMPARE(s.window->windowTitle(), QStringLiteral("lumset: config.txt"));
    QCOMPARE(s.window->documentFileName(), bot.configPath());

    // "Сохранить" now writes control/config.txt, from the merged document.
    applyEdits(s.window, {"CheckBox9=off"});
    s.ui()->N3->trigger();
    QCOMPARE(bot.read("control/config.txt"),
             crlf({"# disk only", "lockMap merged", "attackCanSnipe 0", "customLine 42"}));
    QCOMPARE(bot.read("control/a.txt"), crlf({"lockMap a", "attackCanSnipe 1", "onlyInA 1"}));
}

void TestDocumentCommands::saveToConfigWithoutLoad() {
    BotFolder bot;
    bot.write("control/config.txt",
              crlf({"server 1", "username bob", "attackAuto 2", "attackCanSnipe 1", "lockMap x",
                    "storageAuto_npc_type 2"}));
    Session s(bot);

    // Nothing was loaded, so the window's start values overwrite the disk values: an empty server,
    // attackCanSnipe 0, and storageAuto_npc_type 1.
    s.ui()->N1231->trigger();
    QCOMPARE(s.answers.boxes.size(), 0);
    // The window's start values; the radio group without a checked button
    // is not written.
    QCOMPARE(bot.read("control/config.txt"),
             crlf({"server ", "username ", "attackAuto 2", "attackCanSnipe 0", "lockMap ",
                   "storageAuto_npc_type 1"}));
    QCOMPARE(s.window->windowTitle(), QStringLiteral("lumset: config.txt"));
    // Saving to config without a load leaves N3 and N6 disabled, although the title changes.
    QVERIFY(!s.ui()->N3->isEnabled());
    QVERIFY(!s.ui()->N6->isEnabled());
}

// ---------------------------------------------------------------------------
// Blocks and bytes

void TestDocumentCommands::twoSavesWriteTheSameBytes() {
    BotFolder bot;
    // The bundled sample is read from the source tree named by LUMSET_SOURCE_DIR.
    const QByteArray sample = readBytes(qEnvironmentVariable("LUMSET_SOURCE_DIR") +
                                        QStringLiteral("/sample/control/config.txt"));
    // Guards against an empty or truncated sample, which would make the comparisons below trivial.
    QVERIFY(sample.size() > 1000);
    bot.write("control/config.txt", sample);
    bot.write("tables/servers.txt", readBytes(qEnvironmentVariable("LUMSET_SOURCE_DIR") +
                                              QStringLiteral("/sample/tables/servers.txt")));
    Session s(bot);

    s.ui()->N1230->trigger();
    QCOMPARE(s.answers.boxes.size(), 0);
    QCOMPARE(s.ui()->EMap->text(), QStringLiteral("pay_fild03"));
    s.ui()->N3->trigger();
    const QByteArray first = bot.read("control/config.txt");
    // A second save must not change any byte, for example by adding blank lines again.
    s.ui()->N3->trigger();
    QCOMPARE(bot.read("control/config.txt"), first);

    // Loading what was saved and saving it again gives the same bytes too.
    s.ui()->N1230->trigger();
    s.ui()->N3->trigger();
    QCOMPARE(bot.read("control/config.txt"), first);
    QCOMPARE(s.answers.boxes.size(), 0);

    // The bundled sample is kept in the form the editor writes, so a player
    // who loads and saves it finds it byte for byte as it was.
    QCOMPARE(first, sample);

    // Outside the three areas the sample passes through unchanged.
    const QStringList sampleLines = ConfigLines::splitLines(QString::fromUtf8(sample));
    const QStringList savedLines = ConfigLines::splitLines(QString::fromUtf8(first));
    const qsizetype follow = sampleLines.indexOf("######## Follow ########");
    QVERIFY(follow > 0);
    QCOMPARE(savedLines.mid(savedLines.indexOf("######## Follow ########")),
             sampleLines.mid(follow));
    // The prefix up to the skill anchor plus its next two lines is compared as well.
    QCOMPARE(savedLines.mid(0, sampleLines.indexOf(kSkillAnchor) + 3),
             sampleLines.mid(0, sampleLines.indexOf(kSkillAnchor) + 3));
}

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
    bot.write("control/doc.txt", crlf(document));
    Session s(bot);
    s.load(bot.path("control/doc.txt"));
    // After the load, the memo shows only the blocks, each followed by a blank line.
    QCOMPARE(s.window->findChild<QPlainTextEdit*>(memo)->toPlainText(), memoText);

    s.ui()->N3->trigger();
    QCOMPARE(s.answers.boxes.size(), 0);
    // The bytes are compared as decoded strings.
    QCOMPARE(QString::fromUtf8(bot.read("control/doc.txt")), QString::fromUtf8(crlf(saved)));
    // After the save, the document lines match what was written.
    QCOMPARE(s.window->configLines().lines(), saved);

    // Loading the saved form and saving again gives the same text, so the saved form does not grow
    // with each round trip.
    s.load(bot.path("control/doc.txt"));
    s.ui()->N3->trigger();
    QCOMPARE(QString::fromUtf8(bot.read("control/doc.txt")), QString::fromUtf8(crlf(saved)));
}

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
    // Index 6 is the "##### A #####" header: 3 leading lines plus index 3 inside skillArea; index
    // 7 is the block line after it.
    withSkill[6] = QStringLiteral("##### 火球 😀 #####");
    withSkill[7] = QStringLiteral("attackSkillSlot 火球 {");
    BotFolder bot;
    bot.write("control/u.txt", mark + crlf(withSkill));
    Session s(bot);

    s.load(bot.path("control/u.txt"));
    QCOMPARE(s.answers.boxes.size(), 0);
    // The values must be decoded whole, including characters outside the Basic Multilingual Plane
    // such as the emoji.
    QCOMPARE(s.ui()->Edit3->text(), QStringLiteral("李雷😀"));
    QCOMPARE(s.ui()->Edit1->text(), QStringLiteral("Мира"));
    QVERIFY(s.ui()->MSkills->toPlainText().startsWith(QStringLiteral("##### 火球 😀 #####\n")));

    s.ui()->N3->trigger();
    // In the saved form the header moves to 8: 3 leading lines plus index 5 inside skillAreaSaved.
    QStringList expected = withSkill.mid(0, 3) + skillAreaSaved();
    expected[8] = QStringLiteral("##### 火球 😀 #####");
    expected[9] = QStringLiteral("attackSkillSlot 火球 {");
    // The mark, when present, is written back in front of the first line.
    QCOMPARE(bot.read("control/u.txt"), mark + crlf(expected));
}

void TestDocumentCommands::emptyRequestTemplate() {
    BotFolder bot;
    // The storage area between the two lines is empty.
    bot.write("control/doc.txt", crlf({"relogAfterStorage 1", "########"}));
    Session s(bot);
    s.load(bot.path("control/doc.txt"));
    // Switching to TabSheet4 first, so that Button6 and the memo are on the visible page.
    s.ui()->PageControl1->setCurrentWidget(s.ui()->TabSheet4);
    QPlainTextEdit* memo = s.ui()->MSTORE;

    QTest::mouseClick(s.ui()->Button6, Qt::LeftButton);
    QTest::mouseClick(s.ui()->Button6, Qt::LeftButton);
    // Each click appends one template, and the document lines stay unchanged until a save.
    QCOMPARE(memo->toPlainText(), kTemplate + kTemplate);
    QVERIFY(s.window->configLines().lines() == (QStringList{"relogAfterStorage 1", "########"}));

    // What the user typed without a final line break stays a line of its own,
    // and the template goes to the end wherever the cursor stands.
    memo->setPlainText(QString());
    memo->setFocus();
    QTest::keyClicks(memo, QStringLiteral("getAuto Z {"));
    // Ctrl+Home moves the cursor to the start; the template must still go to the end.
    QTest::keyClick(memo, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(memo->textCursor().position(), 0);
    QTest::mouseClick(s.ui()->Button6, Qt::LeftButton);
    // A line break is added after the typed text before the template is appended.
    QCOMPARE(memo->toPlainText(), QStringLiteral("getAuto Z {\n") + kTemplate);

    // Saved into the storage area as the memo shows it.
    s.ui()->N3->trigger();
    // The area is written as two blank lines, then the memo's lines, with the template's trailing
    // blank line followed by one more blank line before the closing "########".
    QCOMPARE(
        bot.read("control/doc.txt"),
        crlf({"relogAfterStorage 1", "", "", "getAuto Z {", "##### ITEM #####", "getAuto ITEM {",
              "\tminAmount 2", "\tmaxAmount 3", "\tpassive", "}", "", "", "########"}));
}

void TestDocumentCommands::typedMemoIntoArea_data() {
    QTest::addColumn<QString>("typed"); // "|" is Return, "^" is Shift+Return
    QTest::addColumn<QStringList>("area");

    // Every expected area starts with two blank lines; an emptied memo adds a third.
    QTest::newRow("emptied") << QString() << QStringList{"", "", ""};
    QTest::newRow("no final break") << "getAuto Z {" << QStringList{"", "", "getAuto Z {"};
    // The final Return produces a trailing empty line in the area.
    QTest::newRow("lines") << "getAuto Z {|}|" << QStringList{"", "", "getAuto Z {", "}", ""};
    // On screen a soft break starts a new line like any other.
    QTest::newRow("soft break") << "getAuto Z {^}" << QStringList{"", "", "getAuto Z {", "}"};
    QTest::newRow("no-break space and emoji") << QStringLiteral("getAuto Red\u00A0Potion 😀")
                                              << QStringList{"", "", "getAuto Red\u00A0Potion 😀"};
}

void TestDocumentCommands::typedMemoIntoArea() {
    QFETCH(QString, typed);
    QFETCH(QStringList, area);

    BotFolder bot;
    bot.write("control/doc.txt", crlf(QStringList{"relogAfterStorage 1", "##### Y #####"} +
                                      kGetBlock + QStringList{"########"}));
    Session s(bot);
    s.load(bot.path("control/doc.txt"));
    s.ui()->PageControl1->setCurrentWidget(s.ui()->TabSheet4);
    QPlainTextEdit* memo = s.ui()->MSTORE;
    memo->setFocus();
    // Ctrl+A and Delete clear the memo with key presses, as a user would.
    QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(memo, Qt::Key_Delete);
    QCOMPARE(memo->toPlainText(), QString());
    // Splitting "getAuto Z {|}|" gives three parts, so Return is pressed twice and the last part
    // is empty.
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
    // The document was loaded, so the save writes to doc.txt without asking.
    s.ui()->N3->trigger();
    QCOMPARE(QString::fromUtf8(bot.read("control/doc.txt")),
             QString::fromUtf8(
                 crlf(QStringList{"relogAfterStorage 1"} + area + QStringList{"########"})));
}

// ---------------------------------------------------------------------------
// Failures: the error box, and nothing else

void TestDocumentCommands::failedCommandChangesNothing_data() {
    QTest::addColumn<QStringList>("base");   // loaded with "Загрузить..." first, if any
    QTest::addColumn<QString>("command");    // N2, N3, N6, N1230 or N1231
    QTest::addColumn<QString>("input");      // the file the command reads or writes
    QTest::addColumn<QByteArray>("content"); // its content; a folder when null
    QTest::addColumn<QString>("message");    // <path> stands for the input's path

    // goodDocument loads cleanly, so any box comes from the command under test.
    const QStringList good = goodDocument();
    const QString bad = QStringLiteral("control/bad.txt");
    const QString config = QStringLiteral("control/config.txt");
    // The index in parentheses is pinned exactly; for a three-line file with an unclosed skill
    // block it is 3.
    const QString listError = QStringLiteral("List index out of bounds (%1)");
    const QString notUtf8 = QStringLiteral(
        "Cannot open file \"<path>\". The file is not valid UTF-8 text: invalid byte sequence at "
        "byte offset %1.");

    QTest::newRow("load: invalid integer")
        << good << "N2" << bad << crlf({"username eve", "attackAuto_onlyWhenSafe 1 "})
        << "'1 ' is not a valid integer value.";
    QTest::newRow("load: skill block without end")
        << good << "N2" << bad << crlf({"lockMap x", "attackSkillSlot Bash {", "\tlvl 10"})
        << listError.arg(3);
    QTest::newRow("load: block on first line")
        << good << "N2" << bad << crlf({"buyAuto X {", "\tnpc a 1 2", "", "", "", "", "}"})
        << listError.arg(-1);
    QTest::newRow("load: short buy block")
        << good << "N2" << bad << crlf({"# x", "buyAuto X {", "\tnpc a 1 2", "}"})
        << listError.arg(4);
    // The offset counts from the file start: the 12 bytes of "lockMap ok\r\n" plus the 9 bytes of
    // "username " give 21.
    QTest::newRow("load: not utf-8")
        << good << "N2" << bad << QByteArray("lockMap ok\r\nusername \xC0\xE1\r\n")
        << notUtf8.arg(21);
    // The 3 bytes of the mark plus "ok\r\n" give offset 7.
    QTest::newRow("load: not utf-8 behind mark")
        << good << "N2" << bad << QByteArray("\xEF\xBB\xBFok\r\n\xC3\x28") << notUtf8.arg(7);
    // A null content means that a folder is made at the input path.
    QTest::newRow("load: a folder")
        << good << "N2" << QStringLiteral("control/folder.txt") << QByteArray()
        << "Cannot open file \"<path>\". Is a directory.";
    QTest::newRow("load config: invalid integer")
        << good << "N1230" << config << crlf({"lockMap x", "server 1x"})
        << "'1x' is not a valid integer value.";
    QTest::newRow("load config: get request on first line")
        << good << "N1230" << config << crlf({"getAuto Y {", "", "", "", "}"}) << listError.arg(-1);
    // An empty base means no first load; the command acts on the window's start state.
    QTest::newRow("first load: invalid integer")
        << QStringList() << "N2" << bad << crlf({"lockMap x", "follow yes"})
        << "'yes' is not a valid integer value.";
    QTest::newRow("first load of config: not utf-8")
        << QStringList() << "N1230" << config << QByteArray("lockMap \xE0\r\n") << notUtf8.arg(8);

    // Rows with an empty input prepare no file; the fault is in the loaded base itself.
    QTest::newRow("save: skill area without end")
        << QStringList{"lockMap geffen", kSkillAnchor,          "# a", "",
                       "##### A #####",  "attackSkillSlot A {", "}"}
        << "N3" << QString() << QByteArray() << listError.arg(4);
    QTest::newRow("save: buy area without end")
        << (QStringList{"lockMap geffen", kTradeAnchor, "", "##### X #####"} + kBuyBlock) << "N3"
        << QString() << QByteArray() << listError.arg(2);
    QTest::newRow("save: storage area without end")
        << (QStringList{"lockMap geffen", "relogAfterStorage 1", "##### Y #####"} + kGetBlock +
            QStringList{""})
        << "N3" << QString() << QByteArray() << listError.arg(2);
    // The test body replaces the loaded base.txt with a folder, so writing it back fails.
    QTest::newRow("save: target is a folder")
        << good << "N3" << QStringLiteral("control/base.txt") << QByteArray()
        << "Cannot create file \"<path>\". Is a directory.";
    QTest::newRow("save as: target is a folder")
        << good << "N6" << QStringLiteral("control/out.txt") << QByteArray()
        << "Cannot create file \"<path>\". Is a directory.";
    QTest::newRow("save to config: skill area without end")
        << good << "N1231" << config << crlf({"lockMap x", kSkillAnchor, "a", "b"})
        << listError.arg(4);
    QTest::newRow("save to config before any load: buy area without end")
        << QStringList() << "N1231" << config << crlf({kTradeAnchor, "lockMap x"})
        << listError.arg(1);
    QTest::newRow("save to config: not utf-8")
        << good << "N1231" << config << QByteArray("\xFFlockMap x\r\n") << notUtf8.arg(0);
}

void TestDocumentCommands::failedCommandChangesNothing() {
    QFETCH(QStringList, base);
    QFETCH(QString, command);
    QFETCH(QString, input);
    QFETCH(QByteArray, content);
    QFETCH(QString, message);

    BotFolder bot;
    bot.write("control/config.txt", crlf({"lockMap on disk", "attackCanSnipe 0"}));
    Session s(bot);
    // The base must load without a box before the failing command is tried.
    if (!base.isEmpty()) {
        bot.write("control/base.txt", crlf(base));
        s.load(bot.path("control/base.txt"));
        QCOMPARE(s.answers.boxes.size(), 0);
        QCOMPARE(s.window->windowTitle(), QStringLiteral("lumset: base.txt"));
    }

    // The user's unsaved edits, which a failed command must not disturb.
    applyEdits(s.window, {"EMap=typed", "CheckBox9=on", "RB2_0=on", "CBCharNr=5"});
    // Button6 adds unsaved memo text to the state that must survive.
    QTest::mouseClick(s.ui()->Button6, Qt::LeftButton);

    if (!input.isEmpty()) {
        const QString path = bot.path(input);
        // The old file is removed so that mkpath can put a folder in its place.
        QFile::remove(path);
        if (content.isNull())
            QVERIFY(QDir().mkpath(path));
        else
            bot.write(input, content);
        message.replace(QLatin1String("<path>"), path);
        // Only N2 and N6 rows get a dialog answer; an unused answer would fail filesAllUsed.
        if (command == QLatin1String("N2") || command == QLatin1String("N6"))
            s.answers.acceptFile(path);
    }
    // Snapshots are taken after all setup, so only the command itself can change them.
    bot.ageFiles();
    const QStringList files = bot.files();
    const QStringList before = windowState(s.window);

    s.window->findChild<QAction*>(command)->trigger();

    // Every queued answer must have been used and no dialog left open.
    QVERIFY(s.answers.filesAllUsed());
    QCOMPARE(s.answers.unanswered, 0);
    // Exactly one box: a critical "LUMSET" box with the expected text, while the window and the
    // files stay as they were.
    QCOMPARE(s.answers.boxes.size(), 1);
    QCOMPARE(s.answers.boxes[0].title, QStringLiteral("LUMSET"));
    QCOMPARE(s.answers.boxes[0].icon, QMessageBox::Critical);
    QCOMPARE(s.answers.boxes[0].text, message);
    QCOMPARE(windowState(s.window), before);
    QCOMPARE(bot.files(), files);
}

// ---------------------------------------------------------------------------
// The item control file

void TestDocumentCommands::itemsControlFileIsOneArgument() {
    // A folder name a shell would split and expand.
    BotFolder bot(true, QStringLiteral("a b;$(x)'"));
    // The file the editor would open; its bytes must not change.
    bot.write("control/items_control.txt", "Red Potion 0 1 0\r\n");

    // A text editor the opener can find, so that it reaches the launcher.
    QTemporaryDir bin;
    // A script named xdg-open that only exits 0, placed where the opener will search for it.
    const QString editor = bin.filePath(QStringLiteral("xdg-open"));
    writeBytes(editor, "#!/bin/sh\nexit 0\n");
    // Without the owner execute bit the opener would not accept the script as a program.
    QVERIFY(QFile::setPermissions(editor, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QByteArray oldPath = qgetenv("PATH");
    // PATH holds only the temporary folder, so this script is the one found.
    qputenv("PATH", QFile::encodeName(bin.path()));

    Session s(bot);
    struct Call {
        QString program;
        QStringList args;
        QString dir;
    };
    QList<Call> calls;
    // The launcher is replaced by a recorder that reports success and starts nothing.
    s.window->setLauncher(
        [&calls](const QString& program, const QStringList& args, const QString& dir) {
            calls.append({program, args, dir});
            return true;
        });
    s.ui()->PageControl1->setCurrentWidget(s.ui()->TabSheet4);
    QTest::mouseClick(s.ui()->Button2, Qt::LeftButton);
    // PATH is restored before any comparison, so a failing check cannot leave it changed for later
    // tests.
    qputenv("PATH", oldPath);

    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls[0].program, editor);
    // The whole path arrives as one argument: the space, the semicolon, the quote and $(x) are not
    // split or expanded.
    QCOMPARE(calls[0].args, QStringList{bot.path("control/items_control.txt")});
    QVERIFY(calls[0].args[0].contains(QStringLiteral("/a b;$(x)'/control/")));
    // The launcher runs in the bot's root folder.
    QCOMPARE(calls[0].dir, bot.root());
    QCOMPARE(bot.read("control/items_control.txt"), QByteArray("Red Potion 0 1 0\r\n"));
    QCOMPARE(s.answers.boxes.size(), 0);
}

QTEST_MAIN(TestDocumentCommands)
#include "test_documentcommands.moc"
