#include "document/blockkinds.h"

#include "document/lumseterror.h"

#include <algorithm>

using namespace blocks;

const std::array<KindInfo, kKindCount> blocks::kKinds = {{
    {Kind::Skill,
     {QLatin1StringView("attackSkillSlot "), QLatin1StringView("attackComboSlot "),
      QLatin1StringView("useSelf_skill "), QLatin1StringView("partySkill ")},
     "MSkills",
     "Скиллы",
     QLatin1StringView("######## Block options ########"),
     false,
     2,
     QLatin1StringView("autoSwitch_default_rightHand")},
    {Kind::Buy,
     {QLatin1StringView("buyAuto")},
     "MBUY",
     "Запросы на покупку",
     QLatin1StringView("######## Autostorage/autosell ########"),
     false,
     0,
     QLatin1StringView("sellAuto")},
    {Kind::Get,
     {QLatin1StringView("getAuto")},
     "MSTORE",
     "Запросы на получение вещей из кары",
     QLatin1StringView("relogAfterStorage"),
     true,
     0,
     QLatin1StringView("########")},
}};

namespace {

// line.startsWith(prefix), with the first character compared inline: the
// scan tests every line of the document against every prefix, and nearly
// all lines differ at once.
bool beginsWith(const QString& line, QLatin1StringView prefix) {
    return !line.isEmpty() && !prefix.isEmpty() && line.front() == QChar(prefix.front()) &&
           line.startsWith(prefix);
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

} // namespace

QString blocks::caption(Kind kind) {
    return QString::fromUtf8(info(kind).caption);
}

std::optional<Kind> blocks::blockStartKind(const QString& line) {
    if (line.isEmpty())
        return std::nullopt;
    for (const KindInfo& kind : kKinds) {
        for (QLatin1StringView prefix : kind.prefixes) {
            if (beginsWith(line, prefix)) {
                if (!endsWithOpeningBrace(line))
                    return std::nullopt;
                return kind.kind;
            }
        }
    }
    return std::nullopt;
}

bool blocks::isClosingLine(const QString& line) {
    return line.size() == 1 && line.front() == QLatin1Char('}');
}

bool blocks::isAnchor(const KindInfo& kind, const QString& line) {
    return kind.anchorIsPrefix ? beginsWith(line, kind.anchor) : line == kind.anchor;
}

std::vector<Block> blocks::findBlocks(const QStringList& lines) {
    std::vector<Block> found;
    // Each block ends with a line of its own: a document of millions of
    // blocks is not copied each time the list grows.
    found.reserve(size_t(std::count_if(lines.begin(), lines.end(), isClosingLine)));
    if (scanBlocks(lines, &found) >= 0)
        throw LumsetError::listIndex(lines.size());
    return found;
}

qsizetype blocks::unclosedBlockStart(const QStringList& lines) {
    return scanBlocks(lines, nullptr);
}

void blocks::checkMemoBlocks(Kind kind, const QStringList& lines) {
    const qsizetype open = scanBlocks(lines, nullptr);
    if (open < 0)
        return;
    constexpr qsizetype kShown = 200;
    QString line = lines.at(open);
    if (line.size() > kShown)
        line = line.left(kShown) + QChar(0x2026);
    throw MemoLineError(
        QStringLiteral("Поле «%1», строка %2: у блока «%3» нет закрывающей строки «}». "
                       "Ничего не записано.")
            .arg(caption(kind))
            .arg(open + 1)
            .arg(line),
        kind, open);
}

bool blocks::endsWithOpeningBrace(const QString& line) {
    for (qsizetype i = line.size() - 1; i >= 0; --i) {
        const QChar c = line.at(i);
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t'))
            return c == QLatin1Char('{');
    }
    return false;
}
