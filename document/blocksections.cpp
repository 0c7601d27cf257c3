#include "document/blocksections.h"

#include "document/lumseterror.h"

#include <algorithm>

using namespace blocks;

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// line.startsWith(prefix), with the first character compared inline: the
// scan tests every line of the document against up to six prefixes, and
// nearly all lines differ at once.
bool beginsWith(const QString& line, QLatin1StringView prefix) {
    if (line.isEmpty() || prefix.isEmpty())
        return line.startsWith(prefix);
    return line.front() == QChar(prefix.front()) && line.startsWith(prefix);
}

bool endsWithOpeningBrace(const QString& line) {
    for (qsizetype i = line.size() - 1; i >= 0; --i) {
        const QChar c = line.at(i);
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t'))
            return c == QLatin1Char('{');
    }
    return false;
}

bool isClosingLine(const QString& line) {
    return line.size() == 1 && line.front() == QLatin1Char('}');
}

// Finds the blocks of `lines` into `out`; returns the index of the opening
// line of a block that has no "}", or -1 when every block is closed.
qsizetype scanBlocks(const QStringList& lines, std::vector<Block>* out) {
    const qsizetype count = lines.size();
    for (qsizetype i = 0; i < count; ++i) {
        const std::optional<Kind> kind = blockStartKind(lines.at(i));
        if (!kind)
            continue;
        qsizetype close = i + 1;
        while (close < count && !isClosingLine(lines.at(close)))
            ++close;
        if (close == count)
            return i;
        // The line in front cannot belong to an earlier block: that one
        // ended with a "}" line, which is no comment line.
        const bool commented = i > 0 && lines.at(i - 1).startsWith(kCommentPrefix);
        if (out)
            out->push_back(Block{*kind, commented ? i - 1 : i, i, close});
        i = close;
    }
    return -1;
}

// How a line of the document being stored is treated.
enum Tag : quint8 {
    Plain,      // an ordinary line: anchors, end lines and removable empty lines
    BlockFirst, // first line of a block that stays (comment or opening line)
    BlockInner, // any further line of such a block
};

struct WorkLines {
    QStringList lines;
    std::vector<quint8> tags;
};

using LinePredicate = bool (*)(const QString&);

bool isSkillAnchor(const QString& line) {
    return line == kSkillAnchor;
}
bool isBuyAnchor(const QString& line) {
    return line == kBuyAnchor;
}
bool isStorageAnchor(const QString& line) {
    return beginsWith(line, kStorageAnchor);
}

qsizetype findPlain(const WorkLines& work, LinePredicate matches) {
    for (qsizetype i = 0; i < work.lines.size(); ++i) {
        if (work.tags[size_t(i)] == Plain && matches(work.lines.at(i)))
            return i;
    }
    return -1;
}

struct AreaRule {
    Kind kind;
    LinePredicate isAnchor;
    int kept; // lines right after the anchor that stay whatever they are
    QLatin1StringView end;
};

const AreaRule kAreas[] = {
    {Kind::Skill, isSkillAnchor, 2, kSkillEnd},
    {Kind::Buy, isBuyAnchor, 0, kBuyEnd},
    {Kind::Get, isStorageAnchor, 0, kStorageEnd},
};

