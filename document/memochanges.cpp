#include "document/memochanges.h"

#include <algorithm>
#include <functional>
#include <utility>

using namespace blocks;

namespace {

// A run of memo lines compared as one: a block with the comment line in
// front of it, or a single line outside any block.
struct Unit {
    qsizetype begin;
    qsizetype end; // one past the last line
    bool block;
};

// `unclosed`, when given, is set when a block has no "}".
std::vector<Unit> unitsOf(const QStringList& lines, bool* unclosed = nullptr) {
    std::vector<Unit> units;
    const qsizetype count = lines.size();
    // No more units than lines (a list as large as the lines' own), filled
    // once.
    units.reserve(size_t(count));
    for (qsizetype i = 0; i < count; ++i) {
        qsizetype close = -1;
        if (blockStartKind(lines.at(i))) {
            close = i + 1;
            while (close < count && !isClosingLine(lines.at(close)))
                ++close;
        }
        if (close == count && unclosed)
            *unclosed = true;
        if (close < 0 || close == count) {
            units.push_back(Unit{i, i + 1, false});
            continue;
        }
        qsizetype begin = i;
        if (!units.empty() && !units.back().block && units.back().begin == i - 1 &&
            lines.at(i - 1).startsWith(kCommentPrefix)) {
            units.pop_back();
            begin = i - 1;
        }
        units.push_back(Unit{begin, close + 1, true});
        i = close;
    }
    return units;
}

bool sameLines(const QStringList& a, const Unit& x, const QStringList& b, const Unit& y) {
    if (x.block != y.block || x.end - x.begin != y.end - y.begin)
        return false;
    for (qsizetype i = 0; i < x.end - x.begin; ++i) {
        if (a.at(x.begin + i) != b.at(y.begin + i))
            return false;
    }
    return true;
}

using Match = std::pair<qsizetype, qsizetype>;

// The pairs of a longest common subsequence of [0, n) and [0, m) under
// `equal`, in order. A common end and start are matched first; the rest
// (usually a few changed lines) by a table, or, when that would be too
// large, not at all.
std::vector<Match> commonSubsequence(qsizetype n, qsizetype m,
                                     const std::function<bool(qsizetype, qsizetype)>& equal) {
    std::vector<Match> tail;
    while (n > 0 && m > 0 && equal(n - 1, m - 1)) {
        --n;
        --m;
        tail.emplace_back(n, m);
    }
    std::vector<Match> matches;
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < n && j < m && equal(i, j))
        matches.emplace_back(i++, j++);
    const qsizetype rows = n - i;
    const qsizetype cols = m - j;
    constexpr qsizetype kMaxCells = qsizetype(4) * 1024 * 1024;
    if (rows > 0 && cols > 0 && rows * cols <= kMaxCells) {
        // length[r][c]: the longest common subsequence of the rows from r and
        // the columns from c.
        std::vector<qint32> length(size_t((rows + 1) * (cols + 1)), 0);
        const auto at = [&](qsizetype r, qsizetype c) -> qint32& {
            return length[size_t(r * (cols + 1) + c)];
        };
        for (qsizetype r = rows - 1; r >= 0; --r) {
            for (qsizetype c = cols - 1; c >= 0; --c) {
                at(r, c) = equal(i + r, j + c) ? at(r + 1, c + 1) + 1
                                               : std::max(at(r + 1, c), at(r, c + 1));
            }
        }
        qsizetype r = 0;
        qsizetype c = 0;
        while (r < rows && c < cols) {
            if (equal(i + r, j + c)) {
                matches.emplace_back(i + r, j + c);
                ++r;
                ++c;
            } else if (at(r + 1, c) >= at(r, c + 1)) {
                ++r;
            } else {
                ++c;
            }
        }
    }
    matches.insert(matches.end(), tail.rbegin(), tail.rend());
    return matches;
}

enum class OpType { Keep, Remove, Insert };

// An operation on `count` consecutive lines.
struct Op {
    OpType type;
    qsizetype source = -1;  // first line of the source (Keep, Remove)
    qsizetype memo = -1;    // first line of the memo (Keep, Insert)
    qsizetype inFront = -1; // Insert: the source line they must stand right in front of
    qsizetype count = 1;
};

// How finely a memo is compared: line by line inside changed blocks, block
// by block, or not at all (the whole memo replaces its lines).
enum Tier { Lines, Units, Whole, kTiers };

class Comparison {
public:
    Comparison(const MemoSource& source, const QStringList& memo)
        : m_source(source), m_memo(memo), m_sourceUnits(unitsOf(source.lines)),
          m_memoUnits(unitsOf(memo, &m_unclosed)) {}

