#pragma once

#include "botfolder/bottables.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// Names in the block memos and the map fields that the bot will not
// understand: a skill, item or map its tables do not have, and a block that
// opens inside another one (the "}" in front of it is likely missing, so the
// bot reads both as one block). Only marks are made; the text is never
// changed and a save never waits on them.
namespace namecheck {

enum class Problem {
    UnknownName,   // `name` is not in the table of `kind`
    OpenerInBlock, // the line opens a block while an earlier one is still open
};

// A stretch of a line (or of a field's text) to mark.
struct Mark {
    qsizetype start = 0;
    qsizetype length = 0;
    Problem problem = Problem::UnknownName;
    bottables::NameKind kind = bottables::NameKind::Skill;
    QString name;
};

// How a memo line changes the block state for the lines after it: true when
// it opens a block, false when it is a "}" line, nothing otherwise.
std::optional<bool> blockStateAfter(const QString& line);

// The marks of one memo line. `insideBlock`: an earlier line opened a block
// that no "}" line has closed since. Checked: the name on a block's first
// line (skill blocks: a skill; buy and get blocks: an item) and the map of an
// "npc" line.
std::vector<Mark> lineMarks(const QString& line, bool insideBlock,
                            const bottables::BotTables& tables);

// Every mark of a memo's lines, with the index of its line.
struct LineMark {
    qsizetype line;
    Mark mark;
};
std::vector<LineMark> memoMarks(const QStringList& lines, const bottables::BotTables& tables);

// A field holding a map name (the lock map), or a place "map x y" (the
// storage and sell NPC): the mark of its map, if it has one.
enum class Field { MapName, Place };
std::optional<Mark> fieldMark(const QString& text, Field field, const bottables::BotTables& tables);

// The tool tip of a mark: what is wrong, and for a name up to three known
// names close to it.
QString tipFor(const Mark& mark, const bottables::BotTables& tables);

// "Бот не знает 3 имени": the count with its Russian plural form.
QString unknownNamesText(int count);

} // namespace namecheck
