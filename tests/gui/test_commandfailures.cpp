// A document command that fails shows one error box and changes nothing
// else: not the document, not a control of the window, not a file on disk.

#include "documentfixtures.h"
#include "support/bytes.h"
#include "support/session.h"
#include "support/userinput.h"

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

// Each row sets up a document and one faulty input, runs one command by its action name, and
// compares the outcome with snapshots of the window and the files taken just before the command.
class TestCommandFailures : public QObject {
    Q_OBJECT

private slots:
    void failedCommandChangesNothing_data();
    void failedCommandChangesNothing();
};

// ---------------------------------------------------------------------------
// Failures: the error box, and nothing else

void TestCommandFailures::failedCommandChangesNothing_data() {
    QTest::addColumn<QStringList>("base");   // loaded with "Загрузить..." first, if any
    QTest::addColumn<QString>("command");    // N2, N3, N6, N1230 or N1231
    QTest::addColumn<QString>("input");      // the file the command reads or writes
    QTest::addColumn<QByteArray>("content"); // its content; a folder when null
    QTest::addColumn<QString>("message");    // <path> stands for the input's path

    // goodDocument loads without a box, so rows built on it can only fail at the command under
    // test.
    const QStringList good = goodDocument();
    const QString bad = QStringLiteral("control/bad.txt");
    const QString config = QStringLiteral("control/config.txt");
    // The number in parentheses is the list index the program reports, and each row pins it
    // exactly; for example, 3 for a three-line file whose skill block is never closed.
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
    // The offset counts bytes from the start of the file: "lockMap ok\r\n" is 12 bytes and
    // "username " is 9 more, so the first bad byte is at 21.
    QTest::newRow("load: not utf-8")
        << good << "N2" << bad << QByteArray("lockMap ok\r\nusername \xC0\xE1\r\n")
        << notUtf8.arg(21);
    // The byte-order mark counts toward the offset: 3 mark bytes plus "ok\r\n" give 7.
    QTest::newRow("load: not utf-8 behind mark")
        << good << "N2" << bad << QByteArray("\xEF\xBB\xBFok\r\n\xC3\x28") << notUtf8.arg(7);
    // A null QByteArray makes the test body create a folder at the input path instead of writing a
    // file.
    QTest::newRow("load: a folder")
        << good << "N2" << QStringLiteral("control/folder.txt") << QByteArray()
        << "Cannot open file \"<path>\". Is a directory.";
    QTest::newRow("load config: invalid integer")
        << good << "N1230" << config << crlf({"lockMap x", "server 1x"})
        << "'1x' is not a valid integer value.";
    QTest::newRow("load config: get request on first line")
        << good << "N1230" << config << crlf({"getAuto Y {", "", "", "", "}"}) << listError.arg(-1);
    // An empty base skips the first load, so the command runs on the window's start state.
    QTest::newRow("first load: invalid integer")
        << QStringList() << "N2" << bad << crlf({"lockMap x", "follow yes"})
        << "'yes' is not a valid integer value.";
    QTest::newRow("first load of config: not utf-8")
        << QStringList() << "N1230" << config << QByteArray("lockMap \xE0\r\n") << notUtf8.arg(8);

    // Save rows with an empty input prepare no file; the fault lies in the base document, and
    // their message has no <path> to fill in.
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
    // The test body removes the base.txt it just loaded and puts a folder in its place.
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

void TestCommandFailures::failedCommandChangesNothing() {
    QFETCH(QStringList, base);
    QFETCH(QString, command);
    QFETCH(QString, input);
    QFETCH(QByteArray, content);
    QFETCH(QString, message);

    BotFolder bot;
    // The folder has a config.txt from the start; rows that name it as input overwrite it below.
    QVERIFY(bot.write("control/config.txt", crlf({"lockMap on disk", "attackCanSnipe 0"})));
    Session s(bot);
    // Only a non-empty base is loaded, and that load must finish without a box and set the title.
    if (!base.isEmpty()) {
        QVERIFY(bot.write("control/base.txt", crlf(base)));
        s.load(bot.path("control/base.txt"));
        QCOMPARE(s.answers.boxes.size(), 0);
        QCOMPARE(s.window->windowTitle(), QStringLiteral("lumset: base.txt"));
    }

    // The user's unsaved edits, which a failed command must not disturb.
    QVERIFY(applyEdits(s.window, {"EMap=typed", "CheckBox9=on", "RB2_0=on", "CBCharNr=5"}));
    // The click adds unsaved memo text, which becomes part of the state the failure must leave
    // alone.
    QTest::mouseClick(s.get<QPushButton>("Button6"), Qt::LeftButton);

    if (!input.isEmpty()) {
        const QString path = bot.path(input);
        // The file is removed first so that mkpath can put a folder where it stood, which the
        // folder rows need.
        QFile::remove(path);
        if (content.isNull())
            QVERIFY(QDir().mkpath(path));
        else
            QVERIFY(bot.write(input, content));
        // The placeholder becomes the absolute path, as the program reports it.
        message.replace(QLatin1String("<path>"), path);
        // Only N2 and N6 rows are given a dialog answer; an answer left unused would fail
        // filesAllUsed below.
        if (command == QLatin1String("N2") || command == QLatin1String("N6"))
            s.answers.acceptFile(path);
    }
    // Both snapshots are taken after all setup, so only the command's own effects can differ from
    // them.
    QVERIFY(bot.ageFiles());
    const QStringList files = bot.files();
    const QStringList before = windowState(s.window);

    s.window->findChild<QAction*>(command)->trigger();

    // Every queued dialog answer must have been used, and no dialog may be left unanswered.
    QVERIFY(s.answers.filesAllUsed());
    QCOMPARE(s.answers.unanswered, 0);
    // checkStoppedWithBox receives the expected title and message along with both window snapshots
    // and both file lists.
    QVERIFY(checkStoppedWithBox(s.answers.boxes, QStringLiteral("LUMSET"), message, before,
                        windowState(s.window), files, bot.files()));
}

QTEST_MAIN(TestCommandFailures)
#include "test_commandfailures.moc"
