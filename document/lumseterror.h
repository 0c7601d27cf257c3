#pragma once

#include <QString>
#include <stdexcept>

// Every failure of a command is raised as a LumsetError and caught once, at the
// command boundary, which shows the message and leaves the document as it was.
class LumsetError : public std::runtime_error {
public:
    // A message longer than kMaxMessage characters is shortened in its middle:
    // a box showing megabytes of text takes minutes to lay out.
    explicit LumsetError(const QString& message);
    const QString& message() const noexcept { return m_message; }

    static LumsetError listIndex(qsizetype index);
    static LumsetError cannotOpen(const QString& path, const QString& reason);
    static LumsetError cannotCreate(const QString& path, const QString& reason);
    static LumsetError invalidInteger(const QString& value);

    // How much of a value or path a message quotes, and of a whole message.
    static constexpr qsizetype kMaxQuote = 240;
    static constexpr qsizetype kMaxMessage = 1200;

private:
    QString m_message;
};

// `text` when it has at most `limit` characters; otherwise its start and its
// end with an ellipsis between them (the end of a path names the file, the
// start of a value shows what it is), never splitting a surrogate pair.
QString elideForMessage(const QString& text, qsizetype limit = LumsetError::kMaxQuote);

// The message of a failure that is not the project's own error: a memory
// shortage in words, any other with the library's text after a Russian
// lead; none given (`error` null), an unknown failure.
QString foreignFailureText(const std::exception* error);

// The text an error box shows: a period is appended when the message's last
// character sorts after the period, so sentences end with one and messages
// that end in a bracket or a period are left alone.
QString errorBoxText(const QString& message);
