/*
 * Builds the skill, item and map name tables. Each comes from its file under the bot folder, or
 * from a copy compiled into the program's resources when that file is missing, unreadable, not
 * text or holds no name. A table maps the folded key of every name and handle to the name's first
 * spelling. So resolves() is a single lookup, and closest() ranks all keys by an edit distance
 * with an upper bound. Each file that was present but not used adds one line to the caller's
 * problem list.
 */
#include "botfolder/bottables.h"

#include "document/configlines.h"
#include "document/fileio.h"
#include "document/lumseterror.h"
#include "document/textcodec.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

namespace bottables {
namespace {

// Edits (insert, delete, replace one character) that turn `a` into `b`, or
// limit + 1 once it is clear there are more than `limit`.
int editDistance(const QString& a, const QString& b, int limit) {
    // The lengths alone already need more than `limit` inserts or deletes.
    if (std::abs(a.size() - b.size()) > limit)
        return limit + 1;
    // One row of the distance table is enough: row[j] is the distance from the first i characters
    // of `a` to the first j of `b`. It starts at j, meaning j inserts.
    std::vector<int> row(std::size_t(b.size()) + 1);
    for (std::size_t j = 0; j < row.size(); ++j)
        row[j] = int(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        // The previous row's value at j - 1, kept before the loop overwrites it.
        int diagonal = row[0];
        row[0] = int(i);
        int rowMin = row[0];
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int above = row[std::size_t(j)];
            const int replace = diagonal + (a.at(i - 1) == b.at(j - 1) ? 0 : 1);
            row[std::size_t(j)] = std::min({above + 1, row[std::size_t(j - 1)] + 1, replace});
            diagonal = above;
            rowMin = std::min(rowMin, row[std::size_t(j)]);
        }
        // A later row never falls below this row's minimum, so the answer cannot come back under
        // the limit. With "abc", "xyz" and limit 1, the rows go [1,1,2,3] and then [2,2,2,3], so
        // this returns 2.
        if (rowMin > limit)
            return limit + 1;
    }
    return row.back();
}

bool skipped(const QString& line) {
    return line.trimmed().isEmpty() || line.startsWith(QLatin1String("//"));
}

// The first field of a "#"-separated line, and the second.
std::pair<QString, QString> hashFields(const QString& line) {
    // With "a#b#c" this gives {"a", "b"}. With one '#', the second field is everything after it.
    // With none, both fields are empty.
    const qsizetype first = line.indexOf(QLatin1Char('#'));
    if (first < 0)
        return {};
    const qsizetype second = line.indexOf(QLatin1Char('#'), first + 1);
    return {line.left(first).trimmed(),
            line.mid(first + 1, second < 0 ? -1 : second - first - 1).trimmed()};
}

NameTable readOne(const QString& baseDir, const char* relPath, NameTable (*parse)(const QString&),
                  const NameTable& bundled, QStringList* problems) {
    const QString path = baseDir + QLatin1String(relPath);
    // Only when nothing is at the path is the bundled copy used without a problem line. A dangling
    // link still counts as present, so its read failure is reported.
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        return bundled;
    QString reason;
    try {
        const QByteArray bytes = fileio::readFileBytes(path, nullptr, kMaxTableBytes);
        // A table saved as UTF-16 (Notepad's "Unicode") or a binary file is
        // text in neither encoding: read anyway, its names would be nobody's
        // and every name in the memos would be marked.
        const bool text = textcodec::firstInvalidUtf8(bytes.constData(), bytes.size()) < 0 ||
                          textcodec::isWindows1251Text(bytes);
        NameTable table = text ? parse(textcodec::decodeTableText(bytes)) : NameTable();
        // A table without names falls through to the reason and the bundled copy.
        if (!table.names().isEmpty())
            return table;
        reason = text ? QStringLiteral("в ней нет ни одного имени")
                      : QStringLiteral("это не текст ни в UTF-8, ни в Windows-1251");
    } catch (const LumsetError& error) {
        reason = error.message();
    } catch (const std::exception& error) {
        reason = foreignFailureText(&error);
    }
    if (problems)
        problems->append(QStringLiteral("Таблица %1 не прочитана (%2): имена проверяются по "
                                        "встроенной копии.")
                             .arg(QLatin1String(relPath), elideForMessage(reason)));
    return bundled;
}

QString resourceText(const char* name) {
    // The copies are part of the program: an empty one marks every name,
    // which a test of the built program shows at once.
    QFile file(QStringLiteral(":/bottables/") + QLatin1String(name));
    // A missing resource yields empty text and so an empty table.
    return file.open(QIODevice::ReadOnly) ? textcodec::decodeTableText(file.readAll()) : QString();
}

} // namespace

