#include "document/fileio.h"

#include "document/lumseterror.h"

#include <QFile>
#include <QFileInfo>
#include <QHashFunctions>
#include <QSaveFile>
#include <QtEndian>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// A symbolic link is saved through: the file it points to gets the new text
// and the link stays a link.
QString resolveSymLinks(const QString& path) {
    QString current = QFileInfo(path).absoluteFilePath();
    for (int hop = 0; hop < 40; ++hop) {
        const QFileInfo info(current);
        if (!info.isSymLink())
            return current;
        current = info.symLinkTarget();
    }
    return current;
}

QByteArray digestOf(const QByteArray& bytes) {
    // Size and time already differ for nearly every rewrite; the digest only
    // has to catch a rewrite of equal length within the same clock tick, so a
    // fast 64-bit hash with a fixed seed serves.
    QByteArray out(8, '\0');
    qToLittleEndian<quint64>(qHash(QByteArrayView(bytes), 0x4c756d736574ULL), out.data());
    return out;
}

QString tooLarge(qint64 size, qint64 limit) {
    return QStringLiteral("The file is %1 MB (%2 bytes); the editor reads files of up to %3 MB")
        .arg(double(size) / (1024.0 * 1024.0), 0, 'f', 1)
        .arg(size)
        .arg(double(limit) / (1024.0 * 1024.0), 0, 'f', 0);
}

#ifdef Q_OS_UNIX

QString systemReason(int error) {
    return qt_error_string(error);
}

qint64 modifiedNsOf(const struct stat& st) {
    return qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

QString kindOf(mode_t mode) {
    if (S_ISFIFO(mode))
        return QStringLiteral("a FIFO");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("a device");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    return QStringLiteral("a special file");
}

// Why a file of this mode cannot be read or replaced; empty for a regular file.
QString notRegularReason(mode_t mode) {
    if (S_ISREG(mode))
        return {};
    if (S_ISDIR(mode))
        return QStringLiteral("Is a directory");
    return QStringLiteral("Not a regular file: it is %1").arg(kindOf(mode));
}

class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

// Reads at most `limit` + 1 bytes, so a file that grew past the limit while
// it was read is still caught.
QByteArray readAll(int fd, qint64 expected, qint64 limit, const QString& shown) {
    QByteArray bytes;
    bytes.resize(qMin(expected, limit) + 1);
    qint64 have = 0;
    for (;;) {
        if (have == bytes.size()) {
            if (have > limit)
                break;
            bytes.resize(qMin<qint64>(have * 2 + 4096, limit + 1));
        }
        const ssize_t got = ::read(fd, bytes.data() + have, size_t(bytes.size() - have));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw LumsetError::cannotOpen(shown, systemReason(errno));
        if (got == 0)
            break;
        have += got;
    }
    if (have > limit)
        throw LumsetError::cannotOpen(shown, tooLarge(have, limit));
    bytes.truncate(have);
    return bytes;
}

// The replacement gets the old file's owner and group (when the system lets
// this process give them) and then its mode: a change of owner clears the
// set-id bits, so the mode comes last.
void keepOwnership(int fd, const struct stat& old) {
    if (::fchown(fd, old.st_uid, old.st_gid) != 0)
        (void)::fchown(fd, uid_t(-1), old.st_gid);
    (void)::fchmod(fd, old.st_mode & 07777);
}

#endif

// Writes all of `bytes` into the open save file; the system's reason when the
// disk refuses some of them, empty when all were written.
QString writeAll(QSaveFile& file, const QByteArray& bytes) {
#ifdef Q_OS_UNIX
    const int fd = file.handle();
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (put < 0 && errno == EINTR)
            continue;
        if (put < 0)
            return systemReason(errno);
        if (put == 0)
            return systemReason(ENOSPC);
        done += put;
    }
    return {};
#else
    if (file.write(bytes) != bytes.size() || !file.flush())
        return file.errorString();
    return {};
#endif
}

} // namespace

#ifdef Q_OS_UNIX

