// The file boundary under hostile conditions: what stands at a path may be a
// FIFO, a device, a huge file or a folder; a save may meet a read-only folder,
// a full disk or a link loop. Reads that could block run in a helper process
// with a time limit, so a regression fails instead of hanging the suite.

#include "support/core/hangguard.h"

#include "botfolder/serverlist.h"
#include "document/configdocument.h"
#include "document/configlines.h"
#include "document/fileio.h"
#include "document/lumseterror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using robusttest::HangGuard;
using namespace std::chrono_literals;

namespace {

// User and group id used as the unprivileged owner: the ownership rows chown the target to it, and
// when the suite runs as the superuser it is passed to the helper's --user option so a read-only
// folder can really refuse the save.
constexpr uid_t kNobody = 65534;

// Yields a marker instead of an empty array when the file cannot be opened, so comparing against
// expected bytes fails rather than matching an empty or missing file.
QByteArray readBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// True only if the file opened and every byte was written; a short write counts as failure, so a
// fixture that came out truncated stops the test at its QVERIFY.
bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// exitCode holds the helper's own code (the tests expect 0 on success and 3 on a refused read or
// save) or one of runChild's negative codes -2, -3 and -4, which never collide with those. output
// is the helper's standard output, trimmed.
struct ChildResult {
    int exitCode = -1;
    QString output;
};

// Runs the helper with a time limit; a helper still running then is killed
// and the test fails.
ChildResult runChild(const QStringList& args) {
    // The FAULT_CHILD macro gives the helper program's path; each call starts a fresh process, so
    // limits set through its options apply only to that run.
    QProcess child;
    child.start(QStringLiteral(FAULT_CHILD), args);
    // Ten seconds to start; a helper that never starts yields -2, and the test's exit-code
    // comparison then fails with that text.
    if (!child.waitForStarted(10000))
        return {-2, QStringLiteral("helper did not start")};
    // Fifteen seconds to finish. On timeout the child is killed and then waited for, so it is
    // reaped before the QProcess is destroyed; the HUNG text carries the arguments so the failing
    // case shows in the comparison output.
    if (!child.waitForFinished(15000)) {
        child.kill();
        child.waitForFinished();
        return {-3, QStringLiteral("HUNG: ") + args.join(QLatin1Char(' '))};
    }
    // A helper ended by a signal has no meaningful exit code, so it is reported as -4 instead of
    // whatever exitCode() would return.
    if (child.exitStatus() != QProcess::NormalExit)
        return {-4, QStringLiteral("helper crashed")};
    // Trimming drops the helper's trailing newline, so the tests can compare the output with a
    // message built without one.
    return {child.exitCode(), QString::fromUtf8(child.readAllStandardOutput()).trimmed()};
}

// The fixed head of a refused-read message; tests append the expected reason. Native separators
// match how the message quotes the path.
QString openHead(const QString& path) {
    return QStringLiteral("Cannot open file \"%1\". ").arg(QDir::toNativeSeparators(path));
}

// The head of a refused-save message, which saveFaultKeepsOldFile expects at the start of the
// helper's output.
QString createHead(const QString& path) {
    return QStringLiteral("Cannot create file \"%1\". ").arg(QDir::toNativeSeparators(path));
}

// Every name in the folder, so a temporary file left behind shows.
QStringList entries(const QString& folder) {
    // Hidden and System are included so a dot-named or special leftover also appears; . and .. are
    // excluded so an untouched folder compares equal before and after.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

} // namespace

class TestRobustFiles : public QObject {
    Q_OBJECT

private slots:
    void init();
    void readRefusesWhatIsNoFile_data();
    void readRefusesWhatIsNoFile();
    void readAtTheLimit();
    void serverTableOutOfMemory();
    void saveFaultKeepsOldFile_data();
    void saveFaultKeepsOldFile();
    void saveKeepsModeAndOwner_data();
    void saveKeepsModeAndOwner();
    void stampSeesEveryRewrite_data();
    void stampSeesEveryRewrite();
    void messagesQuoteLittle_data();
    void messagesQuoteLittle();

private:
    QString path(const QString& name) const { return m_dir->filePath(name); }
    // Replaced in init() before each test row; replacing it destroys the previous QTemporaryDir,
    // which removes that folder and its contents.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Qt Test calls this before every test function run, once per data row, so each row starts in an
// empty temporary folder with fixed permissions.
void TestRobustFiles::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Traversable by the unprivileged user some saves run as.
    QVERIFY(QFile::setPermissions(
        m_dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                           QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup));
}

// ---------------------------------------------------------------------------
// Reads

void TestRobustFiles::readRefusesWhatIsNoFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason"); // the end of the message

