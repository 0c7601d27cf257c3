// The memo texts of the three block memos: lines joined by CR LF, as the
// block sections read and write them.
#include "mainwindow/memotext.h"

#include "document/configlines.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

QString memoText(const QPlainTextEdit* memo) {
    // The raw text keeps every character as typed (the plain-text view would
    // turn no-break spaces into blanks); paragraph ends and the line
    // separators setMemoText uses both end a line.
    QString text = memo->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text;
}

void setMemoText(QPlainTextEdit* memo, const QString& text) {
    // A text document pays for every paragraph it holds far more than for
    // its characters, so the lines of one block share a paragraph, held
    // apart by line separators; an empty line (the gap between two blocks)
    // and every 64th line start a new paragraph, which keeps each one short
    // to lay out. The memo shows the same lines either way.
    constexpr int kLinesPerParagraph = 64;
    const QStringList lines = ConfigLines::splitLines(text);
    const bool endsWithBreak =
        !text.isEmpty() && (text.back() == QLatin1Char('\n') || text.back() == QLatin1Char('\r'));
    QString plain;
    plain.reserve(text.size());
    int linesInParagraph = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        plain += lines.at(i);
        if (i + 1 == lines.size() && !endsWithBreak)
            break;
        if (lines.at(i).isEmpty() || ++linesInParagraph == kLinesPerParagraph) {
            plain += QLatin1Char('\n');
            linesInParagraph = 0;
        } else {
            plain += QChar(QChar::LineSeparator);
        }
    }
    memo->setPlainText(plain);
}

void appendMemoText(QPlainTextEdit* memo, const QString& text) {
    QString plain = text;
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QTextCursor cursor(memo->document());
    cursor.movePosition(QTextCursor::End);
    // A memo the user left without a final break gets one, so the appended
    // lines start on a line of their own.
    const QString lastParagraph = cursor.block().text();
    if (!lastParagraph.isEmpty() && !lastParagraph.endsWith(QChar(QChar::LineSeparator)))
        plain.prepend(QLatin1Char('\n'));
    cursor.insertText(plain);
}
