#pragma once

#include "document/configlines.h"

#include <QString>
#include <optional>
#include <vector>

// Skill, buy and storage blocks move between the document and three memos as
// raw text. A memo text is lines each followed by CR LF (appending a line adds
// the line and then a break), so a memo filled by the loaders ends with a break.
//
// A block starts at a line that begins with its kind's prefix and whose last
// character other than blanks and tabs is "{", and ends at the first following
// line that is exactly "}". One scan in document order finds the blocks of all
// three kinds; a line inside a block never starts another, so blocks do not
// nest. The comment line in front of a block ("##### " ...) belongs to it.
//
// The loaders leave the document alone and return the memo texts; the stores
// change the document only when they succeed, so a failure leaves it as it was.
// A block without its "}" raises "List index out of bounds (n)", n being the
// line count, as a line-by-line copy would have run off the end.

namespace blocks {
inline constexpr QLatin1StringView kCommentPrefix{"##### "};
inline constexpr QLatin1StringView kSkillAnchor{"######## Block options ########"};
inline constexpr QLatin1StringView kSkillEnd{"autoSwitch_default_rightHand"};
inline constexpr QLatin1StringView kBuyAnchor{"######## Autostorage/autosell ########"};
inline constexpr QLatin1StringView kBuyEnd{"sellAuto"};
inline constexpr QLatin1StringView kStorageAnchor{"relogAfterStorage"};
inline constexpr QLatin1StringView kStorageEnd{"########"};
inline constexpr QLatin1StringView kBuyStart{"buyAuto"};
inline constexpr QLatin1StringView kGetStart{"getAuto"};

enum class Kind { Skill, Buy, Get };

// The kind of block that `line` opens, if it opens one.
std::optional<Kind> blockStartKind(const QString& line);

struct Block {
    Kind kind;
    qsizetype first; // the comment line in front, or the opening line
    qsizetype open;  // the line that opens the block
    qsizetype close; // the "}" line
};

// Every block of the lines, in document order. Raises the list error when a
// block has no "}" before the end.
std::vector<Block> findBlocks(const QStringList& lines);

// The index of the opening line of the block that has no "}" before the end,
// or -1 when every block is closed.
qsizetype unclosedBlockStart(const QStringList& lines);

// Appends one memo line (the line, then CR LF) to a memo text.
void appendMemoLine(QString& memo, const QString& line);

// The lines a memo text becomes in the document: split at every break, with
// an empty line after a final break; the empty memo is one empty line.
QStringList memoLines(const QString& memo);
} // namespace blocks

struct TradeMemos {
    QString buy;
    QString store;
};

// Every skill block, with the comment line in front of it, in document order.
QString LoadSkillBlocks(const ConfigLines& lines);
// Every buy block and every get request, with their comment lines.
TradeMemos LoadTradeBlocks(const ConfigLines& lines);

// The memo texts a save stores. A memo without a value stores nothing: its
// kind's blocks stay where they stand.
struct BlockMemos {
    std::optional<QString> skills;
    std::optional<QString> buy;
    std::optional<QString> store;
};

// Stores the memos, in the order skill area, buy area, storage area. The
// blocks are found once, in the document as the save starts; each store then
// removes exactly the blocks of its kind among them (wherever they stand) and
// the empty lines inside its area, and inserts two empty lines and the memo
// lines at the area's start: the third line after "######## Block options
// ########", the line after "######## Autostorage/autosell ########", the line
// after "relogAfterStorage". Every other line keeps its place and order, also
// the lines an earlier store of this save inserted. An area ends before its
// end line ("autoSwitch_default_rightHand", "sellAuto", "########"), or at the
// end of the document when there is none. Without its anchor a kind is not
// stored: its blocks stay and its memo is not saved.
//
// Raises the list error when the document holds a block without its "}", and
// an error naming the memo and the line when a memo that would be stored
// does; nothing changes then.
void StoreBlocks(ConfigLines& lines, const BlockMemos& memos);

// StoreBlocks with one memo, or with the two trade memos. A save stores all
// its memos in one StoreBlocks call: the blocks must be found once, before
// any memo goes in, or two areas that touch can gain an empty line on every
// save.
void StoreSkillBlocks(ConfigLines& lines, const QString& skillsMemo);
void StoreTradeBlocks(ConfigLines& lines, const QString& buyMemo, const QString& storeMemo);

// The empty get request the user fills in, as memo text.
QString emptyGetRequest();
