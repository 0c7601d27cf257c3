// The file boundary beyond bytes: a save keeps the file's ACL, extended
// attributes, mode and hard links; refuses to write what could not be read
// back; and takes file names as the system holds them, UTF-8 or not.

#include "document/fileio.h"
#include "support/core/corehelpers.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

struct stat statOf(const QByteArray& path) {
    struct stat st {};
    if (::stat(path.constData(), &st) != 0)
        st.st_ino = 0;
    return st;
}

QByteArray attribute(const QByteArray& path, const char* name) {
    QByteArray value(4096, '\0');
    const ssize_t size = ::getxattr(path.constData(), name, value.data(), size_t(value.size()));
    return size < 0 ? QByteArray("<none>") : value.left(size);
}

// Runs a tool of the acl or attr packages; false when it is missing or
// the file system refuses.
bool run(const QString& program, const QStringList& arguments) {
    if (QStandardPaths::findExecutable(program).isEmpty())
        return false;
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished() && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

} // namespace

class TestFileBoundary : public QObject {
    Q_OBJECT

private slots:
    // A file with an ACL entry, an extended attribute, mode 0640 and (in
    // one row) a second hard link: after a save all of them are as before,
    // and the link shows the new text.
    void saveKeepsAttributesAndLinks_data() {
        QTest::addColumn<bool>("hardLink");
        QTest::newRow("single link, replaced") << false;
        QTest::newRow("two hard links, written in place") << true;
    }
    void saveKeepsAttributesAndLinks() {
        QFETCH(bool, hardLink);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("config.txt"));
        const QByteArray native = QFile::encodeName(path);
        QVERIFY(testing::writeBytes(path, "lockMap prontera\r\n"));
        QVERIFY(::chmod(native.constData(), 0640) == 0);
        if (!run(QStringLiteral("setfacl"),
                 {QStringLiteral("-m"), QStringLiteral("u:12345:rw"), path}))
            QSKIP("setfacl is missing or the file system has no ACLs");
        if (!run(QStringLiteral("setfattr"), {QStringLiteral("-n"), QStringLiteral("user.lumset"),
                                              QStringLiteral("-v"), QStringLiteral("kept"), path}))
            QSKIP("setfattr is missing or the file system has no user attributes");
        // setfacl widened the group bits to the mask; the mode is put back.
        QVERIFY(::chmod(native.constData(), 0640) == 0);
        const QString link = dir.filePath(QStringLiteral("shared.txt"));
        if (hardLink)
            QVERIFY(::link(native.constData(), QFile::encodeName(link).constData()) == 0);
        const struct stat before = statOf(native);
        const QByteArray acl = attribute(native, "system.posix_acl_access");
        QVERIFY(acl != "<none>");

        fileio::writeFileAtomically(path, "lockMap geffen\r\n");

        const struct stat after = statOf(native);
        QCOMPARE(testing::readBytes(path), QByteArray("lockMap geffen\r\n"));
        QCOMPARE(after.st_mode & 07777, mode_t(0640));
        QCOMPARE(attribute(native, "system.posix_acl_access"), acl);
        QCOMPARE(attribute(native, "user.lumset"), QByteArray("kept"));
        QCOMPARE(after.st_nlink, before.st_nlink);
        QCOMPARE(after.st_ino == before.st_ino, hardLink);
        if (hardLink)
            QCOMPARE(testing::readBytes(link), QByteArray("lockMap geffen\r\n"));
        // No copy or temporary file is left beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), hardLink ? 2 : 1);
    }

    // A save whose bytes the next load would refuse writes nothing.
    void saveOverTheReadLimitWritesNothing() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("config.txt"));
        QVERIFY(testing::writeBytes(path, "old\r\n"));
        const QByteArray tooLarge(qsizetype(fileio::kMaxFileBytes + 1), 'x');
        const QString error =
            testing::errorOf([&] { fileio::writeFileAtomically(path, tooLarge); });
        QVERIFY2(error.contains(QString::number(fileio::kMaxFileBytes + 1)), qPrintable(error));
        QVERIFY2(error.contains(QString::number(fileio::kMaxFileBytes)), qPrintable(error));
        QCOMPARE(testing::readBytes(path), QByteArray("old\r\n"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }

    void namesRoundTrip_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("validUtf8");
        QTest::newRow("ASCII") << QByteArray("/tmp/config.txt") << true;
        QTest::newRow("Cyrillic UTF-8") << QByteArray("/tmp/\xd0\xbc\xd0\xbe\xd0\xb9.txt") << true;
        QTest::newRow("four-byte UTF-8") << QByteArray("/tmp/\xf0\x9f\x98\x80.txt") << true;
        QTest::newRow("Windows-1251") << QByteArray("/tmp/\xec\xee\xe9.txt") << false;
        QTest::newRow("overlong slash") << QByteArray("/tmp/\xc0\xaf.txt") << false;
        QTest::newRow("encoded surrogate") << QByteArray("/tmp/\xed\xb2\x80.txt") << false;
        QTest::newRow("cut sequence at the end") << QByteArray("/tmp/x\xe2\x82") << false;
        QTest::newRow("lone continuation bytes") << QByteArray("\x80\xbf\xff") << false;
    }
    void namesRoundTrip() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, validUtf8);
        const QString name = fileio::decodeName(bytes);
        QCOMPARE(fileio::encodeName(name), bytes);
        if (validUtf8)
            QCOMPARE(name, QString::fromUtf8(bytes));
    }

    // A file whose name is not UTF-8, in a folder whose name is not either,
    // is read, saved and saved through a link.
    void fileNamedInAnotherEncoding() {
        QTemporaryDir dir;
        const QByteArray folder = QFile::encodeName(dir.path()) + "/\xcf\xe0\xef\xea\xe0";
        QVERIFY(::mkdir(folder.constData(), 0755) == 0);
        const QByteArray file = folder + "/\xea\xee\xed\xf4\xe8\xe3.txt";
        const QString path = fileio::decodeName(file);
        fileio::writeFileAtomically(path, "lockMap a\r\n");
        QCOMPARE(fileio::readFileBytes(path), QByteArray("lockMap a\r\n"));
        const QByteArray link = QFile::encodeName(dir.path()) + "/link\xff.txt";
        QVERIFY(::symlink(file.constData(), link.constData()) == 0);
        fileio::writeFileAtomically(fileio::decodeName(link), "lockMap b\r\n");
        QCOMPARE(fileio::readFileBytes(path), QByteArray("lockMap b\r\n"));
        QCOMPARE(fileio::regularFileProblem(path), QString());
        QCOMPARE(fileio::folderProblem(fileio::decodeName(folder)), QString());
        QVERIFY(!fileio::folderProblem(path).isEmpty());
        QVERIFY(!fileio::regularFileProblem(fileio::decodeName(folder)).isEmpty());
        // Qt's own removal cannot name these files.
        QVERIFY(::unlink(link.constData()) == 0 && ::unlink(file.constData()) == 0 &&
                ::rmdir(folder.constData()) == 0);
    }
};

QTEST_GUILESS_MAIN(TestFileBoundary)
#include "test_fileboundary.moc"
