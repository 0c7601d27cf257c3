// The whole program against hostile files: a FIFO, a device or a huge file
// where the server table or a configuration should be, a value of megabytes,
// characters the text widget keeps for itself. Nothing may hang, the window
// must stay as it was, and the message must name the file and the reason.

#include "support/core/hangguard.h"

#include "document/fileio.h"
#include "support/core/bytes.h"
#include "support/gui/session.h"
#include "support/gui/userinput.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QtTest>

#include <sys/stat.h>

using namespace guitest;
using robusttest::HangGuard;
using namespace std::chrono_literals;

namespace {

// Compared whole against the text of the single box that start-up shows when the server table
// cannot be read, so any change to that message has to be made here as well.
const QString kServersMessage =
    QStringLiteral("Не получилось найти файл servers.txt.\n\rсписок серверов загружен не будет");

// Puts something that is not a readable text file at `path`.
bool makeHostile(const QString& path, const QString& kind) {
    // Clearing the path first gives every kind the same empty start. For "missing" this removal is
    // the whole setup, which is why the last line returns true only for that name. An unknown kind
    // returns false, and the caller's QVERIFY then fails.
    QFile::remove(path);
    if (kind == QLatin1String("fifo"))
        return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
    if (kind == QLatin1String("zero"))
        return QFile::link(QStringLiteral("/dev/zero"), path);
    if (kind == QLatin1String("folder"))
        return QDir().mkpath(path);
    if (kind == QLatin1String("loop"))
        return QFile::link(path, path);
    if (kind == QLatin1String("huge")) {
        QFile file(path);
        // One byte over fileio::kMaxFileBytes, made by resize rather than by writing the data. If
        // the limit is 67108864, the file is 67108865 bytes, the count the expected message
        // quotes.
        return file.open(QIODevice::WriteOnly) && file.resize(fileio::kMaxFileBytes + 1);
    }
    return kind == QLatin1String("missing");
}

// Every entry below the folder: kind, size and time, and the bytes of the
// small regular files. Never opens anything else (a FIFO would block).
QStringList snapshot(const QString& root) {
    QStringList out;
    // Hidden and System are needed for QDirIterator to list FIFOs, device links and broken or
    // looping links, so the snapshot sees every kind makeHostile can create.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString entry = it.next();
        struct stat st {};
        // lstat describes a link itself rather than its target, so a link to /dev/zero or to
        // itself is recorded without being followed. An entry that cannot be examined is left out
        // of the list.
        if (::lstat(QFile::encodeName(entry).constData(), &st) != 0)
            continue;
        // Each line holds the path relative to the root, the mode in octal, the size and the
        // modification time down to nanoseconds. A rewrite of the same bytes within the same
        // second still changes the line.
        QString line = entry.mid(root.size()) + QStringLiteral(" mode=%1 size=%2 mtime=%3.%4")
                                                    .arg(st.st_mode, 0, 8)
                                                    .arg(st.st_size)
                                                    .arg(st.st_mtim.tv_sec)
                                                    .arg(st.st_mtim.tv_nsec);
        // Only regular files under 1 MiB are read. A FIFO or device is never S_ISREG under lstat,
        // and the huge file is compared by size and time alone.
        if (S_ISREG(st.st_mode) && st.st_size < 1024 * 1024)
            line += QLatin1Char(' ') + QString::fromLatin1(readBytes(entry).toHex());
        out << line;
    }
    // Sorting makes two snapshots comparable whatever order the iterator happens to walk the tree
    // in.
    out.sort();
    return out;
}

QString cp(char32_t c) {
    return QString::fromUcs4(&c, 1);
}

