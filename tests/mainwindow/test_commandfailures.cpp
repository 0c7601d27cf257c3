// A document command that fails shows one error box and changes nothing
// else: not the document, not a control of the window, not a file on disk.

#include "documentfixtures.h"
#include "support/core/bytes.h"
#include "support/gui/session.h"
#include "support/gui/userinput.h"

#include "document/loadsteps.h"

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

// Checks that a failing document command leaves the window and the bot folder as they were, apart
// from the error box. Each test builds a bot folder and a session, may load a base document, makes
// unsaved edits, and takes a snapshot of the window state and the file list. It then fires a menu
// action found by its object name and passes the boxes, both snapshots and both file lists to
// checkStoppedWithBox. The first test makes the failure with files and typed memo text. The second
// test throws from a named load step through loadsteps::setHook, then repeats the same load
// without the hook.
class TestCommandFailures : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs a document, typed memo text, a command and an input file with the message its
    // single box must show.
    void failedCommandChangesNothing_data();
    void failedCommandChangesNothing();
    // Crosses both load commands with every load step and both kinds of exception.
    void failedLoadStepChangesNothing_data();
    void failedLoadStepChangesNothing();
};

// ---------------------------------------------------------------------------
// Failures: the error box, and nothing else

void TestCommandFailures::failedCommandChangesNothing_data() {
    QTest::addColumn<QStringList>("base");   // loaded with "Загрузить..." first, if any
    QTest::addColumn<QString>("typed");      // typed at the end of MSkills, "|" is Return
    QTest::addColumn<QString>("command");    // N2, N3, N6, N1230 or N1231
    QTest::addColumn<QString>("input");      // the file the command reads or writes
    QTest::addColumn<QByteArray>("content"); // its content; a folder when null
    QTest::addColumn<QString>("message");    // <path> stands for the input's path

    // Most rows load this document first, so a failure must leave a full document and its controls
    // in place.
    const QStringList good = goodDocument();
    const QString bad = QStringLiteral("control/bad.txt");
    const QString config = QStringLiteral("control/config.txt");
    // In every row that uses it, %1 is the content's line count, so the index names the slot just
    // past the last line. For example, the three-line unclosed skill block gives 3.
    const QString listError = QStringLiteral("List index out of bounds (%1)");
    // %1 is the offset of the first byte that fails to read as UTF-8. For "lockMap ok\r\n" (12
    // bytes) plus "username " (9 bytes) the offset is 21. Behind the three-byte mark followed by
    // "ok\r\n" it is 7.
    const QString notUtf8 = QStringLiteral(
        "Cannot open file \"<path>\". В нём есть байты, которые не читаются как текст UTF-8: "
        "байт %1 от начала файла.");
    const QString unclosed = QStringLiteral(
        "Поле «Скиллы», строка %1: у блока «%2» нет закрывающей строки «}». Ничего не записано.");

    QTest::newRow("load: skill block without end")
        << good << ""
        << "N2" << bad << crlf({"lockMap x", "attackSkillSlot Bash {", "\tlvl 10"})
        << listError.arg(3);
    QTest::newRow("load: buy block without end, } with a blank")
        << good << ""
        << "N2" << bad << crlf({"# x", "buyAuto X {", "\tnpc a 1 2", "} "}) << listError.arg(4);
    QTest::newRow("load: not utf-8")
        << good << ""
        << "N2" << bad << QByteArray("lockMap ok\r\nusername \xC0\x98\r\n") << notUtf8.arg(21);
    QTest::newRow("load: not utf-8 behind mark")
        << good << ""
        << "N2" << bad << QByteArray("\xEF\xBB\xBFok\r\n\x98\x28") << notUtf8.arg(7);
    // A null content turns the input into a folder instead of a file.
    QTest::newRow("load: a folder") << good << ""
                                    << "N2" << QStringLiteral("control/folder.txt") << QByteArray()
                                    << "Cannot open file \"<path>\". Это папка, а не файл.";
    QTest::newRow("load config: get request without end")
        << good << ""
        << "N1230" << config << crlf({"getAuto Y {", "", "", "", "} "}) << listError.arg(5);
    QTest::newRow("first load: skill block without end")
        << QStringList() << ""
        << "N2" << bad << crlf({"lockMap x", "partySkill Heal {"}) << listError.arg(2);
    QTest::newRow("first load of config: not utf-8")
        << QStringList() << ""
        << "N1230" << config << QByteArray("lockMap \x98\r\n") << notUtf8.arg(8);

    // The editor never writes a file that it cannot load again.
    QTest::newRow("save: memo block without end")
        << good << "|attackSkillSlot Bash {|lvl 10"
        << "N3" << QString() << QByteArray() << unclosed.arg(12).arg("attackSkillSlot Bash {");
    QTest::newRow("save as: memo block without end")
        << good << "|useSelf_skill Heal {"
        << "N6" << QStringLiteral("control/out.txt") << crlf({"lockMap out"})
        << unclosed.arg(12).arg("useSelf_skill Heal {");
    QTest::newRow("save to config: memo block without end")
        << QStringList() << "partySkill P {|}|partySkill Q {"
        << "N1231" << config << crlf({kSkillAnchor, "", "", "autoSwitch_default_rightHand 1"})
        << unclosed.arg(3).arg("partySkill Q {");
    // N3 saves to the loaded base.txt. Here that file is replaced by a folder after the load.
    QTest::newRow("save: target is a folder")
        << good << ""
        << "N3" << QStringLiteral("control/base.txt") << QByteArray()
        << "Cannot create file \"<path>\". Это папка, а не файл.";
    QTest::newRow("save as: target is a folder")
        << good << ""
        << "N6" << QStringLiteral("control/out.txt") << QByteArray()
        << "Cannot create file \"<path>\". Это папка, а не файл.";
    // Nor does it write into a file whose blocks no load can read.
    QTest::newRow("save to config: its block without end")
        << good << ""
        << "N1231" << config << crlf({"lockMap x", kSkillAnchor, "partySkill P {"})
        << listError.arg(3);
    QTest::newRow("save to config before any load: its block without end")
        << QStringList() << ""
        << "N1231" << config << crlf({"getAuto Y {", "lockMap x"}) << listError.arg(2);
    QTest::newRow("save to config: not utf-8")
        << good << ""
        << "N1231" << config << QByteArray("\x98lockMap x\r\n") << notUtf8.arg(0);
}

