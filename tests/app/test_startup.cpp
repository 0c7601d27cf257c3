// The command line: `lumset [--bot-folder DIR] [--smoke] [FILE]`, and a file named on
// it loaded at start as "Загрузить..." loads one.

#include "app/commandline.h"
#include "support/core/botfolder.h"
#include "support/gui/session.h"

#include <QLineEdit>
#include <QtTest>

using namespace guitest;

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void commandLine_data();
    void commandLine();
};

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
    QTest::newRow("bot folder and file")
        << QStringList{"lumset", "--bot-folder", "/games/talvik", "a.txt"} << "/games/talvik"
        << "a.txt"
        << "run";
    QTest::newRow("short bot folder option")
        << QStringList{"lumset", "-b", "/games/talvik"} << "/games/talvik"
        << ""
        << "run";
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
    const QString seen = line.failed ? QStringLiteral("failed")
                         : line.stop ? QStringLiteral("help")
                                     : QStringLiteral("run");
    QCOMPARE(seen, outcome);
    QCOMPARE(line.message.isEmpty(), outcome == QLatin1String("run"));
    if (outcome == QLatin1String("run")) {
        QCOMPARE(line.botFolder, botFolder);
        QCOMPARE(line.documentPath, document);
        QCOMPARE(line.smoke, arguments.contains("--smoke"));
    }
    // The start check is the build's, not a player's.
    if (outcome == QLatin1String("help"))
        QVERIFY(!line.message.contains("--smoke"));
}

QTEST_MAIN(TestStartup)
#include "test_startup.moc"
