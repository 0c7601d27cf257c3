#pragma once

#include <QString>

class QPlainTextEdit;

// A memo's content as memo text (lines joined by CR LF) and back.
QString memoText(const QPlainTextEdit* memo);
void setMemoText(QPlainTextEdit* memo, const QString& text);
// Appends memo text at the end, starting on a line of its own.
void appendMemoText(QPlainTextEdit* memo, const QString& text);