    // A FIFO with no writer blocks an open for reading, which is why the first read of each kind
    // runs in the helper under a time limit.
    QTest::newRow("FIFO nobody writes to") << "fifo"
                                           << "Это не обычный файл, а именованный канал FIFO";
    QTest::newRow("link to /dev/zero") << "zero"
                                       << "Это не обычный файл, а устройство";
    QTest::newRow("folder") << "folder"
                            << "Это папка, а не файл";
    // 67108865 is 64 * 1024 * 1024 + 1, one byte past fileio::kMaxFileBytes, which readAtTheLimit
    // shows is still accepted; the message gives the size both rounded to one decimal and in exact
    // bytes.
    QTest::newRow("one byte over 64 MB")
        << "huge"
        << "Файл занимает 64.0 МБ (67108865 байт), а редактор читает файлы не больше 64 МБ";
}

void TestRobustFiles::readRefusesWhatIsNoFile() {
    QFETCH(QString, kind);
    QFETCH(QString, reason);

    const QString target = path(QStringLiteral("servers.txt"));
    // Every kind is created at the same name, servers.txt, so the same path is used for the child
    // read, ConfigDocument::fromFile and readServerTable.
    if (kind == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(target).constData(), 0644), 0);
    } else if (kind == QLatin1String("zero")) {
        // The link target has no end, so a read that followed it without checking the file type
        // would never stop.
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), target));
    } else if (kind == QLatin1String("folder")) {
        // A folder standing where the file name is expected.
        QVERIFY(QDir().mkpath(target));
    } else {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(fileio::kMaxFileBytes + 1)); // sparse: costs no disk
    }

    // The helper's read mode prints either the error message or, as readAtTheLimit shows, the
    // number of bytes read; exit code 3 marks the refusal.
    const ChildResult child = runChild({QStringLiteral("read"), target});
    QCOMPARE(child.output, openHead(target) + reason);
    QCOMPARE(child.exitCode, 3);

    // In this process too, now that the read is known not to block: the
    // document keeps its lines, and the server table raises only the
    // project's own error, which start-up answers with its message.
    const HangGuard guard("read of " + kind.toStdString(), 20s);
    // The document starts with a known line; the assignment runs only if fromFile returns, so a
    // throw must leave these lines in place.
    ConfigLines doc(QStringList{QStringLiteral("kept")});
    // fromFile has to raise the project's LumsetError for every kind, not any other exception
    // type.
    QVERIFY_THROWS_EXCEPTION(LumsetError, doc = ConfigDocument::fromFile(target).lines());
    QCOMPARE(doc.lines(), QStringList{QStringLiteral("kept")});
    // The server table reader has to refuse the same paths with the same error type.
    QVERIFY_THROWS_EXCEPTION(LumsetError, readServerTable(target));
}

// The exact limit is allowed: a sparse file of kMaxFileBytes bytes is read whole, and the helper
// prints that byte count with exit code 0.
void TestRobustFiles::readAtTheLimit() {
    const QString target = path(QStringLiteral("big.txt"));
    QFile file(target);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.resize(fileio::kMaxFileBytes));
    file.close();
    const ChildResult child = runChild({QStringLiteral("read"), target});
    QCOMPARE(child.output, QString::number(fileio::kMaxFileBytes));
    QCOMPARE(child.exitCode, 0);
}

