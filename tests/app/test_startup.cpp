// The command line: `lumset [--bot-folder DIR] [--smoke] [FILE]`, and a file named on
// it loaded at start as "Загрузить..." loads one.

#include "app/commandline.h"
#include "document/fileio.h"
#include "support/core/botfolder.h"
#include "support/core/bytes.h"
#include "support/gui/session.h"
#include "support/gui/userinput.h"

#include <QAction>
#include <QLineEdit>
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

using namespace guitest;

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void commandLine_data();
    void commandLine();
    void fileNameInAnotherEncoding();
};

// Each row gives the arguments, the bot folder and document a successful parse must report, and
// which of the three outcomes the parse ends in.
void TestStartup::commandLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("botFolder");
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("outcome"); // run, help or failed

    QTest::newRow("nothing") << QStringList{"lumset"} << ""
                             << ""
                             << "run";
    QTest::newRow("a file") << QStringList{"lumset", "my config.txt"} << ""
                            << "my config.txt"
                            << "run";
    // The temporary folder serves as a bot folder that surely exists; the failing rows use a file
    // or a missing path instead.
    QTest::newRow("bot folder and file")
        << QStringList{"lumset", "--bot-folder", QDir::tempPath(), "a.txt"} << QDir::tempPath()
        << "a.txt"
        << "run";
    QTest::newRow("short bot folder option")
        << QStringList{"lumset", "-b", QDir::tempPath()} << QDir::tempPath() << ""
        << "run";
    QTest::newRow("bot folder that is a file")
        << QStringList{"lumset", "--bot-folder", QCoreApplication::applicationFilePath()} << ""
        << ""
        << "failed";
    QTest::newRow("bot folder that is missing")
        << QStringList{"lumset", "--bot-folder", QDir::tempPath() + "/no such folder"} << ""
        << ""
        << "failed";
    // After -- every argument is a document, so -b.txt is not read as the short bot-folder option.
    QTest::newRow("a file that looks like an option after --")
        << QStringList{"lumset", "--", "-b.txt"} << ""
        << "-b.txt"
        << "run";
    QTest::newRow("start check") << QStringList{"lumset", "--smoke", "a.txt"} << ""
                                 << "a.txt"
                                 << "run";
    QTest::newRow("help") << QStringList{"lumset", "--help"} << ""
                          << ""
                          << "help";
    // Only one document is accepted; a second file makes the parse fail.
    QTest::newRow("two files") << QStringList{"lumset", "a.txt", "b.txt"} << ""
                               << ""
                               << "failed";
    QTest::newRow("unknown option") << QStringList{"lumset", "--verbose"} << ""
                                    << ""
                                    << "failed";
    QTest::newRow("bot folder without its folder") << QStringList{"lumset", "--bot-folder"} << ""
                                                   << ""
                                                   << "failed";
}

void TestStartup::commandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, botFolder);
    QFETCH(QString, document);
    QFETCH(QString, outcome);

    const CommandLine line = parseCommandLine(arguments);
    // failed is tested before stop, so a line that both failed and asked to stop counts as failed.
    const QString seen = line.failed ? QStringLiteral("failed")
                         : line.stop ? QStringLiteral("help")
                                     : QStringLiteral("run");
    QCOMPARE(seen, outcome);
    // A message exists exactly when the outcome is not run, being either the help text or an
    // error.
    QCOMPARE(line.message.isEmpty(), outcome == QLatin1String("run"));
    if (outcome == QLatin1String("run")) {
        // The folder, document and smoke flag are compared only on run, since failed and help
        // lines need not fill them.
        QCOMPARE(line.botFolder, botFolder);
        QCOMPARE(line.documentPath, document);
        QCOMPARE(line.smoke, arguments.contains("--smoke"));
    }
    // The start check is the build's, not a player's.
    if (outcome == QLatin1String("help"))
        QVERIFY(!line.message.contains("--smoke"));
}

// A file whose name is not UTF-8 (Windows-1251 here), named on the command
// line, is loaded and saved back to the same file.
void TestStartup::fileNameInAnotherEncoding() {
    BotFolder bot;
    // The name is raw bytes appended to the encoded folder path. It never passes through a
    // QString, so its bytes stay exactly as written.
    const QByteArray name =
        QFile::encodeName(bot.path("control")) + "/\xea\xee\xed\xf4\xe8\xe3.txt";
    {
        // POSIX open takes the name's bytes as they are; O_EXCL makes the call fail if a file of
        // that name already exists.
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        QVERIFY(fd >= 0);
        const QByteArray bytes = crlf({"lockMap geffen"});
        QVERIFY(::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size());
        ::close(fd);
    }
    QByteArray program("lumset");
    QByteArray file = name;
    // argv is built as main would receive it and turned into arguments by argumentsOf, so the name
    // goes through the same decoding as in a real start.
    char* argv[] = {program.data(), file.data()};
    const CommandLine line = parseCommandLine(argumentsOf(2, argv));
    QVERIFY(!line.stop);
    Session s(bot);
    // The path taken from the command line must open the very file written above, as its map field
    // then shows.
    QVERIFY(s.window->openDocument(line.documentPath));
    QCOMPARE(s.get<QLineEdit>("EMap")->text(), QStringLiteral("geffen"));
    QVERIFY(applyEdits(s.window, {"EMap=prontera"}));
    s.get<QAction>("N3")->trigger();
    // No message box means the save raised no error or question. Reading the bytes back through
    // the same path then proves it wrote to the same file.
    QCOMPARE(s.answers.boxes.size(), 0);
    QCOMPARE(fileio::readFileBytes(line.documentPath), crlf({"lockMap prontera"}));
    // Qt's own removal of the bot folder cannot name the file.
    QVERIFY(::unlink(name.constData()) == 0);
}

QTEST_MAIN(TestStartup)
#include "test_startup.moc"
