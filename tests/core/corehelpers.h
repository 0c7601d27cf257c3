#pragma once

#include "document/lumseterror.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <utility>

namespace testing {

// The message of the LumsetError that `f` raises, or a null string when it
// returns normally. Any other exception escapes and fails the test.
template <typename F> QString errorOf(F&& f) {
    try {
        std::forward<F>(f)();
    } catch (const LumsetError& e) {
        return e.message();
    }
    return QString();
}

inline QString listError(qsizetype index) {
    return QStringLiteral("List index out of bounds (%1)").arg(index);
}

inline bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

inline QByteArray readBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

} // namespace testing