void TestCommandFailures::failedCommandChangesNothing() {
    QFETCH(QStringList, base);
    QFETCH(QString, typed);
    QFETCH(QString, command);
    QFETCH(QString, input);
    QFETCH(QByteArray, content);
    QFETCH(QString, message);

    // config.txt gets known content before anything else, so rows whose input is another file
    // still have a config on disk that must stay unchanged.
    BotFolder bot;
    QVERIFY(bot.write("control/config.txt", crlf({"lockMap on disk", "attackCanSnipe 0"})));
    Session s(bot);
    if (!base.isEmpty()) {
        QVERIFY(bot.write("control/base.txt", crlf(base)));
        // Aged already, so that aging the files below leaves the loaded file
        // as the window read it: no question about a change on disk.
        QVERIFY(bot.ageFiles());
        s.load(bot.path("control/base.txt"));
        QCOMPARE(s.answers.boxes.size(), 0);
        QCOMPARE(s.window->windowTitle(), QStringLiteral("lumset: base.txt"));
    }

    // The user's unsaved edits, which a failed command must not disturb.
    QVERIFY(applyEdits(s.window, {"EMap=typed", "CheckBox9=on", "RB2_0=on", "CBCharNr=5"}));
    s.get<QTabWidget>("PageControl1")->setCurrentWidget(s.get<QWidget>("TabSheet4"));
    QTest::mouseClick(s.get<QPushButton>("Button6"), Qt::LeftButton);
    // The pieces go in at the memo's end after Ctrl+End. A Return goes between pieces, so a
    // leading "|" starts the first typed line on a new line.
    if (!typed.isEmpty()) {
        s.get<QTabWidget>("PageControl1")->setCurrentWidget(s.get<QWidget>("TabSheet2"));
        auto* skills = s.get<QPlainTextEdit>("MSkills");
        skills->setFocus();
        QTest::keyClick(skills, Qt::Key_End, Qt::ControlModifier);
        const QStringList lines = typed.split(QLatin1Char('|'));
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0)
                QTest::keyClick(skills, Qt::Key_Return);
            typeText(skills, lines[i]);
        }
    }

    // The input is prepared after the edits and after any load. It is removed first so that mkpath
    // can make a folder in its place.
    if (!input.isEmpty()) {
        const QString path = bot.path(input);
        QFile::remove(path);
        if (content.isNull())
            QVERIFY(QDir().mkpath(path));
        else
            QVERIFY(bot.write(input, content));
        message.replace(QLatin1String("<path>"), path);
        // Only N2 and N6 get a file answer queued, so the other commands use their file without a
        // dialog.
        if (command == QLatin1String("N2") || command == QLatin1String("N6"))
            s.answers.acceptFile(path);
    }
    // Aging again covers the files just written, so their fresh times cannot prompt a
    // change-on-disk question during the command.
    QVERIFY(bot.ageFiles());
    // Both snapshots are taken as late as possible, so any difference afterwards comes from the
    // command alone.
    const QStringList files = bot.files();
    const QStringList before = windowState(s.window);

    s.window->findChild<QAction*>(command)->trigger();

    // Every queued file answer must be consumed and no question left unanswered. Otherwise the
    // failure could have come from a dialog rather than from the command.
    QVERIFY(s.answers.filesAllUsed());
    QCOMPARE(s.answers.unanswered, 0);
    QVERIFY(checkStoppedWithBox(s.answers.boxes, QStringLiteral("LUMSET"), message, before,
                                windowState(s.window), files, bot.files()));
}

