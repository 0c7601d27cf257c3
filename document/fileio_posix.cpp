/*
 * POSIX side of saving and naming files: copying extended attributes onto a replacement file,
 * rewriting a file in place so it keeps its inode, flushing to disk, following symbolic links, and
 * a temporary file renamed over its target. A replacement goes through NewFile: it is made beside
 * the target and written through fd(). commit() then flushes it with syncToDisk and renames it.
 * The destructor removes it unless commit() succeeded or keep() was called. decodeName and
 * encodeName turn file-name bytes into text and back, keeping bytes that are not UTF-8 as escape
 * characters so the round trip gives the same bytes.
 */
#include "document/fileio_posix.h"

#include "document/fileio.h"
#include "document/fileioreasons.h"

#include <QRandomGenerator>
#include <QtGlobal>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace {

// ENOTSUP and ENOSYS mean the file system or kernel has no extended attributes at all, which
// callers treat as nothing to copy rather than as a failure.
bool unsupported(int error) {
    return error == ENOTSUP || error == ENOSYS;
}

// Reads what the system hands out after saying its size (an attribute list
// or value) into `out`; it may grow between the two calls, so it is asked
// for again then. `read(buffer, size)` is the system call.
template <typename Read> bool readSized(QByteArray& out, int& error, Read read) {
    // Each attempt asks for the size, then reads; if the data grew in between, the read fails with
    // ERANGE and the loop asks again, giving up with ERANGE after 8 such races.
    for (int attempt = 0; attempt < 8; ++attempt) {
        const ssize_t size = read(nullptr, 0);
        if (size < 0) {
            error = errno;
            return false;
        }
        out.resize(size);
        if (size == 0)
            return true;
        const ssize_t got = read(out.data(), size_t(size));
        if (got >= 0) {
            // The second read may return less than was asked, so the array is cut to what arrived.
            out.resize(got);
            return true;
        }
        if (errno != ERANGE) {
            error = errno;
            return false;
        }
    }
    error = ERANGE;
    return false;
}

// The names of the file's extended attributes, each ending in a NUL.
bool attributeNames(const QByteArray& path, QByteArray& names, int& error) {
    // The list is packed, e.g. "user.a\0user.b\0" for two names, 14 bytes.
    return readSized(names, error, [&path](char* buffer, size_t size) {
        return ::listxattr(path.constData(), buffer, size);
    });
}

bool attributeValue(const QByteArray& path, const char* name, QByteArray& value, int& error) {
    return readSized(value, error, [&path, name](char* buffer, size_t size) {
        return ::getxattr(path.constData(), name, buffer, size);
    });
}

} // namespace

QString fileio::posix::copyExtendedAttributes(const QByteArray& from, int toFd) {
    QByteArray names;
    int error = 0;
    // A file system without extended attributes reports ENOTSUP or ENOSYS; that counts as success
    // with nothing copied.
    if (!attributeNames(from, names, error)) {
        if (unsupported(error))
            return {};
        return QStringLiteral("не удалось прочитать расширенные атрибуты файла: %1")
            .arg(fileio::systemReason(error));
    }
    for (qsizetype at = 0; at < names.size();) {
        const char* name = names.constData() + at;
        const qsizetype length = qstrlen(name);
        // Steps past the name and its NUL: for "user.a\0user.b\0" `at` goes 0, 7, 14 and the loop
        // ends at the size; two NULs in a row give an empty name, which is skipped.
        at += length + 1;
        if (length == 0)
            continue;
        QByteArray value;
        if (!attributeValue(from, name, value, error)) {
            // Gone since it was listed: nothing left to keep.
            if (error == ENODATA)
                continue;
            return QStringLiteral("не удалось прочитать расширенный атрибут %1: %2")
                .arg(QString::fromUtf8(name), fileio::systemReason(error));
        }
        // Flags 0 creates the attribute or replaces one the new file already has.
        if (::fsetxattr(toFd, name, value.constData(), size_t(value.size()), 0) != 0)
            return QStringLiteral("не удалось перенести расширенный атрибут %1 на новый файл: %2")
                .arg(QString::fromUtf8(name), fileio::systemReason(errno));
    }
    return {};
}

QString fileio::posix::syncToDisk(int fd) {
    // An fsync interrupted by a signal is retried; any other error ends with its reason.
    while (::fsync(fd) != 0) {
        if (errno != EINTR)
            return fileio::systemReason(errno);
    }
    return {};
}

