#include "mainwindow/memoassist.h"

#include "document/blocksections.h"
#include "document/configlines.h"
#include "mainwindow/memotext.h"

#include <QEvent>
#include <QHelpEvent>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolTip>

namespace {

bool isClosingLine(const QString& line) {
    return line == QLatin1String("}");
}

// Colours the lines of the paragraphs in view, just before the memo paints
// them. A memo may hold a whole file's blocks; colouring every paragraph on
// each load would cost as much as filling the memo, while only a screenful
// is ever seen. A paragraph is coloured again when the memo's text has
// changed since (the document's revision differs from the one noted in the
// paragraph's user state): the marks of a paragraph follow the lines before
// it, so an edit anywhere may change them.
class VisibleLineColours : public QObject {
public:
    VisibleLineColours(QPlainTextEdit* memo, memoassist::ExtraFormats extra)
        : QObject(memo), m_memo(memo), m_extra(std::move(extra)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            colourVisibleParagraphs();
        return false;
    }

private:
    void colourVisibleParagraphs() {
        QTextDocument* document = m_memo->document();
        // Every paragraph is at least one line high, so this many paragraphs
        // from the first one in view fill the viewport.
        const int lineHeight = qMax(1, m_memo->fontMetrics().lineSpacing());
        int left = m_memo->viewport()->height() / lineHeight + 2;
        QTextBlock block = m_memo->cursorForPosition(QPoint(0, 0)).block();
        const int revision = document->revision();
        for (; block.isValid() && left > 0; block = block.next(), --left) {
            if (block.userState() == revision)
                continue;
            QList<QTextLayout::FormatRange> formats = lineFormats(block.text());
            if (m_extra)
                formats += m_extra(block);
            block.layout()->setFormats(formats);
            block.setUserState(revision);
            document->markContentsDirty(block.position(), block.length());
        }
    }

    // One paragraph may hold several memo lines, held apart by line
    // separators.
    QList<QTextLayout::FormatRange> lineFormats(const QString& text) const {
        QList<QTextLayout::FormatRange> ranges;
        qsizetype start = 0;
        while (start <= text.size()) {
            qsizetype end = text.indexOf(QChar(QChar::LineSeparator), start);
            if (end < 0)
                end = text.size();
            const QString line = text.mid(start, end - start);
            switch (memoassist::lineLook(line)) {
            case memoassist::LineLook::Comment:
                ranges.append({int(start), int(line.size()), m_comment});
                break;
            case memoassist::LineLook::BlockFirst:
            case memoassist::LineLook::BlockEnd:
                ranges.append({int(start), int(line.size()), m_frame});
                break;
            case memoassist::LineLook::Plain:
                break;
            }
            start = end + 1;
        }
        return ranges;
    }

    static QTextCharFormat colour(const QColor& foreground) {
        QTextCharFormat format;
        format.setForeground(foreground);
        return format;
    }

    QPlainTextEdit* m_memo;
    memoassist::ExtraFormats m_extra;
    const QTextCharFormat m_comment = colour(QColor(0x6a, 0x73, 0x7d));
    const QTextCharFormat m_frame = colour(QColor(0x1f, 0x4e, 0x99));
};

// Shows the outside-block tool tip over the lines it concerns.
class OutsideLineTips : public QObject {
public:
    explicit OutsideLineTips(QPlainTextEdit* memo) : QObject(memo), m_memo(memo) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::ToolTip)
            return false;
        auto* help = static_cast<QHelpEvent*>(event);
        const QString tip = memoassist::toolTipAt(m_memo, help->pos());
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, m_memo->viewport());
        return true;
    }

private:
    QPlainTextEdit* m_memo;
};

} // namespace

memoassist::LineLook memoassist::lineLook(const QString& line) {
    if (line.startsWith(QLatin1Char('#')))
        return LineLook::Comment;
    if (isClosingLine(line))
        return LineLook::BlockEnd;
    if (blocks::blockStartKind(line))
        return LineLook::BlockFirst;
    return LineLook::Plain;
}

std::vector<bool> memoassist::linesOutsideBlocks(const QStringList& lines) {
    const qsizetype count = lines.size();
    std::vector<bool> outside(std::size_t(count), false);
    for (qsizetype i = 0; i < count; ++i) {
        const QString& line = lines.at(i);
        if (blocks::blockStartKind(line)) {
            qsizetype close = i + 1;
            while (close < count && !isClosingLine(lines.at(close)))
                ++close;
            if (close == count) {
                for (qsizetype k = i; k < count; ++k)
                    outside[std::size_t(k)] = !lines.at(k).isEmpty();
                break;
            }
            i = close;
            continue;
        }
        // A comment line belongs to the block that opens on the next line.
        const bool commentOfBlock = line.startsWith(blocks::kCommentPrefix) && i + 1 < count &&
                                    blocks::blockStartKind(lines.at(i + 1));
        outside[std::size_t(i)] = !line.isEmpty() && !commentOfBlock;
    }
    return outside;
}