QString NameTable::key(const QString& name) const {
    // For items, "Red_Potion" and " red potion" share one key.
    QString folded = name.trimmed().toCaseFolded();
    if (m_kind == NameKind::Item)
        folded.replace(QLatin1Char('_'), QLatin1Char(' '));
    return folded;
}

void NameTable::add(const QString& name, const QString& handle) {
    const QString nameKey = key(name);
    if (nameKey.isEmpty())
        return;
    // The first spelling of a key wins, and m_names keeps the names in first-seen order without
    // duplicates.
    if (!m_spellings.contains(nameKey)) {
        m_spellings.insert(nameKey, name);
        m_names.append(name);
    }
    const QString handleKey = key(handle);
    // A slip in a handle suggests the name the handle stands for.
    if (!handleKey.isEmpty() && !m_spellings.contains(handleKey))
        m_spellings.insert(handleKey, name);
}

bool NameTable::resolves(const QString& name) const {
    return m_spellings.contains(key(name));
}

QStringList NameTable::closest(const QString& name, int count) const {
    const QString wanted = key(name);
    // Half the name may be wrong, and at least two characters: more than
    // that is another name, not a slip.
    const int limit = std::max(2, int((wanted.size() + 1) / 2));
    std::vector<std::pair<int, QString>> found;
    for (auto it = m_spellings.cbegin(); it != m_spellings.cend(); ++it) {
        const int distance = editDistance(wanted, it.key(), limit);
        if (distance <= limit)
            found.emplace_back(distance, it.value());
    }
    // The pairs sort by distance, then by spelling. A name reached through both its own key and
    // its handle is listed once.
    std::sort(found.begin(), found.end());
    QStringList result;
    for (const auto& candidate : found) {
        if (result.size() == count)
            break;
        if (!result.contains(candidate.second))
            result.append(candidate.second);
    }
    return result;
}

NameTable parseSkills(const QString& text) {
    NameTable table(NameKind::Skill);
    for (const QString& line : ConfigLines::splitLines(text)) {
        if (skipped(line))
            continue;
        const QStringList fields = line.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (fields.size() < 3)
            continue;
        // In "a b c d", the name is "c d" and the handle is "b".
        table.add(fields.mid(2).join(QLatin1Char(' ')), fields.at(1));
    }
    return table;
}

NameTable parseItems(const QString& text) {
    NameTable table(NameKind::Item);
    for (const QString& line : ConfigLines::splitLines(text)) {
        if (!skipped(line))
            table.add(hashFields(line).second.replace(QLatin1Char('_'), QLatin1Char(' ')));
    }
    return table;
}

NameTable parseMaps(const QString& text) {
    NameTable table(NameKind::Map);
    for (const QString& line : ConfigLines::splitLines(text)) {
        if (skipped(line))
            continue;
        QString map = hashFields(line).first;
        if (map.endsWith(QLatin1String(".rsw"), Qt::CaseInsensitive))
            map.chop(4);
        table.add(map);
    }
    return table;
}

const NameTable& BotTables::of(NameKind kind) const {
    switch (kind) {
    case NameKind::Item:
        return items;
    case NameKind::Map:
        return maps;
    case NameKind::Skill:
        break;
    }
    // Skill, and any value outside the cases, gives the skills table.
    return skills;
}

BotTables bundledTables() {
    BotTables tables;
    tables.skills = parseSkills(resourceText("skills.txt"));
    tables.items = parseItems(resourceText("items.txt"));
    tables.maps = parseMaps(resourceText("maps.txt"));
    return tables;
}

BotTables loadTables(const QString& baseDir, QStringList* problems) {
    // The bundled copies are parsed on every call, even when all three files are read.
    const BotTables bundled = bundledTables();
    BotTables tables;
    tables.skills = readOne(baseDir, kSkillsRelPath, parseSkills, bundled.skills, problems);
    tables.items = readOne(baseDir, kItemsRelPath, parseItems, bundled.items, problems);
    tables.maps = readOne(baseDir, kMapsRelPath, parseMaps, bundled.maps, problems);
    return tables;
}

} // namespace bottables
