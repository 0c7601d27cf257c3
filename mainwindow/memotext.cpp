// The memo texts of the three block memos: lines joined by CR LF, as the
// block sections read and write them.
#include "mainwindow/memotext.h"

#include "document/configlines.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// The text widget takes four characters for its own use: the line and
// paragraph separators end a line on the screen, and two noncharacters mark
// its frames. A block line from a file may hold any of them, so the memo
// shows each as a private-use stand-in and gives it back when read; a stand-in
// or the escape that stands in the file itself is shown behind the escape.
constexpr char16_t kEscape = 0xE000;
struct StandIn {
    char16_t own;
    char16_t shown;
};
constexpr StandIn kStandIns[] = {
    {0x2028, 0xE028}, {0x2029, 0xE029}, {0xFDD0, 0xEDD0}, {0xFDD1, 0xEDD1}};

bool isStandIn(char16_t c) {
    for (const StandIn& s : kStandIns)
        if (s.shown == c)
            return true;
    return c == kEscape;
}

// The character `c` is shown as, or 0 when it is shown as itself.
char16_t standInFor(char16_t c) {
    for (const StandIn& s : kStandIns)
        if (s.own == c)
            return s.shown;
    return 0;
}

char16_t ownFor(char16_t c) {
    for (const StandIn& s : kStandIns)
        if (s.shown == c)
            return s.own;
    return c;
}

bool needsStandIns(const QString& text) {
    // Every character below the first of them is passed at one comparison.
    for (const QChar c : text) {
        if (c.unicode() >= 0x2028 && (standInFor(c.unicode()) != 0 || isStandIn(c.unicode())))
            return true;
    }
    return false;
}

QString toShown(const QString& text) {
    if (!needsStandIns(text))
        return text;
    QString shown;
    shown.reserve(text.size() + 16);
    for (const QChar c : text) {
        if (isStandIn(c.unicode()))
            shown += QChar(kEscape);
        const char16_t standIn = standInFor(c.unicode());
        shown += standIn != 0 ? QChar(standIn) : c;
    }
    return shown;
}

} // namespace

QString memoText(const QPlainTextEdit* memo) {
    // The raw text keeps every character as typed (the plain-text view would
    // turn no-break spaces into blanks); paragraph ends and the line
    // separators setMemoText uses both end a line. One pass copies runs of
    // ordinary characters whole: a load reads every memo back (to restore
    // it should the load fail) and a save reads all three.
    const QString raw = memo->document()->toRawText();
    const QChar* chars = raw.constData();
    const qsizetype size = raw.size();
    QString text;
    text.reserve(size + size / 32 + 16);
    qsizetype run = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = chars[i].unicode();
        if (c != u'\n' && c < 0x2028)
            continue;
        const bool lineEnd =
            c == u'\n' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
        if (!lineEnd && standInFor(c) == 0 && !isStandIn(c))
            continue;
        text.append(chars + run, i - run);
        if (lineEnd) {
            text += QLatin1String("\r\n");
        } else if (c == kEscape && i + 1 < size && isStandIn(chars[i + 1].unicode())) {
            text += chars[++i];
        } else {
            text += QChar(ownFor(c));
        }
        run = i + 1;
    }
    text.append(chars + run, size - run);
    return text;
}

void setMemoText(QPlainTextEdit* memo, const QString& text) {
    // A text document pays for every paragraph it holds far more than for
    // its characters, so the lines of one block share a paragraph, held
    // apart by line separators; an empty line (the gap between two blocks)
    // and every 64th line start a new paragraph, which keeps each one short
    // to lay out. The memo shows the same lines either way.
    constexpr int kLinesPerParagraph = 64;
    const QStringList lines = ConfigLines::splitLines(toShown(text));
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
    QString plain = toShown(text);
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
