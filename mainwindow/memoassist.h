#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QTextLayout>
#include <functional>
#include <vector>

class QPlainTextEdit;
class QTextDocument;
class QPoint;
class QTextBlock;

// What the block memos do for the player beyond holding text: a monospace
// font, a light colour for the lines that frame a block, and a tool tip on
// lines that belong to no block.
namespace memoassist {

// How a single line is coloured; decided by the line alone, so the colour
// follows the text as the player types.
enum class LineLook { Plain, Comment, BlockFirst, BlockEnd };
LineLook lineLook(const QString& line);

// For every line of a memo: whether it lies outside every block. A save
// writes such a line into the block area, but the next load shows only
// blocks, so the line is lost then. Empty lines are never outside: the
// gaps between blocks are expected. A block without its "}" counts as
// outside from its opening line on.
std::vector<bool> linesOutsideBlocks(const QStringList& lines);

// Whether the memo line at a position of the memo's document lies outside
// every block, as linesOutsideBlocks() says, found without reading the whole
// memo.
bool outsideBlocksAt(const QTextDocument* document, int position);

// The tool tip of a line outside every block.
QString outsideLineTip();
// The tool tip at a point of the memo's viewport: the one above for a line
// outside every block, else none.
QString toolTipAt(const QPlainTextEdit* memo, const QPoint& pos);

// Formats laid over a paragraph's colours (the marks of names the bot does
// not know); they may depend on the paragraphs before it.
using ExtraFormats = std::function<QList<QTextLayout::FormatRange>(const QTextBlock&)>;

// Colours and tool tips for one block memo.
void setUpBlockMemo(QPlainTextEdit* memo, ExtraFormats extra = {});

// A monospace font, with tab stops of four blanks. Setting the font loads
// it, so a window calls this when the memo is first shown.
void setFontAndTabStops(QPlainTextEdit* memo);

// Appends memo text (see appendMemoText) and scrolls so that the appended
// lines show, their first line at least; the text cursor goes to their
// first line.
void appendAndShow(QPlainTextEdit* memo, const QString& text);

} // namespace memoassist
