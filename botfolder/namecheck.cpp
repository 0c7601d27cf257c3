/*
 * Finds the names in block memos and map fields that the bot's tables cannot resolve, and builds
 * the texts shown for them. memoMarks walks a memo in order. It passes each line to lineMarks with
 * the block state left by the lines before it, and only then updates that state through
 * blockStateAfter. lineMarks checks a block's opening name against the skill or item table, and
 * the map of an "npc" line against the map table. fieldMark does the map check for a field's text,
 * and tipFor and unknownNamesText turn marks into Russian messages.
 */
#include "botfolder/namecheck.h"

#include "document/blocksections.h"

namespace namecheck {
namespace {

using bottables::NameKind;

// Only space and tab count as blanks, so a no-break space stays inside a word and reaches
// hasLookalikes.
bool isBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

qsizetype skipBlanks(const QString& text, qsizetype from) {
    while (from < text.size() && isBlank(text.at(from)))
        ++from;
    return from;
}

qsizetype wordEnd(const QString& text, qsizetype from) {
    while (from < text.size() && !isBlank(text.at(from)))
        ++from;
    return from;
}

// The name between a block's keyword and its "{": "attackSkillSlot Heal {"
// names Heal. A block without a name ("attackSkillSlot {") is a template the
// bot's own configuration ships and the bot passes over on purpose: it gets
// no mark.
std::optional<Mark> openerName(const QString& line, NameKind kind) {
    // The name runs from after the keyword and its blanks to the last "{", blanks trimmed:
    // "attackSkillSlot Heal {" gives start 16, "{" at 21, end backed to 20, name "Heal". For
    // "attackSkillSlot {" end equals start and no mark is made.
    const qsizetype start = skipBlanks(line, wordEnd(line, 0));
    qsizetype end = line.lastIndexOf(QLatin1Char('{'));
    while (end > start && isBlank(line.at(end - 1)))
        --end;
    if (end <= start)
        return std::nullopt;
    Mark mark;
    mark.kind = kind;
    mark.start = start;
    mark.length = end - start;
    mark.name = line.mid(start, end - start);
    return mark;
}

// The map of an "npc <map> <x> <y>" line, or of a "<map> <x> <y>" field.
std::optional<Mark> mapOfPlace(const QString& text, qsizetype from,
                               const bottables::BotTables& tables) {
    const qsizetype start = skipBlanks(text, from);
    const qsizetype end = wordEnd(text, start);
    if (end == start)
        return std::nullopt;
    Mark mark;
    mark.kind = NameKind::Map;
    mark.start = start;
    mark.length = end - start;
    mark.name = text.mid(start, end - start);
    // A map the table knows yields no mark; only unknown maps come back.
    if (tables.maps.resolves(mark.name))
        return std::nullopt;
    return mark;
}

QString quoted(const QString& text) {
    return QStringLiteral("«%1»").arg(text);
}

// A name copied from a web page may hold a no-break space, a soft hyphen or
// another character that looks like nothing or like a blank: the name then
// reads right and still is not the bot's.
bool hasLookalikes(const QString& name) {
    for (const QChar c : name) {
        // Any whitespace but the plain space (tab, no-break space) or any format character (soft
        // hyphen, zero-width marks) counts.
        if ((c.isSpace() && c != QLatin1Char(' ')) || c.category() == QChar::Other_Format)
            return true;
    }
    return false;
}

} // namespace

std::optional<bool> blockStateAfter(const QString& line) {
    // Only a line that is exactly "}" closes, as isClosingLine requires; "} " leaves the state
    // unchanged.
    if (line == QLatin1String("}"))
        return false;
    if (blocks::blockStartKind(line))
        return true;
    return std::nullopt;
}

std::vector<Mark> lineMarks(const QString& line, bool insideBlock,
                            const bottables::BotTables& tables) {
    std::vector<Mark> marks;
    if (const std::optional<blocks::Kind> kind = blocks::blockStartKind(line)) {
        // An opener inside an open block gets one mark over the whole line and no name check.
        if (insideBlock) {
            Mark mark;
            mark.problem = Problem::OpenerInBlock;
            mark.length = line.size();
            marks.push_back(mark);
            return marks;
        }
        const std::optional<Mark> mark =
            openerName(line, *kind == blocks::Kind::Skill ? NameKind::Skill : NameKind::Item);
        if (mark && !tables.of(mark->kind).resolves(mark->name))
            marks.push_back(*mark);
        return marks;
    }
    const qsizetype start = skipBlanks(line, 0);
    // "npc" must be followed by a blank or the line's end, so a longer word starting with it is
    // not taken; leading blanks are allowed.
    if (QStringView(line).mid(start).startsWith(QLatin1String("npc")) &&
        (start + 3 == line.size() || isBlank(line.at(start + 3)))) {
        if (std::optional<Mark> mark = mapOfPlace(line, start + 3, tables))
            marks.push_back(*mark);
    }
    return marks;
}

std::vector<LineMark> memoMarks(const QStringList& lines, const bottables::BotTables& tables) {
    std::vector<LineMark> found;
    bool inside = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        // Marks use the state before this line; the state is updated afterwards, so a second
        // opener is marked and then leaves the state inside.
        for (Mark& mark : lineMarks(line, inside, tables))
            found.push_back({i, std::move(mark)});
        if (const std::optional<bool> state = blockStateAfter(line))
            inside = *state;
    }
    return found;
}

