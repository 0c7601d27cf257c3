#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The bot's master-server table: only its "[name]" section lines are used.

// Master-server names in file order: every non-empty line whose first
// character is "[" gives the line without its first and last character.
QStringList masterServerNames(const QStringList& tableLines);

// Reads the table's lines. Every failure, whatever its kind (no file, a FIFO,
// a device, a file over the size limit, exhausted memory), raises
// "Cannot open file", the one error start-up answers with its message.
QStringList readServerTable(const QString& path);
