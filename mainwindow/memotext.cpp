// The memo texts of the three block memos: lines joined by CR LF, as the
// block sections read and write them.
#include "mainwindow/memotext.h"

#include "document/blocksections.h"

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

// A line end in a memo's raw text: between paragraphs, between the lines
// a paragraph holds, or typed by the player.
bool isLineEnd(char16_t c) {
    return c == u'\n' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
}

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

// Whether a character of a memo's raw text is not itself: a character the
// widget keeps for itself (shown as a stand-in), a stand-in or a fold.
bool isSpecial(char16_t c) {
    return standInFor(c) != 0 || isStandIn(c);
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
        if (c.unicode() >= 0x2028 && isSpecial(c.unicode()))
            return true;
    }
    return false;
}

// Appends `shown` (a line as the memo shows it) to `out`, folded when it is
// longer than kFoldAbove.
void appendFolded(QStringView shown, Folds& folds, QString& out) {
    if (shown.size() <= kFoldAbove) {
        out += shown;
        return;
    }
    qsizetype head = kFoldKeep;
    qsizetype tail = shown.size() - kFoldKeep;
    // Neither a surrogate pair nor an escape and what it escapes is split.
    if (shown.at(head - 1).isHighSurrogate() || shown.at(head - 1).unicode() == kEscape)
        --head;
    if (shown.at(tail).isLowSurrogate() || shown.at(tail - 1).unicode() == kEscape)
        --tail;
    const char16_t fold = folds.fold(shown.mid(head, tail - head).toString());
    if (fold == 0) {
        out += shown;
        return;
    }
    out += shown.left(head);
    out += QChar(fold);
    out += shown.mid(tail);
}

// Appends one memo line as the memo shows it to `out`.
void appendShownLine(QStringView line, Folds& folds, QString& out) {
    if (!needsStandIns(line)) {
        appendFolded(line, folds, out);
        return;
    }
    QString shown;
    shown.reserve(line.size() + 16);
    for (const QChar c : line) {
        if (isStandIn(c.unicode()))
            shown += QChar(kEscape);
        const char16_t standIn = standInFor(c.unicode());
        shown += standIn != 0 ? QChar(standIn) : c;
    }
    appendFolded(shown, folds, out);
}

// Memo text as the memo's paragraphs: a text document pays for every
// paragraph it holds far more than for its characters, so up to
// kLinesPerParagraph lines share a paragraph, held apart by line separators.
// A paragraph is laid out whole whenever a line of it changes or comes into
// view, so one is also closed once it holds kParagraphChars characters. The
// memo shows the same lines either way. Lines end at CR LF, a lone CR or a
// lone LF; a break at the very end starts no further line.
QString shownText(QStringView text, Folds& folds) {
    constexpr int kLinesPerParagraph = 64;
    constexpr qsizetype kParagraphChars = 8192;
    QString plain;
    plain.reserve(text.size() + 16);
    const QChar* chars = text.data();
    const qsizetype size = text.size();
    int linesInParagraph = 0;
    qsizetype paragraphStart = 0;
    qsizetype start = 0;
    while (start < size) {
        qsizetype end = start;
        while (end < size && chars[end] != u'\n' && chars[end] != u'\r')
            ++end;
        appendShownLine(text.mid(start, end - start), folds, plain);
        if (end == size)
            break;
        start = end + (chars[end] == u'\r' && end + 1 < size && chars[end + 1] == u'\n' ? 2 : 1);
        if (++linesInParagraph == kLinesPerParagraph ||
            plain.size() - paragraphStart >= kParagraphChars) {
            plain += QLatin1Char('\n');
            linesInParagraph = 0;
            paragraphStart = plain.size();
        } else {
            plain += QChar(QChar::LineSeparator);
        }
    }
    return plain;
}