// A document with the four characters the text widget keeps for itself in a
// setting, a skill block, a buy block and a get request.
QByteArray widgetCharactersDocument() {
    const QString ls = cp(0x2028), ps = cp(0x2029), f0 = cp(0xFDD0), f1 = cp(0xFDD1);
    // The characters are spread over a setting value, a section header, a skill block's opening
    // line and body, and buy and get blocks. That way every memo the document is split into
    // receives at least one of them.
    return crlf({QStringLiteral("lockMap pro") + ps + QStringLiteral("ntera"),
                 QStringLiteral("######## Block options ########"),
                 QStringLiteral("##### A") + f0 + QStringLiteral(" #####"),
                 QStringLiteral("attackSkillSlot A") + ls + QStringLiteral("B {"),
                 QStringLiteral("\tlvl 1") + ps + f1,
                 QStringLiteral("}"),
                 QStringLiteral("autoSwitch_default_rightHand x"),
                 QStringLiteral("######## Autostorage/autosell ########"),
                 QStringLiteral("##### X #####"),
                 QStringLiteral("buyAuto X") + ls + QStringLiteral(" {"),
                 QStringLiteral("\tnpc prontera 73 134"),
                 QStringLiteral("\tstandpoint ") + f0,
                 QStringLiteral("\tdistance 5"),
                 QStringLiteral("\tminAmount 2"),
                 QStringLiteral("\tmaxAmount 3"),
                 QStringLiteral("}"),
                 QStringLiteral("sellAuto 1"),
                 QStringLiteral("storageAuto 1"),
                 QStringLiteral("##### Y #####"),
                 QStringLiteral("getAuto Y") + f1 + ps + QStringLiteral(" {"),
                 QStringLiteral("\tminAmount 2"),
                 QStringLiteral("\tmaxAmount 3"),
                 QStringLiteral("\tpassive"),
                 QStringLiteral("}"),
                 QStringLiteral("######## Follow ########")});
}

QByteArray fixture(const QString& name) {
    // The fixture folder comes from the environment. A missing file gives empty bytes, which the
    // QVERIFY(!document.isEmpty()) in the test reports.
    return readBytes(qEnvironmentVariable("LUMSET_FIXTURE_DIR") + QLatin1Char('/') + name);
}

// The file's non-empty lines in sorted order: what a save may not lose.
QStringList nonEmptyLines(const QByteArray& bytes) {
    // Dropping empty parts and sorting lets a save move blocks and add or remove blank lines, but
    // not lose or alter any line with text in it.
    QStringList lines = QString::fromUtf8(bytes).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    lines.sort();
    return lines;
}

} // namespace

// Each test runs the real window in a Session over a BotFolder. It then checks that a hostile file
// ends the action with the expected box, while the window and the folder stay as they were.
class TestRobustWindow : public QObject {
    Q_OBJECT

private slots:
    void serverTableFailureKeepsStartUp_data();
    void serverTableFailureKeepsStartUp();
    void unreadableConfigChangesNothing_data();
    void unreadableConfigChangesNothing();
    void hugeValuesAreQuotedShortly_data();
    void hugeValuesAreQuotedShortly();
    void widgetCharactersSurviveLoadAndSave_data();
    void widgetCharactersSurviveLoadAndSave();
};

// One row for each kind makeHostile can create, all put where servers.txt belongs.
void TestRobustWindow::serverTableFailureKeepsStartUp_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing") << "missing";
    QTest::newRow("folder") << "folder";
    QTest::newRow("FIFO nobody writes to") << "fifo";
    QTest::newRow("link to /dev/zero") << "zero";
    QTest::newRow("link to itself") << "loop";
    QTest::newRow("over 64 MB") << "huge";
}

void TestRobustWindow::serverTableFailureKeepsStartUp() {
    QFETCH(QString, kind);
    const BotFolder bot(false);
    QVERIFY(makeHostile(bot.path(QStringLiteral("tables/servers.txt")), kind));

    // The guard lives to the end of the function, so it also covers the Session constructor, which
    // is where start-up reads the server table.
    const HangGuard guard("start-up with servers.txt as " + kind.toStdString(), 60s);
    Session session(bot);
    // Exactly one box, the window still shown, and a master server list left empty because no
    // table was loaded.
    QCOMPARE(session.answers.boxes.size(), 1);
    QCOMPARE(session.answers.boxes[0].title, QStringLiteral("LUMSET"));
    QCOMPARE(session.answers.boxes[0].text, kServersMessage);
    QVERIFY(session.window->isVisible());
    QCOMPARE(session.get<QComboBox>("CBMasterServ")->count(), 0);
}

