#pragma once

#include <QString>

// What a player needs to mend a file that a load could not read: the file's
// name and, for a line that is not UTF-8 text or a block without its "}",
// the line number and what is wrong, in Russian. Empty when the file shows
// neither (it cannot be read at all, or the failure lies elsewhere).
QString loadFailureDetail(const QString& path);

// The error text of a failed load: the message as the error box shows it,
// then the detail above, if any.
QString explainLoadFailure(const QString& message, const QString& path);
