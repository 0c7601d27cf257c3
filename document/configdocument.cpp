#include "document/configdocument.h"

#include "document/loaderror.h"
#include "document/loadsteps.h"
#include "document/lumseterror.h"
#include "document/memochanges.h"

#include <algorithm>

using blocks::Kind;

ConfigDocument ConfigDocument::fromBytes(const QByteArray& bytes, const QString& path,
                                         textcodec::Encoding encoding) {
    // The error names the file, the line and the fault, so the player can
    // mend the file.
    try {
        ConfigDocument doc;
        doc.m_lines = ConfigLines::decode(bytes, path, encoding);
        loadsteps::reach("settings");
        doc.m_settings = loadSettings(doc.m_lines);
        loadsteps::reach("skill blocks");
        doc.m_memos[size_t(Kind::Skill)] = LoadSkillBlocks(doc.m_lines);
        loadsteps::reach("trade blocks");
        TradeMemos trade = LoadTradeBlocks(doc.m_lines);
        doc.m_memos[size_t(Kind::Buy)] = std::move(trade.buy);
        doc.m_memos[size_t(Kind::Get)] = std::move(trade.store);
        return doc;
    } catch (const LumsetError& error) {
        throw LumsetError(explainLoadFailure(error.message(), path, bytes));
    }
}

ConfigDocument ConfigDocument::fromFile(const QString& path, fileio::FileStamp* stamp) {
    loadsteps::reach("read");
    return fromBytes(fileio::readFileBytes(path, stamp), path);
}

std::optional<ConfigDocument> ConfigDocument::open(const QString& path, fileio::FileStamp* stamp,
                                                   const EncodingQuestion& readAsWindows1251) {
    loadsteps::reach("read");
    const QByteArray bytes = fileio::readFileBytes(path, stamp);
    if (!textcodec::isWindows1251Text(bytes))
        return fromBytes(bytes, path);
    if (!readAsWindows1251())
        return std::nullopt;
    return fromBytes(bytes, path, textcodec::Encoding::Windows1251);
}

ConfigDocument::Edits ConfigDocument::shownAsLoaded() const {
    Edits edits;
    for (const LoadedSetting& setting : m_settings)
        edits.values.push_back(setting.present ? std::optional(setting.value) : std::nullopt);
    for (size_t k = 0; k < m_memos.size(); ++k)
        edits.memos[k] = blocks::shownLines(m_memos[k].text());
    return edits;
}

namespace {

using Sources = std::array<MemoSource, blocks::kKindCount>;

// Stores the memos `whole` into `lines` in place of their kinds' blocks;
// every memo that `shown` gives then stands on the lines it went to, and
// every other source on its lines' new places. A memo neither stored nor
// showing what the document holds stands on no line of it.
void storeWhole(ConfigLines& lines, Sources& memos, const BlockMemos& whole,
                const std::array<QString, blocks::kKindCount>& shown) {
    const StoredBlocks done = StoreBlocks(lines, whole);
    for (size_t k = 0; k < memos.size(); ++k) {
        MemoSource& memo = memos[k];
        const QStringList memoLines = blocks::memoLines(shown[k]);
        if (whole[k]) {
            memo.lines = memoLines;
            memo.origins.assign(size_t(memoLines.size()), -1);
            for (qsizetype i = 0; done.firstLine[k] >= 0 && i < memoLines.size(); ++i)
                memo.origins[size_t(i)] = done.firstLine[k] + i;
            memo.inDocument = true;
            continue;
        }
        memo.moveTo(done.newIndex);
        if (memoLines != memo.lines) {
            memo.lines = memoLines;
            memo.origins.assign(size_t(memoLines.size()), -1);
            memo.inDocument = false;
        }
    }
}

// A character the encoding lacks on a memo's line is named by the memo and
// its line, so the window can show it.
[[noreturn]] void raiseUnwritable(const UnwritableCharacter& error, const Sources& memos) {
    for (size_t k = 0; k < memos.size(); ++k) {
        const auto& origins = memos[k].origins;
        const auto found = std::find(origins.begin(), origins.end(), error.line());
        if (!memos[k].inDocument || found == origins.end())
            continue;
        const qsizetype line = found - origins.begin();
        throw blocks::MemoLineError(QStringLiteral("Поле «%1», строка %2: %3")
                                        .arg(blocks::caption(blocks::Kind(k)))
                                        .arg(line + 1)
                                        .arg(UnwritableCharacter::why(error.character())),
                                    blocks::Kind(k), line);
    }
    throw error;
}

} // namespace

QByteArray ConfigDocument::store(Edits edits, MemoStore mode) {
    ConfigLines lines = m_lines;
    Sources memos = m_memos;
    writeSettingValues(lines, edits.values);
    BlockMemos whole;
    std::array<QString, blocks::kKindCount> shown;
    if (mode == MemoStore::AsChanges) {
        // A memo with no lines of the document behind it (a window that
        // loaded nothing) is stored whole once the player wrote in it.
        MemoChanges changes;
        for (size_t k = 0; k < memos.size(); ++k) {
            if (memos[k].inDocument)
                changes[k] = std::move(edits.memos[k]);
            else if (!blocks::isEmptyMemo(edits.memos[k]))
                whole[k] = blocks::shownText(edits.memos[k]);
        }
        if (std::any_of(whole.begin(), whole.end(), [](const auto& m) { return m.has_value(); })) {
            for (size_t k = 0; k < memos.size(); ++k)
                shown[k] = memos[k].inDocument ? memos[k].text() : whole[k].value_or(QString());
            storeWhole(lines, memos, whole, shown);
        }
        storeMemoChanges(lines, memos, std::move(changes));
    } else {
        for (size_t k = 0; k < whole.size(); ++k) {
            shown[k] = blocks::shownText(edits.memos[k]);
            if (edits.storeMemo[k])
                whole[k] = shown[k];
        }
        storeWhole(lines, memos, whole, shown);
    }
    QByteArray bytes;
    try {
        bytes = lines.encode();
    } catch (const UnwritableCharacter& error) {
        raiseUnwritable(error, memos);
    }
    m_lines = std::move(lines);
    m_memos = std::move(memos);
    return bytes;
}