// Runs the server table reader in the helper twice, once without and once with an address space
// limit, on the same file just under the read size limit.
void TestRobustFiles::serverTableOutOfMemory() {
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("the address sanitizer cannot run under an address space limit");
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    QSKIP("the address sanitizer cannot run under an address space limit");
#endif
#endif
    // A table under the size limit that still does not fit in the memory
    // left: the project's error, which start-up answers with its message,
    // not an exception that ends the program.
    const QString target = path(QStringLiteral("servers.txt"));
    // Each section is a complete server entry, so the repeated table is well formed throughout and
    // only its size matters.
    const QByteArray section("[Chaos]\r\nip 203.0.113.10 port 6900 version 22 charset UTF-8\r\n");
    QByteArray table;
    table.reserve(60 * 1024 * 1024);
    // Only whole sections are appended and the total never passes 60 MiB, which keeps the table
    // under the 64 MiB read limit so the size check cannot be what refuses it.
    while (table.size() + section.size() <= 60 * 1024 * 1024)
        table += section;
    QVERIFY(writeBytes(target, table));
    table.clear();

    // Without a limit the helper reads and parses the whole table and exits 0, so the later
    // failure comes from memory alone.
    const ChildResult roomy = runChild({QStringLiteral("servers"), target});
    QCOMPARE(roomy.exitCode, 0);
    // The --memory option gives the helper 150 MiB of address space, enough to start but not to
    // hold the parsed 60 MiB table.
    const ChildResult tight =
        runChild({QStringLiteral("servers"), target, QStringLiteral("--memory"),
                  QString::number(150 * 1024 * 1024)});
    // The expected tail reports lack of memory behind the usual open head, and the exit code is
    // the ordinary refusal code 3, not a crash code.
    QCOMPARE(tight.output, openHead(target) + QStringLiteral("Не хватило памяти"));
    QCOMPARE(tight.exitCode, 3);
}

// ---------------------------------------------------------------------------
// Saves that cannot happen leave the old file byte for byte

void TestRobustFiles::saveFaultKeepsOldFile_data() {
    QTest::addColumn<QString>("fault");
    // An empty reason means any message text after the create head is accepted, since
    // QString::contains on an empty string is always true.
    QTest::addColumn<QString>("reason"); // part of the message; empty: any

    QTest::newRow("read-only folder") << "readonly"
                                      << "";
    // The helper gets a 1000-byte file size limit through --fsize, while new.bin holds 8000 bytes,
    // so writing the new content has to fail.
    QTest::newRow("disk full (file size limit)") << "fsize"
                                                 << "Файл больше, чем позволяет система";
    QTest::newRow("target is a FIFO") << "fifo"
                                      << "Это не обычный файл, а именованный канал FIFO";
    QTest::newRow("link to a FIFO") << "fifolink"
                                    << "Это не обычный файл, а именованный канал FIFO";
    // The target links to a, a links to b, and b links back to a, so resolving the path never
    // reaches a file.
    QTest::newRow("symbolic link loop") << "loop"
                                        << "ссылка по кругу";
}