void TestRobustWindow::unreadableConfigChangesNothing_data() {
    QTest::addColumn<QString>("command"); // N2 loads the file; N1230, N1231 use config.txt
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");

    const QString fifo = QStringLiteral("Это не обычный файл, а именованный канал FIFO.");
    const QString device = QStringLiteral("Это не обычный файл, а устройство.");
    const QString huge = QStringLiteral(
        "Файл занимает 64.0 МБ (67108865 байт), а редактор читает файлы не больше 64 МБ.");
    // Three commands times three kinds gives nine rows. The folder, loop and missing kinds are
    // only used by the start-up test.
    for (const QString command : {"N2", "N1230", "N1231"}) {
        const QByteArray name = command.toLatin1();
        QTest::addRow("%s: FIFO", name.constData()) << command << "fifo" << fifo;
        QTest::addRow("%s: link to /dev/zero", name.constData()) << command << "zero" << device;
        QTest::addRow("%s: over 64 MB", name.constData()) << command << "huge" << huge;
    }
}

void TestRobustWindow::unreadableConfigChangesNothing() {
    QFETCH(QString, command);
    QFETCH(QString, kind);
    QFETCH(QString, reason);

    const BotFolder bot;
    const QString good = bot.path(QStringLiteral("control/good.txt"));
    QVERIFY(
        writeBytes(good, crlf({QStringLiteral("lockMap geffen"), QStringLiteral("attackAuto 2")})));
    // Only N2 is given a path through the file dialog; the two config commands act on the bot's
    // configuration file itself.
    const QString hostile = command == QLatin1String("N2")
                                ? bot.path(QStringLiteral("control/other.txt"))
                                : bot.configPath();
    QVERIFY(makeHostile(hostile, kind));

    Session session(bot);
    // A good file is loaded and EMap is changed first, so the window holds a state that differs
    // from the disk. Any reload or save triggered by the hostile file would then show up in the
    // window state or in the snapshot.
    session.load(good);
    QVERIFY(session.answers.boxes.isEmpty());
    QVERIFY(applyEdits(session.window, {QStringLiteral("EMap=payon")}));
    const QStringList stateBefore = windowState(session.window);
    const QStringList filesBefore = snapshot(bot.root());

    {
        // Scoped to this block, so the 30 seconds cover only the command itself.
        const HangGuard guard(command.toStdString() + " of " + kind.toStdString(), 30s);
        if (command == QLatin1String("N2"))
            session.answers.acceptFile(hostile);
        session.get<QAction>(command.toLatin1().constData())->trigger();
    }

    // The expected text is the path in native form, quoted, followed by the reason for that kind.
    // The huge row's 67108865 is one byte over a limit of 67108864.
    const QString message =
        QStringLiteral("Cannot open file \"%1\". ").arg(QDir::toNativeSeparators(hostile)) + reason;
    QVERIFY(checkStoppedWithBox(session.answers.boxes, QStringLiteral("LUMSET"), message,
                                stateBefore, windowState(session.window), filesBefore,
                                snapshot(bot.root())));
}

void TestRobustWindow::hugeValuesAreQuotedShortly_data() {
    QTest::addColumn<QStringList>("lines"); // control/config.txt
    QTest::addColumn<QString>("memoLine");  // typed into the skill memo before saving
    QTest::addColumn<bool>("saved");        // else the save stops with a box

    // 10 MiB of '7' followed by an 'x', so the value is neither a number nor an item of any list:
    // 10485761 characters in all.
    const QString huge = QString(10 * 1024 * 1024, QLatin1Char('7')) + QLatin1Char('x');
    QTest::newRow("value kept and written back")
        << QStringList{QStringLiteral("lockMap x"), QStringLiteral("attackAuto ") + huge}
        << QString() << true;
    // The block opens in the file but its closing brace is missing, so the save must stop with a
    // box that quotes the opening line.
    QTest::newRow("block line in the file without its end")
        << QStringList{QStringLiteral("######## Block options ########"), QString(), QString(),
                       QStringLiteral("attackSkillSlot ") + huge + QStringLiteral(" {"),
                       QStringLiteral("\tlvl 1")}
        << QString() << false;
    // Only the first MiB of the value goes into the memo, followed by " {" with no closing line.
    QTest::newRow("memo block without its end")
        << QStringList{QStringLiteral("######## Block options ########"), QString(), QString(),
                       QStringLiteral("autoSwitch_default_rightHand x")}
        << QStringLiteral("attackSkillSlot ") + huge.left(1024 * 1024) + QStringLiteral(" {")
        << false;
}

