/*
 * Reads and writes whole files for the tests and builds file contents. readBytes returns a marker
 * instead of failing, writeBytes creates missing folders before writing and checks that every byte
 * went out, and crlf encodes each line as UTF-8 followed by CR LF, the last line included.
 */
#include "bytes.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

QByteArray guitest::readBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

bool guitest::writeBytes(const QString& path, const QByteArray& bytes) {
    // The result of mkpath is not checked; a folder that cannot be made shows up as the open
    // failure below.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        qWarning() << "cannot write" << path << file.errorString();
        return false;
    }
    return true;
}

QByteArray guitest::crlf(const QStringList& lines) {
    QByteArray out;
    for (const QString& line : lines)
        out += line.toUtf8() + "\r\n";
    return out;
}