QString fileio::posix::overwriteInPlace(const QByteArray& path, const QByteArray& bytes,
                                        bool* touched) {
    *touched = false;
    // O_NOFOLLOW makes the open fail when the last path component is a symbolic link, so a link is
    // never written through here; nothing has changed yet, so `touched` stays false.
    const Descriptor fd(::open(path.constData(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0)
        return fileio::systemReason(errno);
    // With the room taken first, a full disk stops the save before a single
    // old byte is overwritten. A file system that cannot reserve room says
    // so, and the writes below still report a full disk.
    if (!bytes.isEmpty()) {
        // posix_fallocate returns the error number instead of setting errno; EOPNOTSUPP and EINVAL
        // let the save go on without the room reserved.
        const int reserved = ::posix_fallocate(fd.get(), 0, off_t(bytes.size()));
        if (reserved != 0 && reserved != EOPNOTSUPP && reserved != EINVAL)
            return fileio::systemReason(reserved);
    }
    *touched = true;
    // `touched` is set just before this, since from the first write on the old content may be
    // partly replaced.
    qint64 done = 0;
    while (done < bytes.size()) {
        // pwrite at offset `done` may write fewer bytes than asked; the loop writes the rest from
        // where it stopped, retrying after EINTR.
        const ssize_t put =
            ::pwrite(fd.get(), bytes.constData() + done, size_t(bytes.size() - done), off_t(done));
        if (put < 0 && errno == EINTR)
            continue;
        if (put < 0)
            return fileio::systemReason(errno);
        // A write of 0 bytes would make the loop spin forever; it is reported as a full disk.
        if (put == 0)
            return fileio::systemReason(ENOSPC);
        done += put;
    }
    // When the new content is shorter, this cuts off the old tail: 10 old bytes overwritten with 6
    // leave a 6-byte file, and empty content leaves an empty file.
    if (::ftruncate(fd.get(), off_t(bytes.size())) != 0)
        return fileio::systemReason(errno);
    return syncToDisk(fd.get());
}

QByteArray fileio::posix::resolveLinks(const QByteArray& path) {
    QByteArray current = path;
    // At most 40 links are followed; a longer chain, as in a loop, ends with the path reached
    // after the last hop.
    for (int hop = 0; hop < 40; ++hop) {
        struct stat st {};
        // A path that cannot be examined, e.g. one whose parent is missing, is returned as it
        // stands.
        if (::lstat(current.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
            return current;
        // A link's st_size is its target's length, but some file systems report 0, so the buffer
        // holds at least 256 bytes; one spare byte lets a full buffer reveal a truncated read.
        QByteArray target(qMax<qsizetype>(st.st_size, 255) + 1, '\0');
        const ssize_t length =
            ::readlink(current.constData(), target.data(), size_t(target.size()));
        // A result that fills the buffer may be cut short (the link changed since lstat), so
        // resolution stops at the current path.
        if (length < 0 || length >= target.size())
            return current;
        target.truncate(length);
        // A relative target counts from the link's directory: link "/a/b/l" to "c" gives "/a/b/c";
        // a link path without a slash keeps the target as it is.
        if (!target.startsWith('/')) {
            const qsizetype slash = current.lastIndexOf('/');
            target.prepend(slash < 0 ? QByteArray() : current.left(slash + 1));
        }
        current = target;
    }
    return current;
}

fileio::posix::NewFile::NewFile(const QByteArray& target) : m_target(target) {
    // Made with open() rather than mkstemp(), whose file gets mode 0600: a
    // new settings file gets the mode the process's umask gives any new file.
    for (int attempt = 0; attempt < 100 && m_fd < 0; ++attempt) {
        // The name is the target plus a random hex suffix; O_EXCL makes an existing name fail with
        // EEXIST, and the next attempt tries another suffix.
        m_path =
            target + ".lumset-" + QByteArray::number(QRandomGenerator::global()->generate(), 16);
        m_fd = ::open(m_path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
        // Only a name clash is retried; any other error, such as no write permission on the
        // directory, stops at once with m_fd still negative.
        if (m_fd < 0 && errno != EEXIST) {
            m_error = fileio::systemReason(errno);
            return;
        }
    }
    if (m_fd < 0)
        m_error = fileio::systemReason(EEXIST);
}

fileio::posix::NewFile::~NewFile() {
    if (m_fd >= 0)
        ::close(m_fd);
    // A successful commit() clears m_path, so the renamed file stays; a set m_error means m_path
    // names no file this object made, so it is left alone.
    if (!m_keep && !m_path.isEmpty() && m_error.isEmpty())
        ::unlink(m_path.constData());
}

QString fileio::posix::NewFile::commit() {
    // The flush comes before the rename, so the target is never replaced by a file whose bytes are
    // not yet on disk.
    QString reason = syncToDisk(m_fd);
    if (reason.isEmpty() && ::close(m_fd) != 0)
        reason = fileio::systemReason(errno);
    // m_fd is -1 from here on, so the destructor does not close it again.
    m_fd = -1;
    // When the rename fails, m_path stays set and the destructor removes the new file, leaving the
    // target untouched.
    if (reason.isEmpty() && ::rename(m_path.constData(), m_target.constData()) != 0)
        reason = fileio::systemReason(errno);
    if (reason.isEmpty())
        m_path.clear();
    return reason;
}

namespace {

// The length of the valid UTF-8 sequence at `at`, 0 when there is none:
// no overlong form, no surrogate, nothing above U+10FFFF.
qsizetype utf8SequenceAt(const QByteArray& bytes, qsizetype at) {
    const auto byte = [&](qsizetype i) { return uchar(bytes.at(i)); };
    const uchar lead = byte(at);
    if (lead < 0x80)
        return 1;
    qsizetype length = 0;
    uchar low = 0x80;
    uchar high = 0xBF;
    // Only lead bytes C2..DF, E0..EF and F0..F4 start a sequence; C0 and C1 give only overlong
    // forms, F5..FF code points above U+10FFFF, and a continuation byte cannot lead.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // The second byte's range rules out the rest: after E0 it must be A0..BF (else overlong),
        // after ED 80..9F (else a surrogate), after F0 90..BF, after F4 80..8F; e.g. ED A0 80
        // gives 0.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the bytes is invalid.
    if (at + length > bytes.size())
        return 0;
    if (byte(at + 1) < low || byte(at + 1) > high)
        return 0;
    for (qsizetype i = 2; i < length; ++i) {
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF)
            return 0;
    }
    return length;
}

// Base of the escapes: an invalid byte b becomes U+DC00 + b. Bytes below 0x80 always decode, so
// escapes fall in U+DC80..U+DCFF, lone low surrogates that valid UTF-8 never yields.
constexpr char16_t kEscapedByte = 0xDC00;

} // namespace

QString fileio::decodeName(const QByteArray& name) {
    QString text;
    text.reserve(name.size());
    qsizetype at = 0;
    while (at < name.size()) {
        qsizetype run = at;
        qsizetype length = 0;
        // Decodes the longest run of valid sequences in one call, then escapes the single byte
        // that stopped it: "a\xFFb" gives "a", U+DCFF, "b".
        while (run < name.size() && (length = utf8SequenceAt(name, run)) > 0)
            run += length;
        text += QString::fromUtf8(name.constData() + at, run - at);
        if (run < name.size())
            text += QChar(char16_t(kEscapedByte + uchar(name.at(run++))));
        at = run;
    }
    return text;
}

QByteArray fileio::encodeName(const QString& name) {
    QByteArray bytes;
    bytes.reserve(name.size());
    qsizetype run = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name.at(i).unicode();
        // A complete surrogate pair is a real character outside the BMP and stays in the pending
        // run.
        if (QChar::isHighSurrogate(c) && i + 1 < name.size() && name.at(i + 1).isLowSurrogate()) {
            ++i;
            continue;
        }
        // Only U+DC80..U+DCFF turn back into a raw byte; all other characters stay in the pending
        // run.
        if (c < kEscapedByte + 0x80 || c > kEscapedByte + 0xFF)
            continue;
        // Text since the last escape is encoded as UTF-8 before the byte, so "a", U+DCFF, "b"
        // gives a, 0xFF, b again.
        bytes += QStringView(name).mid(run, i - run).toUtf8();
        bytes += char(c - kEscapedByte);
        run = i + 1;
    }
    bytes += QStringView(name).mid(run).toUtf8();
    return bytes;
}
