/*
 * Builds the project's error messages, each shortened so an error box stays quick to lay out, and
 * the helpers that shorten, capitalize and punctuate message text.
 */
#include "document/lumseterror.h"

#include <QDir>
#include <new>

namespace {

QString quotedPath(const QString& path) {
    return elideForMessage(QDir::toNativeSeparators(path));
}

// The reason stands as a sentence of its own after the file's name.
QString asSentence(const QString& reason) {
    // The first character is upper-cased so a reason such as systemReason's lower-case text reads
    // as a sentence of its own.
    QString sentence = elideForMessage(reason);
    if (!sentence.isEmpty())
        sentence[0] = sentence[0].toUpper();
    return sentence;
}

} // namespace

// The text is shortened once for std::runtime_error's what() and once for message(), so both carry
// at most 1200 characters.
LumsetError::LumsetError(const QString& message)
    : std::runtime_error(elideForMessage(message, kMaxMessage).toStdString()),
      m_message(elideForMessage(message, kMaxMessage)) {}

LumsetError LumsetError::listIndex(qsizetype index) {
    return LumsetError(QStringLiteral("List index out of bounds (%1)").arg(index));
}

LumsetError LumsetError::cannotOpen(const QString& path, const QString& reason) {
    return LumsetError(
        QStringLiteral("Cannot open file \"%1\". %2").arg(quotedPath(path), asSentence(reason)));
}

LumsetError LumsetError::cannotCreate(const QString& path, const QString& reason) {
    return LumsetError(
        QStringLiteral("Cannot create file \"%1\". %2").arg(quotedPath(path), asSentence(reason)));
}

LumsetError LumsetError::invalidInteger(const QString& value) {
    return LumsetError(
        QStringLiteral("'%1' is not a valid integer value").arg(elideForMessage(value)));
}

QString elideForMessage(const QString& text, qsizetype limit) {
    if (text.size() <= limit)
        return text;
    const QChar ellipsis(0x2026);
    // One place goes to the ellipsis and the end gets any odd one: 1000 characters at limit 240
    // keep 119 from the start, the ellipsis, and 120 from position 880.
    qsizetype head = (limit - 1) / 2;
    qsizetype tailStart = text.size() - (limit - 1 - head);
    // A cut right after a high surrogate or right before a low one would split a pair, so the head
    // drops one character or the tail skips one, making the result one shorter.
    if (head > 0 && text.at(head - 1).isHighSurrogate())
        --head;
    if (tailStart < text.size() && text.at(tailStart).isLowSurrogate())
        ++tailStart;
    return text.left(head) + ellipsis + text.mid(tailStart);
}

QString foreignFailureText(const std::exception* error) {
    if (!error)
        return QStringLiteral("Неизвестная ошибка");
    // dynamic_cast also matches types derived from std::bad_alloc.
    if (dynamic_cast<const std::bad_alloc*>(error))
        return QStringLiteral("Не хватило памяти");
    return QStringLiteral("Внутренняя ошибка: %1").arg(QString::fromLocal8Bit(error->what()));
}

QString errorBoxText(const QString& message) {
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}
