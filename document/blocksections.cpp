#include "document/blocksections.h"

#include "document/lumseterror.h"

using namespace blocks;

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// line.startsWith(prefix), with the first character compared inline: the
// loaders test every line of the document against up to six prefixes, and
// nearly all lines differ at once.
bool beginsWith(const QString& line, QLatin1StringView prefix) {
    if (line.isEmpty() || prefix.isEmpty())
        return line.startsWith(prefix);
    return line.front() == QChar(prefix.front()) && line.startsWith(prefix);
}

qsizetype findLineIs(const QStringList& lines, QLatin1StringView text, qsizetype from = 0) {
    for (qsizetype i = from; i < lines.size(); ++i) {
        if (lines.at(i) == text)
            return i;
    }
    return -1;
}

qsizetype findLineBeginning(const QStringList& lines, QLatin1StringView prefix, qsizetype from) {
    for (qsizetype i = from; i < lines.size(); ++i) {
        if (beginsWith(lines.at(i), prefix))
            return i;
    }
    return -1;
}

// Copies the comment line in front of a block (when there is one) and the
// block's `count` lines into the memo, then an empty line.
void copyFixedBlock(const ConfigLines& doc, qsizetype first, int count, QString& memo) {
    const QString& before = doc.at(first - 1);
    if (before.startsWith(kCommentPrefix))
        appendMemoLine(memo, before);
    for (qsizetype i = first; i < first + count; ++i)
        appendMemoLine(memo, doc.at(i));
    appendMemoLine(memo, QString());
}

// Deletes the lines from `first` up to the line beginning with `endPrefix`
// and puts an empty pair of lines and the memo text in their place. The
// error names the line a line-by-line deletion would have failed to read.
void replaceArea(ConfigLines& doc, qsizetype first, QLatin1StringView endPrefix,
                 const QString& memo) {
    const qsizetype end = findLineBeginning(doc.lines(), endPrefix, first);
    if (end < 0)
        throw LumsetError::listIndex(first);
    doc.replaceRange(first, end, {kCrLf, memo});
}

} // namespace

bool blocks::isSkillBlockStart(const QString& line) {
    return beginsWith(line, QLatin1StringView("attackSkillSlot ")) ||
           beginsWith(line, QLatin1StringView("attackComboSlot ")) ||
           beginsWith(line, QLatin1StringView("useSelf_skill ")) ||
           beginsWith(line, QLatin1StringView("partySkill "));
}

void blocks::appendMemoLine(QString& memo, const QString& line) {
    memo += line;
    memo += kCrLf;
}

QString LoadSkillBlocks(const ConfigLines& doc) {
    QString memo;
    const qsizetype count = doc.count();
    for (qsizetype i = 0; i < count; ++i) {
        if (!isSkillBlockStart(doc.lines().at(i)))
            continue;
        const QString& before = doc.at(i - 1);
        if (before.startsWith(kCommentPrefix))
            appendMemoLine(memo, before);
        // The block's own lines are looked at again by the outer loop, so a
        // skill line inside a block starts a copy of its own.
        for (qsizetype k = i;; ++k) {
            const QString& line = doc.at(k);
            appendMemoLine(memo, line);
            if (line == QLatin1Char('}'))
                break;
        }
        appendMemoLine(memo, QString());
    }
    return memo;
}

TradeMemos LoadTradeBlocks(const ConfigLines& doc) {
    TradeMemos memos;
    const qsizetype count = doc.count();
    for (qsizetype i = 0; i < count; ++i) {
        const QString& line = doc.lines().at(i);
        if (beginsWith(line, kBuyStart))
            copyFixedBlock(doc, i, kBuyBlockLines, memos.buy);
        else if (beginsWith(line, kGetStart))
            copyFixedBlock(doc, i, kGetBlockLines, memos.store);
    }
    return memos;
}

void StoreSkillBlocks(ConfigLines& doc, const QString& skillsMemo) {
    const QStringList& lines = doc.lines();
    const qsizetype anchor = findLineIs(lines, kSkillAnchor);
    if (anchor < 0)
        return;
    const qsizetype first = anchor + 3;
    const qsizetype end = findLineBeginning(lines, kSkillEnd, first);
    // The first smart-heal line of the area survives and ends up right after
    // the inserted memo text.
    qsizetype kept = findLineBeginning(lines, kSmartHeal, first);
    if (end >= 0 && kept > end)
        kept = -1;
    if (end < 0)
        throw LumsetError::listIndex(kept >= 0 ? anchor + 4 : first);
    QStringList replacement{kCrLf, skillsMemo};
    if (kept >= 0)
        replacement.append(lines.at(kept));
    doc.replaceRange(first, end, replacement);
}

void StoreTradeBlocks(ConfigLines& doc, const QString& buyMemo, const QString& storeMemo) {
    ConfigLines work = doc;
    const qsizetype buyAnchor = findLineIs(work.lines(), kBuyAnchor);
    if (buyAnchor >= 0)
        replaceArea(work, buyAnchor + 1, kBuyEnd, buyMemo);
    const qsizetype storageAnchor = findLineBeginning(work.lines(), kStorageAnchor, 0);
    if (storageAnchor >= 0)
        replaceArea(work, storageAnchor + 1, kStorageEnd, storeMemo);
    doc = std::move(work);
}

QString emptyGetRequest() {
    QString memo;
    for (const char* line : {"##### ITEM #####", "getAuto ITEM {", "\tminAmount 2", "\tmaxAmount 3",
                             "\tpassive", "}", ""})
        appendMemoLine(memo, QString::fromLatin1(line));
    return memo;
}
