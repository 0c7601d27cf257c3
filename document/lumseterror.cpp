#include "document/lumseterror.h"

#include <QDir>

namespace {

QString quotedPath(const QString& path) {
    return elideForMessage(QDir::toNativeSeparators(path));
}

} // namespace

LumsetError::LumsetError(const QString& message)
    : std::runtime_error(elideForMessage(message, kMaxMessage).toStdString()),
      m_message(elideForMessage(message, kMaxMessage)) {}

LumsetError LumsetError::listIndex(qsizetype index) {
    return LumsetError(QStringLiteral("List index out of bounds (%1)").arg(index));
}

LumsetError LumsetError::cannotOpen(const QString& path, const QString& reason) {
    return LumsetError(QStringLiteral("Cannot open file \"%1\". %2")
                           .arg(quotedPath(path), elideForMessage(reason)));
}

LumsetError LumsetError::cannotCreate(const QString& path, const QString& reason) {
    return LumsetError(QStringLiteral("Cannot create file \"%1\". %2")
                           .arg(quotedPath(path), elideForMessage(reason)));
}

LumsetError LumsetError::invalidInteger(const QString& value) {
    return LumsetError(
        QStringLiteral("'%1' is not a valid integer value").arg(elideForMessage(value)));
}

QString elideForMessage(const QString& text, qsizetype limit) {
    if (text.size() <= limit)
        return text;
    const QChar ellipsis(0x2026);
    qsizetype head = (limit - 1) / 2;
    qsizetype tailStart = text.size() - (limit - 1 - head);
    if (head > 0 && text.at(head - 1).isHighSurrogate())
        --head;
    if (tailStart < text.size() && text.at(tailStart).isLowSurrogate())
        ++tailStart;
    return text.left(head) + ellipsis + text.mid(tailStart);
}

QString errorBoxText(const QString& message) {
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}
