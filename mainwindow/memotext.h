#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QPlainTextEdit;
class QTextDocument;

// A memo's content as memo text (lines joined by CR LF) and back. The memo
// shows characters the text widget keeps for itself as stand-ins, and a line
// of more than a few thousand characters folded to its start and end (the
// rest kept beside the memo's document); memo text always has them as they
// are.
QString memoText(const QPlainTextEdit* memo);
// The same line by line, as blocks::shownLines gives memo text.
QStringList memoShownLines(const QPlainTextEdit* memo);
void setMemoText(QPlainTextEdit* memo, const QString& text);
// Appends memo text at the end, starting on a line of its own.
void appendMemoText(QPlainTextEdit* memo, const QString& text);

// Memo text as `document` shows it, ready to insert (a paste), and text
// taken from `document` (a copied selection) as memo text.
QString shownMemoText(QTextDocument* document, const QString& text);
QString ownMemoText(const QTextDocument* document, const QString& raw);

// Whether two equally placed stretches of a memo's raw text (its document's
// text, paragraph ends and all) stand for the same memo text, when what lies
// around them is the same: compared as they stand, without reading the whole
// memo. Nullopt when only the whole memo text can tell (they differ at a
// stand-in, a folded line or a CR).
std::optional<bool> sameMemoSpan(QStringView before, QStringView now);
