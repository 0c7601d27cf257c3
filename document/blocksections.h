#pragma once

#include "document/blockkinds.h"
#include "document/configlines.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

// Skill, buy and storage blocks move between the document and three memos as
// raw text. A memo text is lines each followed by CR LF (appending a line adds
// the line and then a break), so a memo filled by the loaders ends with a
// break.
//
// The loaders leave the document alone; the stores change it only when they
// succeed, so a failure leaves it as it was. A block without its "}" raises
// "List index out of bounds (n)", n being the line count, as a line-by-line
// copy would have run off the end.

// A memo's lines as the last load or save left them, each with the line of
// the document it stands on; -1 for a line that stands on none (the empty
// line a load puts after each block).
struct MemoSource {
    QStringList lines;
    std::vector<qsizetype> origins;
    // Whether the lines came from the document or were stored into it; a
    // memo of a window that loaded nothing has no lines behind it.
    bool inDocument = false;

    // The memo text: every line followed by CR LF.
    QString text() const;
    // The same lines on the document lines `newIndex` gives for the old ones.
    void moveTo(const std::vector<qsizetype>& newIndex);
};

namespace blocks {
// Appends one memo line (the line, then CR LF) to a memo text.
void appendMemoLine(QString& memo, const QString& line);

// The lines of a memo text; a break at its end starts no further line.
QStringList memoLines(const QString& memo);

// A memo as the window shows it, line by line: the text split at every
// break, so a memo that ends with a break ends with an empty line and an
// empty memo is one empty line. A window reads its memos so, without
// joining millions of lines into one text first.
QStringList shownLines(const QString& memo);
// The memo text of shown lines, CR LF between them.
QString shownText(const QStringList& lines);
// Whether shown lines are an empty memo.
bool isEmptyMemo(const QStringList& lines);

// Where a memo of `kind` goes into `lines` when nothing of it stands there
// yet: in front of the returned line (count() for the end), or -1 when the
// document lacks the kind's area. The blocks in the document stay where they
// are; the memo never goes inside one.
qsizetype areaInsertionPoint(const ConfigLines& lines, Kind kind);
// A memo without its area goes at the end of the document, after an empty
// line: whether one must be added for that.
bool needsEmptyLineAtEnd(const ConfigLines& lines);
} // namespace blocks

struct TradeMemos {
    MemoSource buy;
    MemoSource store;
};

// Every skill block, with the comment line in front of it, in document order,
// each followed by an empty line.
MemoSource LoadSkillBlocks(const ConfigLines& lines);
// Every buy block and every get request, with their comment lines.
TradeMemos LoadTradeBlocks(const ConfigLines& lines);

// The memo texts a save stores, indexed by blocks::Kind. A memo without a
// value stores nothing: its kind's blocks stay where they stand.
using BlockMemos = std::array<std::optional<QString>, blocks::kKindCount>;

// Stores whole memos, the way a memo that no load filled is stored. The
// blocks are found once, in the document as the save starts; each stored
// kind then loses exactly its blocks (wherever they stand) and the empty
// lines inside its area, and gains two empty lines and the memo lines at the
// area's start: the third line after "######## Block options ########", the
// line after "######## Autostorage/autosell ########", the line after
// "relogAfterStorage". Every other line keeps its place and order. An area
// ends before its end line ("autoSwitch_default_rightHand", "sellAuto",
// "########"), or at the end of the document when there is none. A document
// without a kind's area gets that memo at its end, after an empty line.
//
// Returns, per stored kind, the line the memo's first line went to, and where
// each line of the document went. Raises the list error when the document holds a block
// without its "}", and an error naming the memo and the line when a memo that
// would be stored does; nothing changes then.
struct StoredBlocks {
    std::array<qsizetype, blocks::kKindCount> firstLine{-1, -1, -1}; // -1: not stored
    std::vector<qsizetype> newIndex; // per line before; -1 for a removed one
};
StoredBlocks StoreBlocks(ConfigLines& lines, const BlockMemos& memos);

// The empty get request the user fills in, as memo text.
QString emptyGetRequest();