void TestRobustFiles::saveFaultKeepsOldFile() {
    QFETCH(QString, fault);
    QFETCH(QString, reason);

    const QString folder = path(QStringLiteral("control"));
    QVERIFY(QDir().mkpath(folder));
    const QString target = folder + QStringLiteral("/config.txt");
    // The new content is handed to the helper as a file path; 8000 bytes is larger than the fsize
    // row's limit.
    const QString newBytes = path(QStringLiteral("new.bin"));
    QVERIFY(writeBytes(newBytes, QByteArray(8000, 'n')));
    const QByteArray old("lockMap prontera\r\nattackAuto 2\r\n");
    QStringList options;

    // Both rows start from a real file holding the old bytes, which the checks further down
    // require to be unchanged.
    if (fault == QLatin1String("readonly") || fault == QLatin1String("fsize")) {
        QVERIFY(writeBytes(target, old));
        // Writable by anyone: only the folder (or the disk) may refuse.
        QVERIFY(QFile::setPermissions(target, QFileDevice::Permissions(0x6666)));
        if (fault == QLatin1String("fsize")) {
            options << QStringLiteral("--fsize") << QStringLiteral("1000");
        } else {
            // The folder loses write permission, so a new file, including any temporary file the
            // save would create beside the target, cannot be made in it.
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner |
                                                      QFile::ReadOther | QFile::ExeOther));
            // The superuser writes anywhere; the save then runs as nobody.
            if (::geteuid() == 0)
                options << QStringLiteral("--user") << QString::number(kNobody);
        }
    } else if (fault == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(target + QStringLiteral("/kept")));
    } else if (fault == QLatin1String("fifo") || fault == QLatin1String("fifolink")) {
        // The FIFO is made under another name and then either renamed onto the target or linked to
        // from it; after the rename no pipe entry remains, after the link both names do.
        const QString fifo = folder + QStringLiteral("/pipe");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
        QVERIFY(fault == QLatin1String("fifolink") ? QFile::link(fifo, target)
                                                   : QFile::rename(fifo, target));
    } else {
        QVERIFY(QFile::link(folder + QStringLiteral("/b"), folder + QStringLiteral("/a")));
        QVERIFY(QFile::link(folder + QStringLiteral("/a"), folder + QStringLiteral("/b")));
        QVERIFY(QFile::link(folder + QStringLiteral("/a"), target));
    }
    // Taken after the fault is set up, so any extra entry after the save points at the save
    // itself.
    const QStringList before = entries(folder);

    const ChildResult child =
        runChild(QStringList{QStringLiteral("save"), target, newBytes} + options);
    // Write permission comes back before any check, so a failing QVERIFY, which returns at once,
    // cannot leave a folder the temporary directory cleanup is unable to empty.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // The output is also the failure message, so a wrong refusal shows its text.
    QVERIFY2(child.output.startsWith(createHead(target)), qPrintable(child.output));
    QVERIFY2(child.output.contains(reason), qPrintable(child.output));
    QCOMPARE(child.exitCode, 3);
    QCOMPARE(entries(folder), before); // no temporary file left behind
    // The read-only and size-limit rows must keep the old bytes; for links, resolving the target
    // must still reach an existing non-regular file, so the FIFO was not replaced. A loop has no
    // canonical path, so it gets no such check.
    if (fault == QLatin1String("readonly") || fault == QLatin1String("fsize"))
        QCOMPARE(readBytes(target), old);
    else if (fault == QLatin1String("folder"))
        QCOMPARE(entries(target), QStringList{QStringLiteral("kept")});
    else if (fault != QLatin1String("loop"))
        QVERIFY(QFileInfo(QFileInfo(target).canonicalFilePath()).exists() &&
                !QFileInfo(QFileInfo(target).canonicalFilePath()).isFile());
}

// ---------------------------------------------------------------------------
// Ownership

void TestRobustFiles::saveKeepsModeAndOwner_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("otherOwner"); // owned by nobody (only the superuser can)
    QTest::addColumn<bool>("throughLink");

    QTest::newRow("0600") << 0600 << false << false;
    QTest::newRow("0640") << 0640 << false << false;
    QTest::newRow("0664 through a link") << 0664 << false << true;
    // These rows chown the file to kNobody, which only the superuser can do; otherwise they are
    // skipped.
    QTest::newRow("owned by the bot's user, 0644") << 0644 << true << false;
    QTest::newRow("owned by the bot's user, 0600, through a link") << 0600 << true << true;
}