QByteArray fileio::readFileBytes(const QString& path, FileStamp* stamp, qint64 maxBytes) {
    const QString shown = QFileInfo(path).absoluteFilePath();
    // Without O_NONBLOCK, opening a FIFO waits for a writer that may never come.
    const Descriptor fd(
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0)
        throw LumsetError::cannotOpen(shown, systemReason(errno));
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0)
        throw LumsetError::cannotOpen(shown, systemReason(errno));
    const QString notRegular = notRegularReason(st.st_mode);
    if (!notRegular.isEmpty())
        throw LumsetError::cannotOpen(shown, notRegular);
    if (st.st_size > maxBytes)
        throw LumsetError::cannotOpen(shown, tooLarge(st.st_size, maxBytes));
    QByteArray bytes = readAll(fd.get(), st.st_size, maxBytes, shown);
    if (stamp)
        *stamp = {FileStamp::Read, bytes.size(), modifiedNsOf(st), digestOf(bytes)};
    return bytes;
}

#else

QByteArray fileio::readFileBytes(const QString& path, FileStamp* stamp, qint64 maxBytes) {
    QFile file(path);
    const QFileInfo info(path);
    const QString shown = info.absoluteFilePath();
    if (info.isDir())
        throw LumsetError::cannotOpen(shown, QStringLiteral("Is a directory"));
    if (info.exists() && !info.isFile())
        throw LumsetError::cannotOpen(shown, QStringLiteral("Not a regular file"));
    if (info.size() > maxBytes)
        throw LumsetError::cannotOpen(shown, tooLarge(info.size(), maxBytes));
    if (!file.open(QIODevice::ReadOnly))
        throw LumsetError::cannotOpen(shown, file.errorString());
    QByteArray bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError)
        throw LumsetError::cannotOpen(shown, file.errorString());
    if (bytes.size() > maxBytes)
        throw LumsetError::cannotOpen(shown, tooLarge(bytes.size(), maxBytes));
    if (stamp)
        *stamp = {FileStamp::Read, bytes.size(), info.lastModified().toMSecsSinceEpoch() * 1000000,
                  digestOf(bytes)};
    return bytes;
}

#endif

fileio::FileStamp fileio::currentStamp(const QString& path) {
    FileStamp stamp;
    try {
        readFileBytes(path, &stamp);
    } catch (const LumsetError&) {
        FileStamp unread;
        const QFileInfo info(path);
        if (info.exists())
            unread.state = info.isFile() ? FileStamp::Unreadable : FileStamp::NotAFile;
        else if (info.isSymLink())
            unread.state = FileStamp::Unreadable;
        return unread;
    }
    return stamp;
}

void fileio::writeFileAtomically(const QString& path, const QByteArray& bytes, FileStamp* stamp) {
    const QString shownPath = QFileInfo(path).absoluteFilePath();
    const QString target = resolveSymLinks(path);
#ifdef Q_OS_UNIX
    const QByteArray nativeTarget = QFile::encodeName(target);
    struct stat old {};
    const bool replacing = ::lstat(nativeTarget.constData(), &old) == 0;
    if (replacing && S_ISLNK(old.st_mode))
        throw LumsetError::cannotCreate(shownPath, systemReason(ELOOP));
    if (replacing) {
        const QString notRegular = notRegularReason(old.st_mode);
        if (!notRegular.isEmpty())
            throw LumsetError::cannotCreate(shownPath, notRegular);
    }
#else
    if (QFileInfo(target).isDir())
        throw LumsetError::cannotCreate(shownPath, QStringLiteral("Is a directory"));
#endif
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly))
        throw LumsetError::cannotCreate(shownPath, file.errorString());
#ifdef Q_OS_UNIX
    if (replacing)
        keepOwnership(file.handle(), old);
#endif
    // Qt's own write only fills a buffer that commit() flushes, and a flush
    // that ends short (a full disk, a file size limit) is not reported there:
    // the truncated copy would be renamed over the old file. So the bytes go
    // to the descriptor here, and every short write is seen with its reason.
    const QString reason = writeAll(file, bytes);
    if (!reason.isEmpty()) {
        file.cancelWriting();
        throw LumsetError::cannotCreate(shownPath, reason);
    }
    if (!file.commit())
        throw LumsetError::cannotCreate(shownPath, file.errorString());
    if (!stamp)
        return;
#ifdef Q_OS_UNIX
    struct stat now {};
    const qint64 modified = ::stat(nativeTarget.constData(), &now) == 0 ? modifiedNsOf(now) : 0;
#else
    const qint64 modified = QFileInfo(target).lastModified().toMSecsSinceEpoch() * 1000000;
#endif
    *stamp = {FileStamp::Read, bytes.size(), modified, digestOf(bytes)};
}
