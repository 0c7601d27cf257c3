/*
 * Sets up a throwaway bot folder for one test. The constructor makes control/ and tables/ under a
 * named folder inside a QTemporaryDir and writes the server table when asked, and write and read
 * take paths relative to that root. ageFiles and files work as a pair: ageFiles gives every file
 * one fixed old modification time, and files lists each entry with its bytes and time, so
 * comparing two listings reveals any write, even one that leaves the bytes unchanged.
 */
#include "botfolder.h"

#include "bytes.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

QByteArray guitest::defaultServerTable() {
    return crlf({QStringLiteral("# masters"), QStringLiteral("[Chaos]"),
                 QStringLiteral("ip 203.0.113.10"), QStringLiteral("[Loki]"),
                 QStringLiteral("[Iris]"), QStringLiteral("[Ночь]")});
}

guitest::BotFolder::BotFolder(bool withServerTable, const QString& name) {
    // The root ends with "/", so path() can join it to a relative name by plain concatenation.
    m_root = QDir(m_temp.path()).filePath(name) + QLatin1Char('/');
    QDir().mkpath(m_root + QLatin1String("control"));
    QDir().mkpath(m_root + QLatin1String("tables"));
    // A failed write only warns; the folder is still built.
    if (withServerTable && !write(QStringLiteral("tables/servers.txt"), defaultServerTable()))
        qWarning() << "bot folder without its server table";
}

bool guitest::BotFolder::write(const QString& relative, const QByteArray& bytes) const {
    return writeBytes(path(relative), bytes);
}

QByteArray guitest::BotFolder::read(const QString& relative) const {
    return readBytes(path(relative));
}

bool guitest::BotFolder::ageFiles() const {
    const QDateTime old(QDate(2001, 2, 3), QTime(4, 5, 6));
    QDirIterator it(m_root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        // Each file is opened for writing before its time is set. The first failure stops the walk
        // and returns false, leaving earlier files aged.
        if (!file.open(QIODevice::ReadWrite) ||
            !file.setFileTime(old, QFileDevice::FileModificationTime)) {
            qWarning() << "cannot age" << file.fileName() << file.errorString();
            return false;
        }
    }
    return true;
}

QStringList guitest::BotFolder::files() const {
    QStringList out;
    QDirIterator it(m_root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        // Cutting the root's length makes paths relative, so the listing does not depend on the
        // temporary location.
        const QString rel = info.absoluteFilePath().mid(m_root.size());
        if (info.isDir())
            out << rel + QLatin1String("/");
        else
            out << rel + QLatin1Char(' ') +
                       QString::fromLatin1(readBytes(info.absoluteFilePath()).toHex()) +
                       QLatin1Char(' ') + info.lastModified().toString(Qt::ISODateWithMs);
    }
    // Sorting makes the listing independent of the order in which the iterator walks the disk.
    out.sort();
    return out;
}