// Saves through fileio::writeFileAtomically in this process and checks on the real file that
// content, permission bits, owner and group carry over while the inode changes.
void TestRobustFiles::saveKeepsModeAndOwner() {
    QFETCH(int, mode);
    QFETCH(bool, otherOwner);
    QFETCH(bool, throughLink);
    if (otherOwner && ::geteuid() != 0)
        QSKIP("only the superuser saves a file owned by another user");

    const QString target = path(QStringLiteral("config.txt"));
    QVERIFY(writeBytes(target, "old\r\n"));
    const QByteArray native = QFile::encodeName(target);
    if (otherOwner)
        QCOMPARE(::chown(native.constData(), kNobody, kNobody), 0);
    // chmod runs after chown, so the mode checked afterwards is exactly the row's mode.
    QCOMPARE(::chmod(native.constData(), mode_t(mode)), 0);
    // Taken on the real file, never on the link, so owner and group are compared on the file the
    // save has to replace.
    struct stat before {};
    QCOMPARE(::stat(native.constData(), &before), 0);

    QString savePath = target;
    // link.txt points at config.txt, and the save is given the link's path.
    if (throughLink) {
        savePath = path(QStringLiteral("link.txt"));
        QVERIFY(QFile::link(target, savePath));
    }
    fileio::writeFileAtomically(savePath, "new\r\n");

    struct stat after {};
    // The stat is on the real path: if the save replaced the link instead of its target, the
    // target would keep old bytes and the read below would fail.
    QCOMPARE(::stat(native.constData(), &after), 0);
    QCOMPARE(readBytes(target), QByteArray("new\r\n"));
    // 07777 keeps the permission, setuid, setgid and sticky bits and drops the file type bits
    // st_mode also holds.
    QCOMPARE(int(after.st_mode & 07777), mode);
    QCOMPARE(after.st_uid, before.st_uid);
    QCOMPARE(after.st_gid, before.st_gid);
    QVERIFY(after.st_ino != before.st_ino); // replaced, not written in place
    // The link itself must survive as a link instead of being turned into a regular file.
    if (throughLink)
        QVERIFY(QFileInfo(savePath).isSymLink());
}

// ---------------------------------------------------------------------------
// Stamps: what "changed on disk since this program read or wrote it" rests on

void TestRobustFiles::stampSeesEveryRewrite_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("changed");

    QTest::newRow("nothing") << "none" << false;
    QTest::newRow("same bytes, new time") << "touch" << true;
    // attackAuto 1 and attackAuto 2 lines are both 14 bytes, and the times are put back
    // afterwards, so size and times alike match the stamp taken before.
    QTest::newRow("other bytes, same size and time") << "same-size" << true;
    // attackAuto 22 makes the file 15 bytes, one longer than before.
    QTest::newRow("longer") << "longer" << true;
    QTest::newRow("deleted") << "delete" << true;
}

void TestRobustFiles::stampSeesEveryRewrite() {
    QFETCH(QString, change);
    QFETCH(bool, changed);

    // Stamps come from two places, the save that wrote the file and the read that loaded it, and
    // each must match currentStamp right away and react to the same changes.
    for (const bool fromSave : {false, true}) {
        const QString target = path(QStringLiteral("stamped.txt"));
        // Clears the file the previous pass left, so the first pass starts without one and the
        // second makes a new one.
        QFile::remove(target);
        fileio::FileStamp stamp;
        if (fromSave) {
            fileio::writeFileAtomically(target, "attackAuto 1\r\n", &stamp);
        } else {
            QVERIFY(writeBytes(target, "attackAuto 1\r\n"));
            fileio::readFileBytes(target, &stamp);
        }
        // Right after a read or a save the stored stamp must equal the file's current one, or
        // every check below would report a change that never happened.
        QCOMPARE(fileio::currentStamp(target), stamp);

        // Times are set to the nanosecond, so only the change named moves.
        const QByteArray native = QFile::encodeName(target);
        struct stat st {};
        QCOMPARE(::stat(native.constData(), &st), 0);
        // Access and modification times taken before any change; writing them back afterwards
        // undoes the time effect of the edits.
        struct timespec times[2] = {st.st_atim, st.st_mtim};
        // The touch row moves only the modification time, five seconds back, with the bytes left
        // alone.
        if (change == QLatin1String("touch"))
            times[1].tv_sec -= 5;
        if (change == QLatin1String("same-size") || change == QLatin1String("longer")) {
            // ReadWrite does not truncate, so the write overwrites from offset 0: all 14 bytes for
            // the same-size row, and one byte more for the longer one.
            QFile file(target);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.write(change == QLatin1String("longer") ? "attackAuto 22\r\n"
                                                                 : "attackAuto 2\r\n") > 0);
        }
        // Deleted files get no times set; the stamp must still differ from the stored one.
        if (change == QLatin1String("delete"))
            QVERIFY(QFile::remove(target));
        else
            QCOMPARE(::utimensat(AT_FDCWD, native.constData(), times, 0), 0);
        QCOMPARE(fileio::currentStamp(target) != stamp, changed);
    }
}

