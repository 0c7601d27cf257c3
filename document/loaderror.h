#pragma once

#include <QByteArray>
#include <QString>

// What a player needs to mend a file that a load could not read: the file's
// name and, for a line that is not UTF-8 text or a block without its "}",
// the line number and what is wrong, in Russian. Empty when the file's bytes
// show neither.
QString loadFailureDetail(const QString& path, const QByteArray& bytes);

// The error text of a failed load of `bytes` from `path`: the message as the
// error box shows it, then the detail above, if any.
QString explainLoadFailure(const QString& message, const QString& path, const QByteArray& bytes);
