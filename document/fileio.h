#pragma once

#include <QByteArray>
#include <QString>

// The file boundary of the settings document: whole files read and written,
// with the errors a command shows.
namespace fileio {

// The largest file the editor reads. A bot configuration is a few hundred
// kilobytes; anything this large is not one, and reading it whole would only
// exhaust memory.
inline constexpr qint64 kMaxFileBytes = qint64(64) * 1024 * 1024;

// File names as the system holds them, as bytes, and as the program's text.
// A name need not be valid UTF-8 (a folder copied from an older system keeps
// its Windows-1251 names): each byte that is no part of a valid UTF-8
// sequence is held as the character U+DC00 plus the byte, and turned back
// into that byte, so every name the file system holds survives the round
// trip. Every path the file boundary hands to the system goes through
// encodeName.
QString decodeName(const QByteArray& name);
QByteArray encodeName(const QString& name);

// What a file was when this program last read or wrote it. Another program
// that rewrote the file since then changes at least one of the three.
struct FileStamp {
    // A file that is not there, something else than a file (a folder, a
    // FIFO), or a file that cannot be read (or compared: too large) has only
    // this state.
    enum State { Missing, NotAFile, Unreadable, Read };
    State state = Missing;
    qint64 size = -1;
    qint64 modifiedNs = 0; // modification time, nanoseconds since the epoch
    QByteArray digest;     // SHA-256 of the bytes

    friend bool operator==(const FileStamp& a, const FileStamp& b) {
        return a.state == b.state && a.size == b.size && a.modifiedNs == b.modifiedNs &&
               a.digest == b.digest;
    }
    friend bool operator!=(const FileStamp& a, const FileStamp& b) { return !(a == b); }
};

// Reads the whole file. Only a regular file is read, and it is opened without
// waiting, so a FIFO or a device (a pipe nobody writes to, /dev/zero) is
// refused at once instead of freezing the program; so is a file larger than
// `maxBytes` (kMaxFileBytes unless the caller expects smaller files). Raises
// "Cannot open file" naming the file and the reason. `stamp`, when given,
// receives the stamp of the bytes read.
QByteArray readFileBytes(const QString& path, FileStamp* stamp = nullptr,
                         qint64 maxBytes = kMaxFileBytes);

// Why `path` is not a regular file that can be opened for reading, in Russian
// (missing, a folder, a FIFO, a device); empty when it is one. For a reader
// that cannot open without waiting, such as a database engine.
QString regularFileProblem(const QString& path);

// Why `path` is not a folder, in Russian (missing, a file); empty when it is.
QString folderProblem(const QString& path);

// The file's stamp as it is on disk now: Missing when nothing is there,
// NotAFile for a folder, FIFO or device, Unreadable for a file that cannot be
// read whole. Reads the whole file to compare
// its content.
FileStamp currentStamp(const QString& path);

// Atomic save: a temporary file beside the target renamed over it, so a
// failure leaves the old file untouched. A symbolic link keeps pointing to
// its target, which receives the new content. The new file keeps the old
// one's mode, and its owner and group where the system allows (a save by the
// superuser leaves the bot's own file readable by the bot). Only a regular
// file is replaced. Raises "Cannot create file". `stamp`, when given,
// receives the stamp of the file written.
void writeFileAtomically(const QString& path, const QByteArray& bytes, FileStamp* stamp = nullptr);

} // namespace fileio