// Every step of a load may fail, with the project's error, another exception
// or a memory shortage, also after some memos or controls already show the
// new document: the window and the files are as before.
void TestCommandFailures::failedLoadStepChangesNothing_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("kind");

    // 2 commands × 10 steps × 2 kinds give 40 rows, named like "N2, read, bad_alloc".
    for (const char* command : {"N2", "N1230"}) {
        for (const char* step :
             {"read", "settings", "skill blocks", "trade blocks", "skills memo", "buy memo",
              "store memo", "control master", "control lockMap", "control storageAuto_npc_type"}) {
            for (const char* kind : {"bad_alloc", "runtime_error"}) {
                QTest::addRow("%s, %s, %s", command, step, kind)
                    << QString::fromLatin1(command) << QString::fromLatin1(step)
                    << QString::fromLatin1(kind);
            }
        }
    }
}

void TestCommandFailures::failedLoadStepChangesNothing() {
    QFETCH(QString, command);
    QFETCH(QString, step);
    QFETCH(QString, kind);

    BotFolder bot;
    // A document with kept values, whose display a failed load must put back.
    QVERIFY(bot.write("control/base.txt",
                      crlf(goodDocument() + QStringList{"serverType cRO", "attackAuto_party 7",
                                                        "storageAuto_npc_type 0"})));
    // The new document differs from it in every control and memo.
    QVERIFY(bot.write("control/config.txt", crlf({"master Loki",
                                                  "server 2",
                                                  "username eve",
                                                  "serverType 5",
                                                  "attackAuto 0",
                                                  "attackAuto_party 1",
                                                  "lockMap payon",
                                                  "partyAuto 0",
                                                  "follow 1",
                                                  "storageAuto_npc_type 2",
                                                  kSkillAnchor,
                                                  "",
                                                  "",
                                                  "partySkill P {",
                                                  "}",
                                                  "autoSwitch_default_rightHand x",
                                                  kTradeAnchor,
                                                  "buyAuto Q {",
                                                  "}",
                                                  "sellAuto 0",
                                                  "relogAfterStorage 1",
                                                  "getAuto R {",
                                                  "}",
                                                  "########"})));
    Session s(bot);
    s.load(bot.path("control/base.txt"));
    QCOMPARE(s.answers.boxes.size(), 0);
    QVERIFY(applyEdits(s.window, {"EMap=typed", "CheckBox9=on", "RB2_0=on"}));
    // N1230 is given no file answer. Only N2 asks for the file, and the answer is config.txt so
    // both commands load the same document.
    if (command == QLatin1String("N2"))
        s.answers.acceptFile(bot.configPath());
    QVERIFY(bot.ageFiles());
    const QStringList files = bot.files();
    const QStringList before = windowState(s.window);

    // The hook is called with each step's name and throws only at the step the row names. Every
    // other step runs normally, so earlier steps may already have changed memos or controls.
    loadsteps::setHook([&](const char* name) {
        if (step != QLatin1String(name))
            return;
        if (kind == QLatin1String("bad_alloc"))
            throw std::bad_alloc();
        throw std::runtime_error("step failed");
    });
    s.window->findChild<QAction*>(command)->trigger();
    // Clearing the hook lets the repeated load below, and later rows, run without the injected
    // failure.
    loadsteps::setHook({});

    QVERIFY(s.answers.filesAllUsed());
    // bad_alloc and other exceptions each have their own message. The runtime_error text appears
    // inside the internal-error message.
    QVERIFY(checkStoppedWithBox(s.answers.boxes, QStringLiteral("LUMSET"),
                                kind == QLatin1String("bad_alloc")
                                    ? QStringLiteral("Не хватило памяти.")
                                    : QStringLiteral("Внутренняя ошибка: step failed."),
                                before, windowState(s.window), files, bot.files()));

    // The same load without the failure shows the new document.
    s.answers.boxes.clear();
    // The failed N2 consumed its file answer, so the repeat needs a new one.
    if (command == QLatin1String("N2"))
        s.answers.acceptFile(bot.configPath());
    s.window->findChild<QAction*>(command)->trigger();
    QCOMPARE(s.answers.boxes.size(), 0);
    // "eve" comes only from config.txt, so it shows that the repeated load replaced the base
    // document.
    QCOMPARE(describeControl(s.window, "Edit3"), QStringLiteral("eve"));
}

QTEST_MAIN(TestCommandFailures)
#include "test_commandfailures.moc"
