#pragma once

// What a save does to a file beyond its bytes, in POSIX calls: the extended
// attributes (the POSIX ACL among them) carried over to the replacement, and
// a file with several hard links rewritten in place. Only document/fileio
// uses this; a port replaces these few functions.

#include <QByteArray>
#include <QString>

#include <unistd.h>

namespace fileio::posix {

// An open file descriptor, closed when it goes out of scope.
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

// Copies every extended attribute this process can read from the file at
// `from` onto the open file `toFd` (its POSIX ACL is the attribute
// system.posix_acl_access, so the ACL goes with them). A file system without
// extended attributes has none to copy. Returns why a copy failed, empty
// when all were copied.
QString copyExtendedAttributes(const QByteArray& from, int toFd);

// Writes `bytes` over the content of the regular file `path`, which keeps its
// inode, and so its links, owner, mode and attributes: room for the new size
// is taken first, then the bytes are written, the rest cut off and the file
// flushed to disk. Returns why it failed, empty on success; `touched` says
// whether the file's content may have changed by then.
QString overwriteInPlace(const QByteArray& path, const QByteArray& bytes, bool* touched);

// Flushes the open file to disk; the reason when that failed.
QString syncToDisk(int fd);

// The file a path names once every symbolic link on the way to it (the last
// component's) is followed; the path itself when it is no link.
QByteArray resolveLinks(const QByteArray& path);

// A new file beside `target`, made with the mode new files get; removed
// again unless commit() renamed it over the target or keep() kept it.
class NewFile {
public:
    explicit NewFile(const QByteArray& target);
    ~NewFile();
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    // Why the file could not be made; empty when it is open.
    const QString& error() const { return m_error; }
    int fd() const { return m_fd; }
    const QByteArray& path() const { return m_path; }
    // Flushes the file to disk and renames it over the target; the reason
    // when that failed (the target is then as it was).
    QString commit();
    void keep() { m_keep = true; }

private:
    QByteArray m_target;
    QByteArray m_path;
    QString m_error;
    int m_fd = -1;
    bool m_keep = false;
};

} // namespace fileio::posix
