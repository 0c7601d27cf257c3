#include "document/blocksections.h"

#include "document/lumseterror.h"

#include <algorithm>
#include <numeric>

using namespace blocks;

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// How a line of the document being stored is treated.
enum Tag : quint8 {
    Plain,      // an ordinary line: anchors, end lines and removable empty lines
    BlockFirst, // first line of a block that stays (comment or opening line)
    BlockInner, // any further line of such a block
};

// The document's lines as a store sees them: their tags, and for each the
// line of the document it is, while lines are taken out.
struct WorkLines {
    QStringList lines;
    std::vector<quint8> tags;
    std::vector<qsizetype> origin;
};

WorkLines workLines(const QStringList& lines, const std::vector<Block>& found) {
    WorkLines work;
    work.lines = lines;
    work.tags.assign(size_t(lines.size()), Plain);
    work.origin.resize(size_t(lines.size()));
    for (qsizetype i = 0; i < lines.size(); ++i)
        work.origin[size_t(i)] = i;
    for (const Block& block : found) {
        work.tags[size_t(block.first)] = BlockFirst;
        for (qsizetype i = block.first + 1; i <= block.close; ++i)
            work.tags[size_t(i)] = BlockInner;
    }
    return work;
}

qsizetype findAnchor(const WorkLines& work, const KindInfo& kind) {
    for (qsizetype i = 0; i < work.lines.size(); ++i) {
        if (work.tags[size_t(i)] == Plain && isAnchor(kind, work.lines.at(i)))
            return i;
    }
    return -1;
}

// Where an area's memo goes in (`first`, which may lie beyond the end of a
// document that ends within the kept lines) and where the area ends.
struct Span {
    qsizetype first = -1;
    qsizetype end = -1;
    // Kept lines the document lacks: an end line or the end of the document
    // came first. The store makes them up with empty lines in front of the
    // memo, so that the next save finds the memo in the same place.
    int missing = 0;
};

// Whether `line` of the document opens a block of a kind the editor does not
// know: it ends in "{" and is neither a comment nor a line of a known block.
bool opensForeignBlock(const WorkLines& work, qsizetype line) {
    const QString& text = work.lines.at(line);
    return work.tags[size_t(line)] == Plain && !text.startsWith(QLatin1Char('#')) &&
           endsWithOpeningBrace(text);
}

// Files of later bot versions hold blocks of other kinds ("useSelf_item
// Potion {" ... "}") among the areas. When `pos` lies inside such a block (up
// to its first "}" line), the line after that "}"; else `pos`.
qsizetype afterForeignBlock(const WorkLines& work, qsizetype pos) {
    const qsizetype size = work.lines.size();
    if (pos <= 0 || pos >= size)
        return pos;
    qsizetype open = pos - 1;
    while (open >= 0 && !isClosingLine(work.lines.at(open)) && !opensForeignBlock(work, open))
        --open;
    if (open < 0 || isClosingLine(work.lines.at(open)))
        return pos;
    for (qsizetype close = pos; close < size; ++close) {
        if (isClosingLine(work.lines.at(close)))
            return close + 1;
    }
    return pos;
}

Span areaSpan(const WorkLines& work, const KindInfo& kind) {
    Span span;
    const qsizetype anchor = findAnchor(work, kind);
    if (anchor < 0)
        return span;
    const qsizetype size = work.lines.size();
    const auto isEnd = [&](qsizetype i) {
        return work.tags[size_t(i)] == Plain && work.lines.at(i).startsWith(kind.end);
    };
    // The kept lines end early at an end line (a compact file without the
    // heading's comment lines), so that the memo stays in front of it.
    span.first = anchor + 1;
    int kept = 0;
    while (kept < kind.keptAfterAnchor && span.first < size && !isEnd(span.first)) {
        ++span.first;
        ++kept;
    }
    span.missing = kind.keptAfterAnchor - kept;
    // Never insert into a block that stays.
    while (span.missing == 0 && span.first < size && work.tags[size_t(span.first)] == BlockInner)
        ++span.first;
    span.end = span.first;
    while (span.end < size && !isEnd(span.end))
        ++span.end;
    return span;
}

// Where an area's memo goes in: its first line, or behind a block of a kind
// the editor does not know that the first line falls into, when that block
// ends before the area does. The area itself stays as it is, so that the
// next save finds the inserted lines inside it again.
qsizetype insertionPoint(const WorkLines& work, const Span& span) {
    if (span.missing > 0)
        return span.first;
    const qsizetype behind = afterForeignBlock(work, span.first);
    return behind <= span.end ? behind : span.first;
}