// ---------------------------------------------------------------------------
// Messages

void TestRobustFiles::messagesQuoteLittle_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("start"); // what the message must begin with
    QTest::addColumn<QString>("end");   // and end with
    QTest::addColumn<int>("limit");     // its greatest length

    // Ten MiB of one digit, so any message quoting it whole would be far past every limit checked.
    const QString value10mb(10 * 1024 * 1024, QLatin1Char('7'));
    const QString longPath = QStringLiteral("/home/bot/") + QString(5000, QLatin1Char('d')) +
                             QStringLiteral("/config.txt");
    // A four-byte UTF-8 character, which takes a surrogate pair, two UTF-16 units, in a QString.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    // 400 such characters are 800 UTF-16 units, well over the 280 limit, so the message has to cut
    // the value, and the cut must fall between pairs.
    QString pairs;
    for (int i = 0; i < 400; ++i)
        pairs += emoji;

    // A value this short is quoted whole and the message stays under 40 characters.
    QTest::newRow("short value verbatim")
        << LumsetError::invalidInteger(QStringLiteral("12a")).message() << "'12a' is"
        << "'12a' is not a valid integer value" << 40;
    // The trailing x proves the message keeps the value's end as well as its start, with the
    // middle dropped.
    QTest::newRow("10 MB value")
        << LumsetError::invalidInteger(value10mb + QLatin1Char('x')).message() << "'7777777777"
        << "777x' is not a valid integer value" << 280;
    // The path is cut in its middle so its start and file name stay; the reason is passed in lower
    // case and appears with a capital first letter.
    QTest::newRow("long path keeps its file name")
        << LumsetError::cannotOpen(longPath, QStringLiteral("нет такого файла или папки")).message()
        << "Cannot open file \"/home/bot/ddd"
        << "d/config.txt\". Нет такого файла или папки" << 310;
    // A long reason is cut too: the head and quoted path come first, and the message still ends
    // with digits of the reason.
    QTest::newRow("long reason")
        << LumsetError::cannotCreate(QStringLiteral("/x"), value10mb).message()
        << "Cannot create file \"/x\". 777"
        << "777" << 280;
    QTest::newRow("surrogate pairs are not cut")
        << LumsetError::invalidInteger(pairs).message() << "'" + emoji
        << emoji + "' is not a valid integer value" << 280;
    // A message passed straight to the constructor is bounded by kMaxMessage itself.
    QTest::newRow("a whole message") << LumsetError(value10mb).message() << "777"
                                     << "777" << int(LumsetError::kMaxMessage);
}

void TestRobustFiles::messagesQuoteLittle() {
    QFETCH(QString, message);
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(int, limit);

    // Only the first or last 80 characters are printed on failure, since a full message could be
    // megabytes long.
    QVERIFY2(message.startsWith(start), qPrintable(message.left(80)));
    QVERIFY2(message.endsWith(end), qPrintable(message.right(80)));
    QVERIFY2(message.size() <= limit, qPrintable(QString::number(message.size())));
    // Every message over 100 characters must contain U+2026, the ellipsis character, at the cut;
    // the 40-character row is short enough to need none.
    if (message.size() > 100)
        QVERIFY(message.contains(QChar(0x2026)));
    // A cut between the two halves of a surrogate pair would leave a lone surrogate, which
    // isValidUtf16 rejects.
    QVERIFY(message.isValidUtf16());
    // The error box text may add at most one character to the message, so the length bound holds
    // for what is shown too.
    QVERIFY(errorBoxText(message).size() <= message.size() + 1);
}

QTEST_GUILESS_MAIN(TestRobustFiles)
#include "test_robust_files.moc"