    const std::vector<Unit>& memoUnits() const { return m_memoUnits; }
    bool memoHasUnclosedBlock() const { return m_unclosed; }

    std::vector<Op> ops(Tier tier) {
        m_ops.clear();
        const std::vector<Unit>& a = m_sourceUnits;
        const std::vector<Unit>& b = m_memoUnits;
        if (tier == Whole) {
            gap(a, 0, qsizetype(a.size()), b, 0, qsizetype(b.size()), false);
            return std::exchange(m_ops, {});
        }
        const auto matches = commonSubsequence(
            qsizetype(a.size()), qsizetype(b.size()), [&](qsizetype x, qsizetype y) {
                return sameLines(m_source.lines, a[size_t(x)], m_memo, b[size_t(y)]);
            });
        qsizetype x = 0;
        qsizetype y = 0;
        for (const Match& match : matches) {
            gap(a, x, match.first, b, y, match.second, tier == Lines);
            keep(a[size_t(match.first)], b[size_t(match.second)]);
            x = match.first + 1;
            y = match.second + 1;
        }
        gap(a, x, qsizetype(a.size()), b, y, qsizetype(b.size()), tier == Lines);
        return std::exchange(m_ops, {});
    }

private:
    const QString& opener(const QStringList& lines, const Unit& unit) const {
        const bool commented = unit.end - unit.begin > 2 && !blockStartKind(lines.at(unit.begin));
        return lines.at(unit.begin + (commented ? 1 : 0));
    }

    void keep(const Unit& a, const Unit& b) {
        m_ops.push_back(Op{OpType::Keep, a.begin, b.begin, -1, a.end - a.begin});
    }

    // Units cover their lines in order, so a run of units is a run of lines.
    void removeAndInsert(const std::vector<Unit>& a, qsizetype a0, qsizetype a1,
                         const std::vector<Unit>& b, qsizetype b0, qsizetype b1) {
        if (a0 < a1) {
            const qsizetype first = a[size_t(a0)].begin;
            m_ops.push_back(Op{OpType::Remove, first, -1, -1, a[size_t(a1 - 1)].end - first});
        }
        if (b0 < b1) {
            const qsizetype first = b[size_t(b0)].begin;
            m_ops.push_back(Op{OpType::Insert, -1, first, -1, b[size_t(b1 - 1)].end - first});
        }
    }

    // Units a0..a1 of the source became b0..b1 of the memo. With `pair`,
    // blocks that still open with the same line, or that stand alone at the
    // same place, are compared line by line.
    void gap(const std::vector<Unit>& a, qsizetype a0, qsizetype a1, const std::vector<Unit>& b,
             qsizetype b0, qsizetype b1, bool pair) {
        if (!pair) {
            removeAndInsert(a, a0, a1, b, b0, b1);
            return;
        }
        const auto alike = [&](qsizetype x, qsizetype y) {
            const Unit& u = a[size_t(a0 + x)];
            const Unit& v = b[size_t(b0 + y)];
            if (u.block != v.block)
                return false;
            return u.block ? opener(m_source.lines, u) == opener(m_memo, v)
                           : m_source.lines.at(u.begin) == m_memo.at(v.begin);
        };
        const auto matches = commonSubsequence(a1 - a0, b1 - b0, alike);
        qsizetype x = a0;
        qsizetype y = b0;
        const auto between = [&](qsizetype xEnd, qsizetype yEnd) {
            // Blocks left over on both sides in equal numbers changed their
            // first line: still compared line by line, in order.
            const auto blocksIn = [](const std::vector<Unit>& units, qsizetype from, qsizetype to) {
                return std::count_if(units.begin() + from, units.begin() + to,
                                     [](const Unit& u) { return u.block; });
            };
            if (xEnd - x == yEnd - y && blocksIn(a, x, xEnd) == xEnd - x &&
                blocksIn(b, y, yEnd) == yEnd - y) {
                for (; x < xEnd; ++x, ++y)
                    lines(a[size_t(x)], b[size_t(y)]);
                return;
            }
            removeAndInsert(a, x, xEnd, b, y, yEnd);
        };
        for (const Match& match : matches) {
            between(a0 + match.first, b0 + match.second);
            x = a0 + match.first;
            y = b0 + match.second;
            lines(a[size_t(x)], b[size_t(y)]);
            ++x;
            ++y;
        }
        between(a1, b1);
    }