void TestRobustWindow::hugeValuesAreQuotedShortly() {
    // A value or line of megabytes: the window and its messages show a few
    // hundred characters of it at most, and a save writes it back whole.
    QFETCH(QStringList, lines);
    QFETCH(QString, memoLine);
    QFETCH(bool, saved);

    const BotFolder bot;
    QVERIFY(bot.write(QStringLiteral("control/config.txt"), crlf(lines)));
    const QByteArray before = bot.read(QStringLiteral("control/config.txt"));
    Session session(bot);
    // N1230 loads config.txt. The memo is only typed into when loading gave no box, and N1231
    // saves only if no box has appeared so far.
    session.get<QAction>("N1230")->trigger();
    if (!memoLine.isEmpty()) {
        QVERIFY(session.answers.boxes.isEmpty());
        session.get<QPlainTextEdit>("MSkills")->setPlainText(memoLine);
    }
    if (session.answers.boxes.isEmpty())
        session.get<QAction>("N1231")->trigger();

    // No widget may carry a tool tip longer than 600 characters, however long the value it quotes.
    for (const QWidget* widget : session.window->findChildren<QWidget*>())
        QVERIFY2(widget->toolTip().size() <= 600,
                 qPrintable(widget->objectName() + QLatin1Char(' ') + widget->toolTip().left(100)));
    if (saved) {
        QVERIFY(session.answers.boxes.isEmpty());
        // With no box, the 10 MiB value must come back byte for byte.
        QCOMPARE(bot.read(QStringLiteral("control/config.txt")), before);
        return;
    }
    QCOMPARE(session.answers.boxes.size(), 1);
    const QString text = session.answers.boxes[0].text;
    // The box stays under 800 characters, yet still quotes the start of the line and marks the cut
    // with an ellipsis.
    QVERIFY2(text.size() < 800, qPrintable(text.left(800)));
    QVERIFY2(text.contains(QStringLiteral("attackSkillSlot 7777")), qPrintable(text));
    QVERIFY(text.contains(QChar(0x2026)));
    // A stopped save leaves the file exactly as it was.
    QCOMPARE(bot.read(QStringLiteral("control/config.txt")), before);
}

void TestRobustWindow::widgetCharactersSurviveLoadAndSave_data() {
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<bool>("throughConfig"); // the config.txt commands, else load and save

    // Four rows: the fixture and the built document, each through the config commands and through
    // Load and N3.
    for (const bool config : {false, true}) {
        const char* how = config ? "config.txt" : "file";
        QTest::addRow("u2028.txt, %s", how) << fixture(QStringLiteral("u2028.txt")) << config;
        QTest::addRow("all four in every memo, %s", how) << widgetCharactersDocument() << config;
    }
}

void TestRobustWindow::widgetCharactersSurviveLoadAndSave() {
    QFETCH(QByteArray, document);
    QFETCH(bool, throughConfig);
    QVERIFY(!document.isEmpty());

    const BotFolder bot;
    QVERIFY(bot.write(QStringLiteral("control/config.txt"), document));
    Session session(bot);
    if (throughConfig)
        session.get<QAction>("N1230")->trigger();
    else
        session.load(bot.configPath());
    QVERIFY(session.answers.boxes.isEmpty());

    // The first save may move blocks into their areas; it keeps every line
    // with every character, and a second load and save gives its bytes again.
    session.get<QAction>(throughConfig ? "N1231" : "N3")->trigger();
    QVERIFY(session.answers.boxes.isEmpty());
    const QByteArray saved = bot.read(QStringLiteral("control/config.txt"));
    // Only the first save may reorder lines, so it is compared as sorted non-empty lines. The
    // second round must then reproduce its bytes exactly.
    QCOMPARE(nonEmptyLines(saved), nonEmptyLines(document));

    if (throughConfig)
        session.get<QAction>("N1230")->trigger();
    else
        session.load(bot.configPath());
    session.get<QAction>(throughConfig ? "N1231" : "N3")->trigger();
    QVERIFY(session.answers.boxes.isEmpty());
    QCOMPARE(bot.read(QStringLiteral("control/config.txt")), saved);
}

QTEST_MAIN(TestRobustWindow)
#include "test_robust_window.moc"
