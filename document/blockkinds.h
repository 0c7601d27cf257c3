#pragma once

#include "document/lumseterror.h"

#include <QLatin1StringView>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

// The three kinds of block the editor moves between the document and its
// memos, written once as data: what opens a block of each kind, the memo that
// shows it and the area of the file its memo belongs to.
//
// A block starts at a line that begins with one of its kind's prefixes and
// whose last character other than blanks and tabs is "{", and ends at the
// first following line that is exactly "}". One scan in document order finds
// the blocks of all kinds; a line inside a block never starts another, so
// blocks do not nest. The comment line in front of a block ("##### " ...)
// belongs to it.
namespace blocks {

enum class Kind { Skill, Buy, Get };
inline constexpr int kKindCount = 3;

inline constexpr QLatin1StringView kCommentPrefix{"##### "};

struct KindInfo {
    Kind kind;
    // The openings of a block; a kind has up to four.
    std::array<QLatin1StringView, 4> prefixes;
    // The memo that shows the blocks (object name) and its caption, as an
    // error names it.
    const char* memo;
    const char* caption; // UTF-8
    // The area a save puts the memo in: the line that heads it (the whole
    // line, or its beginning when `anchorIsPrefix`), the lines right after
    // the heading that stay whatever they are, and the line that ends it.
    QLatin1StringView anchor;
    bool anchorIsPrefix;
    int keptAfterAnchor;
    QLatin1StringView end;
};

extern const std::array<KindInfo, kKindCount> kKinds;

inline const KindInfo& info(Kind kind) {
    return kKinds[size_t(kind)];
}
QString caption(Kind kind);

// The kind of block that `line` opens, if it opens one.
std::optional<Kind> blockStartKind(const QString& line);
// Whether the last character of `line` other than blanks and tabs is "{".
bool endsWithOpeningBrace(const QString& line);
// Whether `line` ends a block: it is exactly "}".
bool isClosingLine(const QString& line);
// Whether `line` is the heading of `kind`'s area.
bool isAnchor(const KindInfo& kind, const QString& line);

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

// The error of a save that a line of a memo stops: which memo, and which of
// its lines (from 0), so the window can show the player that line.
class MemoLineError : public LumsetError {
public:
    MemoLineError(const QString& message, Kind kind, qsizetype line)
        : LumsetError(message), m_kind(kind), m_line(line) {}
    Kind kind() const { return m_kind; }
    qsizetype line() const { return m_line; }

private:
    Kind m_kind;
    qsizetype m_line;
};

// Raises a MemoLineError naming `kind`'s memo, the line and the block when
// the memo `lines` hold a block without its "}": a file written from them
// could not be loaded again.
void checkMemoBlocks(Kind kind, const QStringList& lines);

} // namespace blocks
