#include "document/lumseterror.h"

#include <QDir>

LumsetError::LumsetError(const QString& message)
    : std::runtime_error(message.toStdString()), m_message(message) {}

LumsetError LumsetError::listIndex(qsizetype index) {
    return LumsetError(QStringLiteral("List index out of bounds (%1)").arg(index));
}

LumsetError LumsetError::cannotOpen(const QString& path, const QString& reason) {
    return LumsetError(
        QStringLiteral("Cannot open file \"%1\". %2").arg(QDir::toNativeSeparators(path), reason));
}

LumsetError LumsetError::cannotCreate(const QString& path, const QString& reason) {
    return LumsetError(QStringLiteral("Cannot create file \"%1\". %2")
                           .arg(QDir::toNativeSeparators(path), reason));
}

LumsetError LumsetError::invalidInteger(const QString& value) {
    return LumsetError(QStringLiteral("'%1' is not a valid integer value").arg(value));
}

QString errorBoxText(const QString& message) {
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}