// The line of the document in front of which lines go that are inserted in
// front of work line `i`.
qsizetype documentLine(const WorkLines& work, qsizetype i, qsizetype documentCount) {
    return i < qsizetype(work.origin.size()) ? work.origin[size_t(i)] : documentCount;
}

// Keeps the lines whose `drop` flag is false, moving rather than copying.
void dropLines(WorkLines& work, const std::vector<bool>& drop) {
    qsizetype to = 0;
    for (qsizetype i = 0; i < work.lines.size(); ++i) {
        if (drop[size_t(i)])
            continue;
        if (to != i) {
            work.lines[to] = std::move(work.lines[i]);
            work.tags[size_t(to)] = work.tags[size_t(i)];
            work.origin[size_t(to)] = work.origin[size_t(i)];
        }
        ++to;
    }
    work.lines.resize(to);
    work.tags.resize(size_t(to));
    work.origin.resize(size_t(to));
}

void appendLines(MemoSource& memo, const QStringList& lines, qsizetype first, qsizetype close) {
    for (qsizetype i = first; i <= close; ++i) {
        memo.lines.append(lines.at(i));
        memo.origins.push_back(i);
    }
    memo.lines.append(QString());
    memo.origins.push_back(-1);
}

} // namespace

QString MemoSource::text() const {
    QString memo;
    qsizetype total = 0;
    for (const QString& line : lines)
        total += line.size() + 2;
    memo.reserve(total);
    for (const QString& line : lines)
        blocks::appendMemoLine(memo, line);
    return memo;
}

void MemoSource::moveTo(const std::vector<qsizetype>& newIndex) {
    for (qsizetype& origin : origins) {
        if (origin >= 0)
            origin = origin < qsizetype(newIndex.size()) ? newIndex[size_t(origin)] : -1;
    }
}

void blocks::appendMemoLine(QString& memo, const QString& line) {
    memo += line;
    memo += kCrLf;
}

QStringList blocks::memoLines(const QString& memo) {
    return ConfigLines::splitLines(memo);
}

QStringList blocks::shownLines(const QString& memo) {
    QStringList lines = memoLines(memo);
    if (memo.isEmpty() || memo.back() == QLatin1Char('\r') || memo.back() == QLatin1Char('\n'))
        lines.append(QString());
    return lines;
}

QString blocks::shownText(const QStringList& lines) {
    return lines.join(kCrLf);
}

bool blocks::isEmptyMemo(const QStringList& lines) {
    return lines.isEmpty() || (lines.size() == 1 && lines.front().isEmpty());
}

bool blocks::needsEmptyLineAtEnd(const ConfigLines& doc) {
    return !doc.isEmpty() && !doc.at(doc.count() - 1).isEmpty();
}

qsizetype blocks::areaInsertionPoint(const ConfigLines& doc, Kind kind) {
    const WorkLines work = workLines(doc.lines(), findBlocks(doc.lines()));
    const Span span = areaSpan(work, info(kind));
    if (span.first < 0)
        return -1;
    return std::min(insertionPoint(work, span), doc.count());
}

MemoSource LoadSkillBlocks(const ConfigLines& doc) {
    MemoSource memo;
    memo.inDocument = true;
    const QStringList& lines = doc.lines();
    for (const Block& block : findBlocks(lines)) {
        if (block.kind == Kind::Skill)
            appendLines(memo, lines, block.first, block.close);
    }
    return memo;
}

TradeMemos LoadTradeBlocks(const ConfigLines& doc) {
    TradeMemos memos;
    memos.buy.inDocument = true;
    memos.store.inDocument = true;
    const QStringList& lines = doc.lines();
    for (const Block& block : findBlocks(lines)) {
        if (block.kind != Kind::Skill)
            appendLines(block.kind == Kind::Buy ? memos.buy : memos.store, lines, block.first,
                        block.close);
    }
    return memos;
}

