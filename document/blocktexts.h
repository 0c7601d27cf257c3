#pragma once

#include <QString>
#include <QStringList>

// The blocks the lookup windows append to the memos, built from the
// reference data's names. Each comes as memo text: a CR LF after every line,
// as the memos hold a load's lines.
namespace blocktexts {

// The comment line a pick puts in front of its block: the Russian name
// between marks.
QString commentLine(const QString& russianName);

// Memo text of `lines`, each ending in CR LF. A line that holds breaks of its
// own becomes several (the picks refuse such names before they get here).
QString memoLines(const QStringList& lines);

// The buy block for `item` bought from the trader at `place` ("map x y"):
// its comment line, the block with the bot's usual amounts, and the empty
// line a load puts after a block.
QString buyBlock(const QString& russianItem, const QString& item, const QString& place);

// A skill format's block for `skillName`. A template gets the name in front
// of its first blank (at its very start when it has none); a stored block
// text names its skill already and is taken as it is.
QString skillFormatText(const QString& text, bool isTemplate, const QString& skillName);

// The skill block as the picker appends it: its comment line, then the block.
QString skillBlock(const QString& russianSkillName, const QString& formatText);

} // namespace blocktexts