    // One block of the source and its changed form in the memo, line by line.
    void lines(const Unit& a, const Unit& b) {
        const auto matches =
            commonSubsequence(a.end - a.begin, b.end - b.begin, [&](qsizetype x, qsizetype y) {
                return m_source.lines.at(a.begin + x) == m_memo.at(b.begin + y);
            });
        qsizetype x = a.begin;
        qsizetype y = b.begin;
        bool sourceSeen = false;
        const auto segment = [&](qsizetype xEnd, qsizetype yEnd, qsizetype next) {
            for (; x < xEnd; ++x) {
                m_ops.push_back(Op{OpType::Remove, x});
                sourceSeen = true;
            }
            // Lines that begin the block stand right in front of its first
            // kept line, not after whatever stands before the block.
            for (; y < yEnd; ++y)
                m_ops.push_back(Op{OpType::Insert, -1, y, sourceSeen ? -1 : next});
        };
        for (const Match& match : matches) {
            segment(a.begin + match.first, b.begin + match.second, a.begin + match.first);
            m_ops.push_back(Op{OpType::Keep, x, y});
            sourceSeen = true;
            ++x;
            ++y;
        }
        segment(a.end, b.end, -1);
    }

    const MemoSource& m_source;
    const QStringList& m_memo;
    bool m_unclosed = false;
    std::vector<Unit> m_sourceUnits;
    std::vector<Unit> m_memoUnits;
    std::vector<Op> m_ops;
};

// Where the memo lines of one stored memo go: the source line each keeps,
// and the runs of lines inserted.
struct Placed {
    std::vector<qsizetype> kept; // per memo line: the document line it keeps, or -1
    struct Run {
        qsizetype first; // memo line
        qsizetype count;
        int insertion;
    };
    std::vector<Run> runs;
};

// Adds the edit `ops` make to `edit`.
Placed addEdit(LineEdit& edit, const ConfigLines& doc, Kind kind, const MemoSource& source,
               const QStringList& memo, const std::vector<Op>& ops) {
    Placed placed;
    placed.kept.assign(size_t(memo.size()), -1);

    // Consecutive memo lines inserted with one anchor go in as one
    // insertion that shares the memo's lines.
    enum Anchor { After, Before, Area };
    Anchor runAnchor = After;
    qsizetype runLine = -2;
    qsizetype runFirst = 0;
    qsizetype runCount = 0;
    // A run goes on where the last one stopped when only a memo line with no
    // document line behind it came between them.
    std::pair<Anchor, qsizetype> flushed{After, -2};
    const auto flush = [&] {
        if (runCount == 0)
            return;
        const bool goesOn = flushed == std::pair(runAnchor, runLine);
        flushed = {runAnchor, runLine};
        int number = -1;
        if (runAnchor == After) {
            number = edit.insertAfter(runLine, memo, runFirst, runCount);
        } else if (runAnchor == Before) {
            number = edit.insertBefore(runLine, memo, runFirst, runCount);
        } else {
            qsizetype point = areaInsertionPoint(doc, kind);
            if (point < 0) {
                // Without its area a memo goes at the end, after an empty line.
                point = doc.count();
                if (!goesOn && needsEmptyLineAtEnd(doc))
                    edit.insertBefore(point, QStringList{QString()});
            }
            number = edit.insertBefore(point, memo, runFirst, runCount);
        }
        placed.runs.push_back(Placed::Run{runFirst, runCount, number});
        runCount = 0;
    };

    qsizetype last = -1; // document line of the nearest source line so far
    for (const Op& op : ops) {
        if (op.type != OpType::Insert) {
            for (qsizetype i = 0; i < op.count; ++i) {
                const qsizetype line = source.origins[size_t(op.source + i)];
                if (line >= 0) {
                    last = line;
                    if (op.type == OpType::Remove)
                        edit.remove(line);
                }
                if (op.type == OpType::Keep)
                    placed.kept[size_t(op.memo + i)] = line;
            }
            continue;
        }
        Anchor anchor = Area;
        qsizetype at = -1;
        const qsizetype inFront = op.inFront >= 0 ? source.origins[size_t(op.inFront)] : -1;
        if (inFront >= 0) {
            anchor = Before;
            at = inFront;
        } else if (last >= 0) {
            anchor = After;
            at = last;
        }
        if (anchor != runAnchor || at != runLine || op.memo != runFirst + runCount)
            flush();
        if (runCount == 0)
            runFirst = op.memo;
        runAnchor = anchor;
        runLine = at;
        runCount += op.count;
    }
    flush();
    return placed;
}

// The memo lines' lines in the stored document.
std::vector<qsizetype> storedLines(Placed placed, const ConfigLines::Applied& applied) {
    std::vector<qsizetype> lines = std::move(placed.kept);
    for (qsizetype& line : lines) {
        if (line >= 0)
            line = applied.newIndex[size_t(line)];
    }
    for (const Placed::Run& run : placed.runs) {
        const qsizetype first = applied.inserted[size_t(run.insertion)];
        for (qsizetype i = 0; i < run.count; ++i)
            lines[size_t(run.first + i)] = first + i;
    }
    return lines;
}

