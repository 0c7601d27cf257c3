#pragma once

// Byte helpers of the test programs.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace guitest {

// The file's bytes, or "<unreadable>" when it cannot be read.
QByteArray readBytes(const QString& path);

// Writes the bytes, creating the folders above; false (with a warning that
// names the file) when that fails. Callers check it: QVERIFY(writeBytes(...)).
[[nodiscard]] bool writeBytes(const QString& path, const QByteArray& bytes);

// Lines joined the way the program writes them: each one followed by CR LF.
QByteArray crlf(const QStringList& lines);

} // namespace guitest