StoredBlocks StoreBlocks(ConfigLines& doc, const BlockMemos& memos) {
    StoredBlocks done;
    const QStringList& lines = doc.lines();
    const std::vector<Block> found = findBlocks(lines);
    WorkLines work = workLines(lines, found);

    // What a stored memo puts into the document: its lines, with an empty
    // line after a final break (the memo text goes in as one line that a
    // break follows), and one empty line for an empty memo.
    bool stored[kKindCount] = {false, false, false};
    QStringList inserted[kKindCount];
    for (const KindInfo& kind : kKinds) {
        const int k = int(kind.kind);
        if (!memos[size_t(k)])
            continue;
        stored[k] = true;
        inserted[k] = shownLines(*memos[size_t(k)]);
        checkMemoBlocks(kind.kind, inserted[k]);
    }
    if (!stored[0] && !stored[1] && !stored[2]) {
        done.newIndex.resize(size_t(lines.size()));
        std::iota(done.newIndex.begin(), done.newIndex.end(), qsizetype(0));
        return done;
    }

    // The blocks of the stored kinds leave first, wherever they stand, so the
    // lines kept after an anchor and the areas are found without them.
    LineEdit edit(lines.size());
    std::vector<bool> drop(size_t(lines.size()), false);
    qsizetype firstBlock[kKindCount] = {-1, -1, -1};
    qsizetype lastBlock[kKindCount] = {-1, -1, -1};
    for (const Block& block : found) {
        const int k = int(block.kind);
        if (!stored[k])
            continue;
        if (firstBlock[k] < 0)
            firstBlock[k] = block.first;
        lastBlock[k] = block.close;
        for (qsizetype i = block.first; i <= block.close; ++i)
            drop[size_t(i)] = true;
    }
    // A kind without its area keeps its memo where its first block stood;
    // the empty lines among its blocks and right behind them go, as an
    // area's do, so the next save writes the same.
    bool hasArea[kKindCount] = {false, false, false};
    for (const KindInfo& kind : kKinds) {
        const int k = int(kind.kind);
        hasArea[k] = findAnchor(work, kind) >= 0;
        if (!stored[k] || hasArea[k] || firstBlock[k] < 0)
            continue;
        for (qsizetype i = firstBlock[k]; i < lines.size(); ++i) {
            const bool behind = i > lastBlock[k];
            if (behind && !drop[size_t(i)] && !lines.at(i).isEmpty())
                break;
            if (work.tags[size_t(i)] == Plain && lines.at(i).isEmpty())
                drop[size_t(i)] = true;
        }
    }
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (drop[size_t(i)])
            edit.remove(i);
    }
    dropLines(work, drop);

    // Then the empty lines of all stored areas, found in one document, so
    // that where one area's memo goes never depends on another's. Removing
    // lines may move an area (its kept lines are counted, not named), so this
    // repeats until the areas hold no empty line: what this save writes then
    // gives the same areas, and the same file, when it is saved again. A file
    // whose areas do not overlap needs one round.
    for (bool removed = true; removed;) {
        removed = false;
        drop.assign(size_t(work.lines.size()), false);
        for (const KindInfo& kind : kKinds) {
            if (!stored[int(kind.kind)])
                continue;
            const Span span = areaSpan(work, kind);
            for (qsizetype i = span.first; i < std::min(span.end, work.lines.size()); ++i) {
                if (work.tags[size_t(i)] == Plain && work.lines.at(i).isEmpty()) {
                    removed = drop[size_t(i)] = true;
                    edit.remove(work.origin[size_t(i)]);
                }
            }
        }
        if (removed)
            dropLines(work, drop);
    }

    // Each memo goes in, after two empty lines, at its area's first line,
    // all found in the document without the memos; where two areas start at
    // the same line the skill memo comes first, then the buy memo.
    int insertion[kKindCount] = {-1, -1, -1};
    qsizetype lead[kKindCount] = {0, 0, 0};
    for (const KindInfo& kind : kKinds) {
        const int k = int(kind.kind);
        if (!stored[k])
            continue;
        const Span span = areaSpan(work, kind);
        QStringList added;
        qsizetype at = doc.count();
        if (!hasArea[k]) {
            // Without its area the memo goes in as its lines alone: where
            // its kind's first block stood, or at the end after an empty
            // line; an empty memo only takes the blocks away.
            inserted[k] = memoLines(*memos[size_t(k)]);
            if (inserted[k].isEmpty())
                continue;
            if (firstBlock[k] >= 0)
                at = firstBlock[k];
            else if (needsEmptyLineAtEnd(doc))
                added.append(QString());
        } else {
            for (int m = 0; m < span.missing + 2; ++m)
                added.append(QString());
            at = documentLine(work, insertionPoint(work, span), doc.count());
        }
        lead[k] = added.size();
        added.append(inserted[k]);
        insertion[k] = edit.insertBefore(at, std::move(added));
    }
    ConfigLines::Applied applied = doc.apply(edit);
    for (int k = 0; k < kKindCount; ++k) {
        if (insertion[k] >= 0)
            done.firstLine[size_t(k)] = applied.inserted[size_t(insertion[k])] + lead[k];
    }
    done.newIndex = std::move(applied.newIndex);
    return done;
}

QString emptyGetRequest() {
    QString memo;
    for (const char* line : {"##### ITEM #####", "getAuto ITEM {", "\tminAmount 2", "\tmaxAmount 3",
                             "\tpassive", "}", ""})
        appendMemoLine(memo, QString::fromLatin1(line));
    return memo;
}