namespace {

// The memo's lines, one at a time from a given one, up or down, read
// paragraph by paragraph: the lines of one paragraph are held apart by line
// separators (see setMemoText).
class MemoLineWalk {
public:
    MemoLineWalk(const QTextBlock& paragraph, int line) : m_paragraph(paragraph) {
        split();
        m_line = qBound(0, line, int(m_lines.size()) - 1);
    }
    const QString& text() const { return m_lines.at(m_line); }
    bool previous() {
        if (m_line > 0) {
            --m_line;
            return true;
        }
        const QTextBlock before = m_paragraph.previous();
        if (!before.isValid())
            return false;
        m_paragraph = before;
        split();
        m_line = int(m_lines.size()) - 1;
        return true;
    }
    bool next() {
        if (m_line + 1 < m_lines.size()) {
            ++m_line;
            return true;
        }
        const QTextBlock after = m_paragraph.next();
        if (!after.isValid())
            return false;
        m_paragraph = after;
        split();
        m_line = 0;
        return true;
    }

private:
    void split() { m_lines = m_paragraph.text().split(QChar(QChar::LineSeparator)); }

    QTextBlock m_paragraph;
    QStringList m_lines;
    int m_line = 0;
};

} // namespace

bool memoassist::outsideBlocksAt(const QTextDocument* document, int position) {
    // The same answer as linesOutsideBlocks() gives for the line, found from
    // the lines near it: a memo may hold a whole file, and the tool tip must
    // not read all of it on every hover.
    const QTextBlock paragraph = document->findBlock(position);
    if (!paragraph.isValid())
        return false;
    const int line = int(
        paragraph.text().left(position - paragraph.position()).count(QChar(QChar::LineSeparator)));
    const MemoLineWalk here(paragraph, line);
    const QString& text = here.text();
    if (text.isEmpty())
        return false;
    // The block the line belongs to opens at the nearest opening line above
    // it (or at the line itself) with no "}" line between: a "}" line ends
    // every block opened before it.
    bool inBlock = blocks::blockStartKind(text).has_value();
    for (MemoLineWalk up = here; !inBlock && up.previous();) {
        if (isClosingLine(up.text()))
            break;
        inBlock = blocks::blockStartKind(up.text()).has_value();
    }
    if (!inBlock) {
        MemoLineWalk down = here;
        const bool commentOfBlock = text.startsWith(blocks::kCommentPrefix) && down.next() &&
                                    blocks::blockStartKind(down.text());
        return !commentOfBlock;
    }
    // Inside a block that ends with its "}" line, or in one left open, which
    // counts as outside from its opening line on.
    if (isClosingLine(text))
        return false;
    for (MemoLineWalk down = here; down.next();) {
        if (isClosingLine(down.text()))
            return false;
    }
    return true;
}

QString memoassist::toolTipAt(const QPlainTextEdit* memo, const QPoint& pos) {
    const QTextCursor cursor = memo->cursorForPosition(pos);
    if (outsideBlocksAt(memo->document(), cursor.position()))
        return outsideLineTip();
    return QString();
}

QString memoassist::outsideLineTip() {
    return QStringLiteral("Эта строка не входит ни в один блок: сохранение запишет её в файл, "
                          "но следующая загрузка её не покажет.");
}

void memoassist::setUpBlockMemo(QPlainTextEdit* memo, ExtraFormats extra) {
    memo->viewport()->installEventFilter(new VisibleLineColours(memo, std::move(extra)));
    memo->viewport()->installEventFilter(new OutsideLineTips(memo));
}

void memoassist::setFontAndTabStops(QPlainTextEdit* memo) {
    // Block lines line up in columns, as the bot's own files show them.
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(memo->font().pixelSize() > 0 ? memo->font().pixelSize() : 11);
    memo->setFont(font);
    memo->setTabStopDistance(4 * memo->fontMetrics().horizontalAdvance(QLatin1Char(' ')));
}

void memoassist::appendAndShow(QPlainTextEdit* memo, const QString& text) {
    const int start = memo->document()->characterCount() - 1;
    appendMemoText(memo, text);
    // The end first, then the start of what was added: a block shorter than
    // the memo shows whole, a taller one from its first line. The cursor
    // stays at the start of the new lines.
    QTextCursor cursor = memo->textCursor();
    cursor.movePosition(QTextCursor::End);
    memo->setTextCursor(cursor);
    memo->ensureCursorVisible();
    cursor.setPosition(qMin(start + 1, memo->document()->characterCount() - 1));
    cursor.movePosition(QTextCursor::StartOfLine);
    memo->setTextCursor(cursor);
    memo->ensureCursorVisible();
}
