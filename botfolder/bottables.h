#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// The bot's own tables of skills, items and maps. The bot finds the skill of
// a skill block, the item of a buy or get block and the map of a setting by
// these names; a name it cannot find makes it skip the block or the setting
// at run time, without a word to the player. The editor reads the tables of
// the player's bot folder, so it judges names as that version of the bot
// does, and carries copies of its own for a folder without them.
namespace bottables {

enum class NameKind { Skill, Item, Map };

// The names of one table, looked up as the bot looks them up: letter case
// ignored; a skill also by its handle ("AL_HEAL"); an item with blanks or
// "_" between its words alike.
class NameTable {
public:
    explicit NameTable(NameKind kind = NameKind::Skill) : m_kind(kind) {}

    NameKind kind() const { return m_kind; }
    // `handle`, when given, is a second spelling the bot takes for the name.
    void add(const QString& name, const QString& handle = QString());
    // The distinct names, in table order.
    const QStringList& names() const { return m_names; }
    bool resolves(const QString& name) const;
    // Up to `count` known names nearest to `name` by edits, nearest first;
    // names too far from it to be what the player meant are left out.
    QStringList closest(const QString& name, int count = 3) const;

private:
    QString key(const QString& name) const;

    NameKind m_kind;
    QStringList m_names;
    // Every spelling's key, and the name suggested for it.
    QHash<QString, QString> m_spellings;
};

// Table texts as the bot folder's tables/ holds them. Lines starting with
// "//" and empty lines are skipped; so is a line without the fields.
//  skills.txt: "ID HANDLE Name of the skill"
//  items.txt:  "ID#Name_of_the_item#", "_" for blanks
//  maps.txt:   "mapname.rsw#Description#"
NameTable parseSkills(const QString& text);
NameTable parseItems(const QString& text);
NameTable parseMaps(const QString& text);

// Relative paths inside the bot folder, joined with '/'.
inline constexpr char kSkillsRelPath[] = "tables/skills.txt";
inline constexpr char kItemsRelPath[] = "tables/items.txt";
inline constexpr char kMapsRelPath[] = "tables/maps.txt";

// The largest table read. The bot's tables are a few hundred kilobytes; a
// file this large is not one.
inline constexpr qint64 kMaxTableBytes = qint64(16) * 1024 * 1024;

struct BotTables {
    NameTable skills{NameKind::Skill};
    NameTable items{NameKind::Item};
    NameTable maps{NameKind::Map};

    const NameTable& of(NameKind kind) const;
};

// The copies the program carries, built into it.
BotTables bundledTables();

// The tables of the bot folder `baseDir` (ending in a separator) where it
// has them, else the carried copies. A table that is there but cannot be
// read (not a regular file, too large, unreadable, text in neither UTF-8 nor
// Windows-1251) or holds no name is replaced by its copy, and a line saying
// so is appended to `problems`.
BotTables loadTables(const QString& baseDir, QStringList* problems);

} // namespace bottables
