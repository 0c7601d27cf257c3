/*
 * Builds the memo texts that the lookup windows append as ready-made blocks. Every block, buy or
 * skill, passes through memoLines, which gives each line exactly one CR LF. commentLine puts the
 * picked name's comment line in front of each block.
 */
#include "document/blocktexts.h"

#include "document/blockkinds.h"

namespace blocktexts {

QString commentLine(const QString& russianName) {
    return blocks::kCommentPrefix + russianName + QStringLiteral(" #####");
}

QString memoLines(const QStringList& lines) {
    QString text;
    for (QString line : lines) {
        // Lone CRs and CR LF pairs are first folded into LF, so the last replace yields exactly
        // one CR LF per break; replacing LF alone would turn a CR LF already in the line into CR
        // CR LF.
        line.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        line.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        line.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
        text += line + QLatin1String("\r\n");
    }
    return text;
}

QString buyBlock(const QString& russianItem, const QString& item, const QString& place) {
    const QLatin1StringView opening = blocks::info(blocks::Kind::Buy).prefixes[0];
    return memoLines({
        commentLine(russianItem),
        opening + QLatin1Char(' ') + item + QStringLiteral(" {"),
        QStringLiteral("\tnpc ") + place,
        QStringLiteral("\tstandpoint "),
        QStringLiteral("\tdistance 5"),
        QStringLiteral("\tminAmount 2"),
        QStringLiteral("\tmaxAmount 3"),
        QStringLiteral("}"),
        QString(),
    });
}

QString skillFormatText(const QString& text, bool isTemplate, const QString& skillName) {
    if (!isTemplate)
        return text;
    QString block = text;
    const qsizetype blank = block.indexOf(QLatin1Char(' '));
    // With text "x 1" and name "Heal", the first blank is at 1 and the result is "x Heal 1". Text
    // with no blank gets " Heal" at its start.
    block.insert(blank < 0 ? 0 : blank, QLatin1Char(' ') + skillName);
    return block;
}

QString skillBlock(const QString& russianSkillName, const QString& formatText) {
    return memoLines({commentLine(russianSkillName), formatText});
}

} // namespace blocktexts
