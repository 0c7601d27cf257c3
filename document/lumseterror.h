#pragma once

#include <QString>
#include <stdexcept>

// Every failure of a command is raised as a LumsetError and caught once, at the
// command boundary, which shows the message and leaves the document as it was.
class LumsetError : public std::runtime_error {
public:
    explicit LumsetError(const QString& message);
    const QString& message() const noexcept { return m_message; }

    static LumsetError listIndex(qsizetype index);
    static LumsetError cannotOpen(const QString& path, const QString& reason);
    static LumsetError cannotCreate(const QString& path, const QString& reason);
    static LumsetError invalidInteger(const QString& value);

private:
    QString m_message;
};

// The text an error box shows: a period is appended when the message's last
// character sorts after the period, so sentences end with one and messages
// that end in a bracket or a period are left alone.
QString errorBoxText(const QString& message);