// Where an area's memo goes in (`first`, which may lie beyond the end of a
// document that ends within the kept lines) and where the area ends.
struct Span {
    qsizetype first = -1;
    qsizetype end = -1;
    // Kept lines the document lacks: an end line or the end of the document
    // came first. The save makes them up with empty lines in front of the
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

Span areaSpan(const WorkLines& work, const AreaRule& rule) {
    Span span;
    const qsizetype anchor = findPlain(work, rule.isAnchor);
    if (anchor < 0)
        return span;
    const qsizetype size = work.lines.size();
    const auto isEnd = [&](qsizetype i) {
        return work.tags[size_t(i)] == Plain && beginsWith(work.lines.at(i), rule.end);
    };
    // The kept lines end early at an end line (a compact file without the
    // heading's comment lines), so that the memo stays in front of it.
    span.first = anchor + 1;
    int kept = 0;
    while (kept < rule.kept && span.first < size && !isEnd(span.first)) {
        ++span.first;
        ++kept;
    }
    span.missing = rule.kept - kept;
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

// Keeps the lines whose `drop` flag is false, moving rather than copying.
void dropLines(WorkLines& work, const std::vector<bool>& drop) {
    qsizetype to = 0;
    for (qsizetype i = 0; i < work.lines.size(); ++i) {
        if (drop[size_t(i)])
            continue;
        if (to != i) {
            work.lines[to] = std::move(work.lines[i]);
            work.tags[size_t(to)] = work.tags[size_t(i)];
        }
        ++to;
    }
    work.lines.resize(to);
    work.tags.resize(size_t(to));
}

QString memoCaption(Kind kind) {
    switch (kind) {
    case Kind::Skill:
        return QStringLiteral("Скиллы");
    case Kind::Buy:
        return QStringLiteral("Запросы на покупку");
    case Kind::Get:
        return QStringLiteral("Запросы на получение вещей из кары");
    }
    return QString();
}

// A memo whose block has no "}" would give a file that no load can read.
void checkMemoBlocks(Kind kind, const QStringList& memo) {
    const qsizetype open = scanBlocks(memo, nullptr);
    if (open < 0)
        return;
    constexpr qsizetype kShown = 200;
    QString line = memo.at(open);
    if (line.size() > kShown)
        line = line.left(kShown) + QChar(0x2026);
    throw LumsetError(
        QStringLiteral("Поле «%1», строка %2: у блока «%3» нет закрывающей строки «}». "
                       "Ничего не записано.")
            .arg(memoCaption(kind))
            .arg(open + 1)
            .arg(line));
}

} // namespace

std::optional<Kind> blocks::blockStartKind(const QString& line) {
    if (line.isEmpty())
        return std::nullopt;
    std::optional<Kind> kind;
    switch (line.front().unicode()) {
    case u'a':
        if (beginsWith(line, QLatin1StringView("attackSkillSlot ")) ||
            beginsWith(line, QLatin1StringView("attackComboSlot ")))
            kind = Kind::Skill;
        break;
    case u'u':
        if (beginsWith(line, QLatin1StringView("useSelf_skill ")))
            kind = Kind::Skill;
        break;
    case u'p':
        if (beginsWith(line, QLatin1StringView("partySkill ")))
            kind = Kind::Skill;
        break;
    case u'b':
        if (beginsWith(line, kBuyStart))
            kind = Kind::Buy;
        break;
    case u'g':
        if (beginsWith(line, kGetStart))
            kind = Kind::Get;
        break;
    default:
        break;
    }
    if (kind && !endsWithOpeningBrace(line))
        return std::nullopt;
    return kind;
}

std::vector<Block> blocks::findBlocks(const QStringList& lines) {
    std::vector<Block> found;
    if (scanBlocks(lines, &found) >= 0)
        throw LumsetError::listIndex(lines.size());
    return found;
}

qsizetype blocks::unclosedBlockStart(const QStringList& lines) {
    return scanBlocks(lines, nullptr);
}

void blocks::appendMemoLine(QString& memo, const QString& line) {
    memo += line;
    memo += kCrLf;
}

QStringList blocks::memoLines(const QString& memo) {
    if (memo.isEmpty())
        return {QString()};
    QStringList lines = ConfigLines::splitLines(memo);
    const QChar last = memo.back();
    if (last == QLatin1Char('\r') || last == QLatin1Char('\n'))
        lines.append(QString());
    return lines;
}

namespace {

void copyBlocks(const ConfigLines& doc, Kind kind, QString& memo) {
    const QStringList& lines = doc.lines();
    for (const Block& block : findBlocks(lines)) {
        if (block.kind != kind)
            continue;
        for (qsizetype i = block.first; i <= block.close; ++i)
            appendMemoLine(memo, lines.at(i));
        appendMemoLine(memo, QString());
    }
}

} // namespace

QString LoadSkillBlocks(const ConfigLines& doc) {
    QString memo;
    copyBlocks(doc, Kind::Skill, memo);
    return memo;
}

TradeMemos LoadTradeBlocks(const ConfigLines& doc) {
    TradeMemos memos;
    const QStringList& lines = doc.lines();
    for (const Block& block : findBlocks(lines)) {
        if (block.kind == Kind::Skill)
            continue;
        QString& memo = block.kind == Kind::Buy ? memos.buy : memos.store;
        for (qsizetype i = block.first; i <= block.close; ++i)
            appendMemoLine(memo, lines.at(i));
        appendMemoLine(memo, QString());
    }
    return memos;
}

void StoreBlocks(ConfigLines& doc, const BlockMemos& memos) {
    const QStringList& lines = doc.lines();
    const std::vector<Block> found = findBlocks(lines);

    WorkLines work;
    work.lines = lines;
    work.tags.assign(size_t(lines.size()), Plain);
    for (const Block& block : found) {
        work.tags[size_t(block.first)] = BlockFirst;
        for (qsizetype i = block.first + 1; i <= block.close; ++i)
            work.tags[size_t(i)] = BlockInner;
    }

    // A kind is stored when its memo has a value and its anchor is there.
    const std::optional<QString>* const memoOf[] = {&memos.skills, &memos.buy, &memos.store};
    bool stored[3] = {false, false, false};
    QStringList inserted[3];
    for (int k = 0; k < 3; ++k) {
        stored[k] = memoOf[k]->has_value() && findPlain(work, kAreas[k].isAnchor) >= 0;
        if (!stored[k])
            continue;
        inserted[k] = memoLines(**memoOf[k]);
        checkMemoBlocks(kAreas[k].kind, inserted[k]);
    }
    if (!stored[0] && !stored[1] && !stored[2])
        return;

    // The blocks of the stored kinds leave first, wherever they stand, so the
    // lines kept after an anchor and the areas are found without them.
    std::vector<bool> drop(size_t(lines.size()), false);
    for (const Block& block : found) {
        for (qsizetype i = block.first; stored[int(block.kind)] && i <= block.close; ++i)
            drop[size_t(i)] = true;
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
        for (int k = 0; k < 3; ++k) {
            if (!stored[k])
                continue;
            const Span span = areaSpan(work, kAreas[k]);
            for (qsizetype i = span.first; i < std::min(span.end, work.lines.size()); ++i) {
                if (work.tags[size_t(i)] == Plain && work.lines.at(i).isEmpty())
                    removed = drop[size_t(i)] = true;
            }
        }
        if (removed)
            dropLines(work, drop);
    }

    // Each memo goes in, after two empty lines, at its area's first line,
    // all found in the document without the memos; where two areas start at
    // the same line the skill memo comes first, then the buy memo.
    qsizetype firsts[3] = {-1, -1, -1};
    int missing[3] = {0, 0, 0};
    qsizetype added = 0;
    for (int k = 0; k < 3; ++k) {
        if (!stored[k])
            continue;
        const Span span = areaSpan(work, kAreas[k]);
        firsts[k] = insertionPoint(work, span);
        missing[k] = span.missing;
        added += missing[k] + inserted[k].size() + 2;
    }

    QStringList result;
    result.reserve(work.lines.size() + added);
    for (qsizetype i = 0; i <= work.lines.size(); ++i) {
        for (int k = 0; k < 3; ++k) {
            if (firsts[k] != i)
                continue;
            for (int m = 0; m < missing[k] + 2; ++m)
                result.append(QString());
            result.append(inserted[k]);
        }
        if (i < work.lines.size())
            result.append(std::move(work.lines[i]));
    }
    // The memo lines are split at every break, so only the document's own
    // lines can hold one.
    doc.setLines(std::move(result), doc.mayHoldBreaks());
}

void StoreSkillBlocks(ConfigLines& doc, const QString& skillsMemo) {
    BlockMemos memos;
    memos.skills = skillsMemo;
    StoreBlocks(doc, memos);
}

void StoreTradeBlocks(ConfigLines& doc, const QString& buyMemo, const QString& storeMemo) {
    BlockMemos memos;
    memos.buy = buyMemo;
    memos.store = storeMemo;
    StoreBlocks(doc, memos);
}

QString emptyGetRequest() {
    QString memo;
    for (const char* line : {"##### ITEM #####", "getAuto ITEM {", "\tminAmount 2", "\tmaxAmount 3",
                             "\tpassive", "}", ""})
        appendMemoLine(memo, QString::fromLatin1(line));
    return memo;
}