// Appends `raw`, text of a memo's document, as memo text. Paragraph ends
// and the line separators shownText uses both end a line. One pass copies
// runs of ordinary characters whole: a load reads every memo back (to
// restore it should the load fail) and a save reads all three.
void appendOwnText(const Folds& folds, QStringView raw, QString& text) {
    const QChar* chars = raw.data();
    const qsizetype size = raw.size();
    qsizetype run = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = chars[i].unicode();
        if (c != u'\n' && c < 0x2028)
            continue;
        const bool lineEnd = isLineEnd(c);
        if (!lineEnd && !isSpecial(c))
            continue;
        text.append(chars + run, i - run);
        if (lineEnd) {
            text += QLatin1String("\r\n");
        } else if (c == kEscape && i + 1 < size && isStandIn(chars[i + 1].unicode())) {
            text += chars[++i];
        } else if (const QString* middle = isFold(c) ? folds.middle(c) : nullptr) {
            // The folded middle is shown text too.
            appendOwnText(folds, *middle, text);
        } else {
            text += QChar(ownFor(c));
        }
        run = i + 1;
    }
    text.append(chars + run, size - run);
}

} // namespace

QString ownMemoText(const QTextDocument* document, const QString& raw) {
    QString text;
    text.reserve(raw.size() + raw.size() / 32 + 16);
    appendOwnText(Folds::of(document), raw, text);
    return text;
}

std::optional<bool> sameMemoSpan(QStringView before, QStringView now) {
    if (before.size() != now.size())
        return false;
    // Up to the first place they differ, both read the same; there a
    // character that stands for itself (or a line end, CR LF) differs from
    // whatever the other holds unless one is a CR, a stand-in or a fold.
    for (qsizetype i = 0; i < before.size(); ++i) {
        const char16_t a = before[i].unicode();
        const char16_t b = now[i].unicode();
        if (a == b || (isLineEnd(a) && isLineEnd(b)))
            continue;
        const auto plain = [](char16_t c) {
            return c != u'\r' && (c < 0x2028 || isLineEnd(c) || !isSpecial(c));
        };
        if (plain(a) && plain(b))
            return false;
        return std::nullopt;
    }
    return true;
}

QString memoText(const QPlainTextEdit* memo) {
    // Paragraph by paragraph, so a memo of megabytes is not copied whole
    // first; their raw text keeps every character as typed (the plain-text
    // view would turn no-break spaces into blanks).
    const QTextDocument* document = memo->document();
    const Folds& folds = Folds::of(document);
    const qsizetype size = document->characterCount();
    QString text;
    text.reserve(size + size / 32 + 16);
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block != document->begin())
            text += QLatin1String("\r\n");
        appendOwnText(folds, block.text(), text);
    }
    return text;
}

namespace {

// Whether a paragraph's raw text is its lines as they stand, between line
// ends: no stand-in, fold or CR to turn back first.
bool isPlain(QStringView raw) {
    return std::all_of(raw.begin(), raw.end(), [](QChar ch) {
        const char16_t c = ch.unicode();
        return c < 0x2028 ? c != u'\r' : isLineEnd(c) || !isSpecial(c);
    });
}

} // namespace

QStringList memoShownLines(const QPlainTextEdit* memo) {
    // A paragraph holds a block's lines, one after the other; nearly always
    // they stand in it as they are, and each is copied out once.
    const QTextDocument* document = memo->document();
    const Folds& folds = Folds::of(document);
    QStringList lines;
    lines.reserve(document->blockCount());
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        QString raw = block.text();
        if (!isPlain(raw)) {
            QString text;
            appendOwnText(folds, raw, text);
            lines.append(blocks::shownLines(text));
            continue;
        }
        const QChar* chars = raw.constData();
        qsizetype start = 0;
        for (qsizetype i = 0; i < raw.size(); ++i) {
            if (isLineEnd(chars[i].unicode())) {
                lines.emplace_back(chars + start, i - start);
                start = i + 1;
            }
        }
        if (start == 0)
            lines.append(std::move(raw));
        else
            lines.emplace_back(chars + start, raw.size() - start);
    }
    return lines;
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