// Whether loading `doc` gives exactly the blocks of `memo`, whose lines stand
// on `at`: each block on consecutive lines, in the memo's order, found as that
// block, and no line of the memo inside any other block.
bool loadsBack(const QStringList& doc, const std::vector<Unit>& memo,
               const std::vector<qsizetype>& at) {
    std::vector<Block> found;
    try {
        found = findBlocks(doc);
    } catch (...) {
        return false;
    }
    // The found block that holds `line`, or -1: they stand in order, apart.
    const auto blockAt = [&found](qsizetype line) -> qsizetype {
        auto after = std::upper_bound(found.begin(), found.end(), line,
                                      [](qsizetype l, const Block& b) { return l < b.first; });
        if (after == found.begin() || std::prev(after)->close < line)
            return -1;
        return std::prev(after) - found.begin();
    };
    std::vector<bool> expected(found.size(), false);
    // The blocks stand in the memo's order: a reload shows them as typed, and
    // the bot tries blocks of a kind in the order they stand.
    qsizetype previous = -1;
    for (const Unit& unit : memo) {
        if (!unit.block)
            continue;
        const qsizetype first = at[size_t(unit.begin)];
        const qsizetype close = at[size_t(unit.end - 1)];
        if (first <= previous)
            return false;
        previous = close;
        for (qsizetype l = unit.begin; l < unit.end; ++l) {
            if (at[size_t(l)] != first + (l - unit.begin))
                return false;
        }
        const qsizetype b = blockAt(close);
        if (b < 0 || found[size_t(b)].first != first || found[size_t(b)].close != close)
            return false;
        expected[size_t(b)] = true;
    }
    // No other line of the memo inside a block the memo does not show.
    std::vector<bool> memoLine(size_t(doc.size()), false);
    for (const qsizetype line : at) {
        if (line >= 0)
            memoLine[size_t(line)] = true;
    }
    for (size_t b = 0; b < found.size(); ++b) {
        if (expected[b])
            continue;
        for (qsizetype l = found[b].first; l <= found[b].close; ++l) {
            if (memoLine[size_t(l)])
                return false;
        }
    }
    return true;
}

} // namespace

void storeMemoChanges(ConfigLines& doc, std::array<MemoSource, kKindCount>& sources,
                      MemoChanges memos) {
    std::array<QStringList, kKindCount> memoLinesOf;
    std::array<std::optional<Comparison>, kKindCount> comparisons;
    std::array<bool, kKindCount> stored{};
    for (const KindInfo& kind : kKinds) {
        const size_t k = size_t(kind.kind);
        if (!memos[k])
            continue;
        // A break at the memo's end starts no line of the document.
        memoLinesOf[k] = std::move(*memos[k]);
        if (!memoLinesOf[k].isEmpty() && memoLinesOf[k].back().isEmpty())
            memoLinesOf[k].removeLast();
        if (memoLinesOf[k] == sources[k].lines)
            continue;
        comparisons[k].emplace(sources[k], memoLinesOf[k]);
        // A block without "}" stops the save, named with its line.
        if (comparisons[k]->memoHasUnclosedBlock())
            checkMemoBlocks(kind.kind, memoLinesOf[k]);
        stored[k] = true;
    }
    if (std::none_of(stored.begin(), stored.end(), [](bool s) { return s; }))
        return;

    std::array<int, kKindCount> tier{};
    for (;;) {
        LineEdit edit(doc.count());
        std::array<Placed, kKindCount> placed;
        for (const KindInfo& kind : kKinds) {
            const size_t k = size_t(kind.kind);
            if (!stored[k])
                continue;
            auto ops = comparisons[k]->ops(Tier(tier[k]));
            placed[k] = addEdit(edit, doc, kind.kind, sources[k], memoLinesOf[k], ops);
        }
        ConfigLines result = doc;
        const ConfigLines::Applied applied = result.apply(edit);
        std::array<std::vector<qsizetype>, kKindCount> at;
        bool again = false;
        for (size_t k = 0; k < size_t(kKindCount); ++k) {
            if (!stored[k])
                continue;
            at[k] = storedLines(std::move(placed[k]), applied);
            if (tier[k] + 1 < kTiers &&
                !loadsBack(result.lines(), comparisons[k]->memoUnits(), at[k])) {
                ++tier[k];
                again = true;
            }
        }
        if (again)
            continue;
        for (size_t k = 0; k < size_t(kKindCount); ++k) {
            if (stored[k]) {
                sources[k].lines = memoLinesOf[k];
                sources[k].origins = std::move(at[k]);
            } else {
                sources[k].moveTo(applied.newIndex);
            }
        }
        doc = std::move(result);
        return;
    }
}