std::optional<Mark> fieldMark(const QString& text, Field field,
                              const bottables::BotTables& tables) {
    if (field == Field::Place)
        return mapOfPlace(text, 0, tables);
    // A lock map is the whole value; blanks around it are not part of it.
    const QString map = text.trimmed();
    if (map.isEmpty() || tables.maps.resolves(map))
        return std::nullopt;
    Mark mark;
    mark.kind = NameKind::Map;
    // The trimmed name's first occurrence is where the leading blanks end: "  prontera " gives
    // start 2, length 8.
    mark.start = text.indexOf(map);
    mark.length = map.size();
    mark.name = map;
    return mark;
}

QString tipFor(const Mark& mark, const bottables::BotTables& tables) {
    if (mark.problem == Problem::OpenerInBlock)
        return QStringLiteral("Блок начинается внутри другого блока: перед этой строкой, "
                              "вероятно, не хватает строки «}». Бот прочтёт оба блока как один.");
    QString tip;
    switch (mark.kind) {
    case NameKind::Skill:
        tip = QStringLiteral("Бот не знает умение %1: его нет в таблице %2.");
        break;
    case NameKind::Item:
        tip = QStringLiteral("Бот не знает предмет %1: его нет в таблице %2.");
        break;
    case NameKind::Map:
        tip = QStringLiteral("Бот не знает карту %1: её нет в таблице %2.");
        break;
    }
    const char* table = mark.kind == NameKind::Skill  ? bottables::kSkillsRelPath
                        : mark.kind == NameKind::Item ? bottables::kItemsRelPath
                                                      : bottables::kMapsRelPath;
    tip = tip.arg(quoted(mark.name), QLatin1String(table));
    if (hasLookalikes(mark.name))
        tip += QStringLiteral("\nВ имени есть неразрывный пробел или невидимый знак: наберите "
                              "имя заново.");
    // When no known name is near enough, the suggestion line is left out.
    const QStringList near = tables.of(mark.kind).closest(mark.name, 3);
    if (!near.isEmpty()) {
        QStringList names;
        for (const QString& name : near)
            names.append(quoted(name));
        tip +=
            QStringLiteral("\nВозможно, имелось в виду: %1.").arg(names.join(QStringLiteral(", ")));
    }
    return tip;
}

QString unknownNamesText(int count) {
    const int lastTwo = count % 100;
    const int last = count % 10;
    const char* form = "имён";
    // Endings 11 to 14 always take "имён"; otherwise a last digit of 1 takes "имя" and 2 to 4 take
    // "имени": 21 gives "имя", 12 "имён", 3 "имени".
    if (lastTwo < 11 || lastTwo > 14) {
        if (last == 1)
            form = "имя";
        else if (last >= 2 && last <= 4)
            form = "имени";
    }
    return QStringLiteral("Бот не знает %1 %2").arg(count).arg(QString::fromUtf8(form));
}

} // namespace namecheck
