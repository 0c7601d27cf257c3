#include "document/fileio.h"

#include "document/fileioreasons.h"
#include "document/lumseterror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHashFunctions>
#include <QtEndian>

#ifdef Q_OS_UNIX
#include "document/fileio_posix.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QSaveFile>
#endif

namespace {

QByteArray digestOf(const QByteArray& bytes) {
    // Size and time already differ for nearly every rewrite; the digest only
    // has to catch a rewrite of equal length within the same clock tick, so a
    // fast 64-bit hash with a fixed seed serves.
    QByteArray out(8, '\0');
    qToLittleEndian<quint64>(qHash(QByteArrayView(bytes), 0x4c756d736574ULL), out.data());
    return out;
}

QString tooLarge(qint64 size, qint64 limit) {
    return QStringLiteral("Файл занимает %1 МБ (%2 байт), а редактор читает файлы не больше "
                          "%3 МБ")
        .arg(double(size) / (1024.0 * 1024.0), 0, 'f', 1)
        .arg(size)
        .arg(double(limit) / (1024.0 * 1024.0), 0, 'f', 0);
}

// A file the editor could not read back is never written: the player would
// lose the document at the next load.
QString tooLargeToWrite(qint64 size) {
    return QStringLiteral("Сохранённый файл занял бы %1 байт, а редактор читает файлы не больше "
                          "%2 байт (%3 МБ); ничего не записано")
        .arg(size)
        .arg(fileio::kMaxFileBytes)
        .arg(fileio::kMaxFileBytes / (1024 * 1024));
}

#ifdef Q_OS_UNIX

using fileio::systemReason;

qint64 modifiedNsOf(const struct stat& st) {
    return qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

QString kindOf(mode_t mode) {
    if (S_ISFIFO(mode))
        return QStringLiteral("именованный канал FIFO");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("устройство");
    if (S_ISSOCK(mode))
        return QStringLiteral("сокет");
    return QStringLiteral("особый файл");
}

// Why a file of this mode cannot be read or replaced; empty for a regular file.
QString notRegularReason(mode_t mode) {
    if (S_ISREG(mode))
        return {};
    if (S_ISDIR(mode))
        return systemReason(EISDIR);
    return QStringLiteral("это не обычный файл, а %1").arg(kindOf(mode));
}

using fileio::posix::Descriptor;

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
// this process give them), its extended attributes with its POSIX ACL, and
// then its mode exactly: a change of owner clears the set-id bits, and
// setting the ACL sets the group bits from its mask, so the mode comes last.
// Returns why the file could not be made like the old one, empty when it is.
QString keepOwnership(int fd, const struct stat& old, const QByteArray& oldPath) {
    if (::fchown(fd, old.st_uid, old.st_gid) != 0)
        (void)::fchown(fd, uid_t(-1), old.st_gid);
    QString attributes = fileio::posix::copyExtendedAttributes(oldPath, fd);
    if (!attributes.isEmpty())
        return attributes;
    if (::fchmod(fd, old.st_mode & 07777) != 0)
        return QStringLiteral("не удалось дать новому файлу права старого: %1")
            .arg(systemReason(errno));
    return {};
}

#endif

#ifdef Q_OS_UNIX
// Writes all of `bytes` to the descriptor; the system's reason when the disk
// refuses some of them, empty when all were written.
QString writeAll(int fd, const QByteArray& bytes) {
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
}

// A file with more than one hard link keeps them all: the links are other
// names of the same file (another bot folder sharing its settings), and a
// replacement would leave them on the old text. So the new content is first
// written completely to a copy beside the file and flushed to disk, and only
// then written over the file itself. Should that fail halfway, the copy stays
// and the message says where it is.
void writeKeepingLinks(const QByteArray& target, const QString& shownPath,
                       const QByteArray& bytes) {
    fileio::posix::NewFile copy(target);
    if (!copy.error().isEmpty())
        throw LumsetError::cannotCreate(shownPath, copy.error());
    QString reason = writeAll(copy.fd(), bytes);
    if (reason.isEmpty())
        reason = fileio::posix::syncToDisk(copy.fd());
    if (!reason.isEmpty())
        throw LumsetError::cannotCreate(shownPath, reason);
    bool touched = false;
    reason = fileio::posix::overwriteInPlace(target, bytes, &touched);
    if (reason.isEmpty())
        return;
    if (!touched)
        throw LumsetError::cannotCreate(shownPath, reason);
    copy.keep();
    throw LumsetError::cannotCreate(
        shownPath, QStringLiteral("%1. Файл записан не до конца; новый текст целиком сохранён в %2")
                       .arg(reason, QDir::toNativeSeparators(fileio::decodeName(copy.path()))));
}
#endif

} // namespace

#ifdef Q_OS_UNIX

QByteArray fileio::readFileBytes(const QString& path, FileStamp* stamp, qint64 maxBytes) {
    const QString shown = QFileInfo(path).absoluteFilePath();
    // Without O_NONBLOCK, opening a FIFO waits for a writer that may never come.
    const Descriptor fd(
        ::open(fileio::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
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

QString fileio::decodeName(const QByteArray& name) {
    return QFile::decodeName(name);
}

QByteArray fileio::encodeName(const QString& name) {
    return QFile::encodeName(name);
}

QByteArray fileio::readFileBytes(const QString& path, FileStamp* stamp, qint64 maxBytes) {
    QFile file(path);
    const QFileInfo info(path);
    const QString shown = info.absoluteFilePath();
    if (info.isDir())
        throw LumsetError::cannotOpen(shown, QStringLiteral("это папка, а не файл"));
    if (info.exists() && !info.isFile())
        throw LumsetError::cannotOpen(shown, QStringLiteral("это не обычный файл"));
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

#ifdef Q_OS_UNIX

QString fileio::regularFileProblem(const QString& path) {
    struct stat st {};
    if (::stat(fileio::encodeName(path).constData(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return QStringLiteral("файла нет");
        if (errno == EACCES)
            return QStringLiteral("нет доступа к файлу");
        return systemReason(errno);
    }
    if (S_ISREG(st.st_mode))
        return {};
    if (S_ISDIR(st.st_mode))
        return QStringLiteral("это папка, а не файл");
    if (S_ISFIFO(st.st_mode))
        return QStringLiteral("это именованный канал (FIFO), а не файл");
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode))
        return QStringLiteral("это устройство, а не файл");
    return QStringLiteral("это не обычный файл");
}

QString fileio::folderProblem(const QString& path) {
    struct stat st {};
    if (::stat(fileio::encodeName(path).constData(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? QStringLiteral("такой папки нет")
                                                   : systemReason(errno);
    return S_ISDIR(st.st_mode) ? QString() : QStringLiteral("это не папка");
}

#else

QString fileio::folderProblem(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("такой папки нет");
    return info.isDir() ? QString() : QStringLiteral("это не папка");
}

QString fileio::regularFileProblem(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("файла нет");
    if (info.isDir())
        return QStringLiteral("это папка, а не файл");
    if (!info.isFile())
        return QStringLiteral("это не обычный файл");
    return {};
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
    if (bytes.size() > kMaxFileBytes)
        throw LumsetError::cannotCreate(shownPath, tooLargeToWrite(bytes.size()));
#ifdef Q_OS_UNIX
    // A symbolic link is saved through: the file it points to gets the new
    // text and the link stays a link.
    const QByteArray target = fileio::posix::resolveLinks(encodeName(shownPath));
    struct stat old {};
    const bool replacing = ::lstat(target.constData(), &old) == 0;
    if (replacing && S_ISLNK(old.st_mode))
        throw LumsetError::cannotCreate(shownPath, systemReason(ELOOP));
    if (replacing) {
        const QString notRegular = notRegularReason(old.st_mode);
        if (!notRegular.isEmpty())
            throw LumsetError::cannotCreate(shownPath, notRegular);
    }
    if (replacing && old.st_nlink > 1) {
        writeKeepingLinks(target, shownPath, bytes);
    } else {
        // A new file beside the old one, renamed over it once complete, so
        // a failure leaves the old file untouched. Every short write is seen
        // with its reason (a full disk, a file size limit).
        fileio::posix::NewFile file(target);
        QString reason = file.error();
        if (reason.isEmpty() && replacing)
            reason = keepOwnership(file.fd(), old, target);
        if (reason.isEmpty())
            reason = writeAll(file.fd(), bytes);
        if (reason.isEmpty())
            reason = file.commit();
        if (!reason.isEmpty())
            throw LumsetError::cannotCreate(shownPath, reason);
    }
    if (!stamp)
        return;
    struct stat now {};
    const qint64 modified = ::stat(target.constData(), &now) == 0 ? modifiedNsOf(now) : 0;
#else
    const QString& target = path;
    if (QFileInfo(target).isDir())
        throw LumsetError::cannotCreate(shownPath, QStringLiteral("это папка, а не файл"));
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly))
        throw LumsetError::cannotCreate(shownPath, file.errorString());
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        throw LumsetError::cannotCreate(shownPath, reason);
    }
    if (!file.commit())
        throw LumsetError::cannotCreate(shownPath, file.errorString());
    if (!stamp)
        return;
    const qint64 modified = QFileInfo(target).lastModified().toMSecsSinceEpoch() * 1000000;
#endif
    *stamp = {FileStamp::Read, bytes.size(), modified, digestOf(bytes)};
}
