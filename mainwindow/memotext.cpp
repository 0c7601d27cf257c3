// The memo texts of the three block memos: lines joined by CR LF, as the
// block sections read and write them.
#include "mainwindow/memotext.h"

#include "document/configlines.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <vector>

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

// A line longer than kFoldAbove characters shows only its first and last
// kFoldKeep characters, with one private-use character between them that
// stands for the rest. The text widget lays out a whole line on every key
// typed in it, which takes seconds for a line of megabytes; a line that long
// is nothing a player reads or types, but it passes through a save unchanged.
// The folded middles are kept beside the memo's document, one per character
// of the range below.
constexpr qsizetype kFoldAbove = 4096;
constexpr qsizetype kFoldKeep = 1024;
constexpr char16_t kFirstFold = 0xF000;
constexpr char16_t kLastFold = 0xF8FF;

bool isFold(char16_t c) {
    return c >= kFirstFold && c <= kLastFold;
}

bool isStandIn(char16_t c) {
    for (const StandIn& s : kStandIns)
        if (s.shown == c)
            return true;
    return c == kEscape || isFold(c);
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

// The middles a memo's document has folded away, by fold character. Kept as
// a child of the document, so it goes with it.
class Folds : public QObject {
public:
    explicit Folds(QTextDocument* document) : QObject(document) {
        setObjectName(QStringLiteral("MemoFolds"));
    }
    static Folds& of(const QTextDocument* document) {
        auto* folds =
            document->findChild<Folds*>(QStringLiteral("MemoFolds"), Qt::FindDirectChildrenOnly);
        return folds ? *folds : *new Folds(const_cast<QTextDocument*>(document));
    }
    void clear() { m_middles.clear(); }
    // The character that stands for `middle`; 0 when every one is taken.
    char16_t fold(QString middle) {
        if (m_middles.size() > size_t(kLastFold - kFirstFold))
            return 0;
        m_middles.push_back(std::move(middle));
        return char16_t(kFirstFold + m_middles.size() - 1);
    }
    const QString* middle(char16_t c) const {
        const size_t index = size_t(c - kFirstFold);
        return index < m_middles.size() ? &m_middles[index] : nullptr;
    }

private:
    std::vector<QString> m_middles;
};

bool needsStandIns(QStringView text) {
    // Every character below the first of them is passed at one comparison.
    for (const QChar c : text) {
        if (c.unicode() >= 0x2028 && (standInFor(c.unicode()) != 0 || isStandIn(c.unicode())))
            return true;
    }
    return false;
}

// One memo line as the memo shows it.
QString shownLine(QStringView line, Folds& folds) {
    QString shown;
    if (!needsStandIns(line)) {
        shown = line.toString();
    } else {
        shown.reserve(line.size() + 16);
        for (const QChar c : line) {
            if (isStandIn(c.unicode()))
                shown += QChar(kEscape);
            const char16_t standIn = standInFor(c.unicode());
            shown += standIn != 0 ? QChar(standIn) : c;
        }
    }
    if (shown.size() <= kFoldAbove)
        return shown;
    qsizetype head = kFoldKeep;
    qsizetype tail = shown.size() - kFoldKeep;
    // Neither a surrogate pair nor an escape and what it escapes is split.
    if (shown.at(head - 1).isHighSurrogate() || shown.at(head - 1).unicode() == kEscape)
        --head;
    if (shown.at(tail).isLowSurrogate() || shown.at(tail - 1).unicode() == kEscape)
        --tail;
    const char16_t fold = folds.fold(shown.mid(head, tail - head));
    if (fold == 0)
        return shown;
    return shown.left(head) + QChar(fold) + shown.mid(tail);
}

// Memo text as the memo's paragraphs: a text document pays for every
// paragraph it holds far more than for its characters, so the lines of one
// block share a paragraph, held apart by line separators; an empty line (the
// gap between two blocks) and every 64th line start a new paragraph, which
// keeps each one short to lay out. The memo shows the same lines either way.
QString shownText(const QString& text, Folds& folds) {
    constexpr int kLinesPerParagraph = 64;
    const QStringList lines = ConfigLines::splitLines(text);
    const bool endsWithBreak =
        !text.isEmpty() && (text.back() == QLatin1Char('\n') || text.back() == QLatin1Char('\r'));
    QString plain;
    plain.reserve(qMin<qsizetype>(text.size(), lines.size() * (2 * kFoldKeep + 2)));
    int linesInParagraph = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        plain += shownLine(lines.at(i), folds);
        if (i + 1 == lines.size() && !endsWithBreak)
            break;
        if (lines.at(i).isEmpty() || ++linesInParagraph == kLinesPerParagraph) {
            plain += QLatin1Char('\n');
            linesInParagraph = 0;
        } else {
            plain += QChar(QChar::LineSeparator);
        }
    }
    return plain;
}

} // namespace

QString ownMemoText(const QTextDocument* document, const QString& raw) {
    // Paragraph ends and the line separators setMemoText uses both end a
    // line. One pass copies runs of ordinary characters whole: a load reads
    // every memo back (to restore it should the load fail) and a save reads
    // all three.
    const Folds& folds = Folds::of(document);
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
        } else if (const QString* middle = isFold(c) ? folds.middle(c) : nullptr) {
            // The folded middle is shown text too.
            text += ownMemoText(document, *middle);
        } else {
            text += QChar(ownFor(c));
        }
        run = i + 1;
    }
    text.append(chars + run, size - run);
    return text;
}

QString memoText(const QPlainTextEdit* memo) {
    // The raw text keeps every character as typed (the plain-text view would
    // turn no-break spaces into blanks).
    return ownMemoText(memo->document(), memo->document()->toRawText());
}

QString shownMemoText(QTextDocument* document, const QString& text) {
    return shownText(text, Folds::of(document));
}

void setMemoText(QPlainTextEdit* memo, const QString& text) {
    Folds& folds = Folds::of(memo->document());
    folds.clear();
    memo->setPlainText(shownText(text, folds));
}

void appendMemoText(QPlainTextEdit* memo, const QString& text) {
    QString plain = shownMemoText(memo->document(), text);
    QTextCursor cursor(memo->document());
    cursor.movePosition(QTextCursor::End);
    // A memo the user left without a final break gets one, so the appended
    // lines start on a line of their own.
    const QString lastParagraph = cursor.block().text();
    if (!lastParagraph.isEmpty() && !lastParagraph.endsWith(QChar(QChar::LineSeparator)))
        plain.prepend(QLatin1Char('\n'));
    cursor.insertText(plain);
}
