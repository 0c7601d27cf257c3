/*
 * Checks text picked from the reference database before it is written. refusal asks problem about
 * each check in turn and wraps the first non-empty answer in a sentence. problem sends block texts
 * to a line-by-line scan and checks other kinds for blankness, line breaks and braces. Messages
 * quote the offending text shortened, with its breaks made visible.
 */
#include "document/pickedtext.h"

#include "document/blocksections.h"
#include "document/configlines.h"
#include "document/lumseterror.h"

namespace {

constexpr qsizetype kQuote = 60;

bool hasLineBreak(QStringView text) {
    for (const QChar c : text) {
        if (pickedtext::isLineBreak(c))
            return true;
    }
    return false;
}

bool hasBrace(QStringView text) {
    return text.contains(QLatin1Char('{')) || text.contains(QLatin1Char('}'));
}

QString quoted(const QString& text) {
    QString shown = elideForMessage(text, kQuote);
    for (QChar& c : shown) {
        if (pickedtext::isLineBreak(c))
            c = QChar(0x23CE); // a visible return sign in place of the break
    }
    return QStringLiteral("«%1»").arg(shown);
}

// Lines outside a block that the bot would not read as a setting.
bool harmlessOutsideBlock(const QString& line) {
    return line.isEmpty() || line.front() == QLatin1Char('#') || line.front() == QLatin1Char(' ') ||
           line.front() == QLatin1Char('\t');
}

// Tracks whether the scan stands inside a block. Once a line opens one, every following line
// passes until a line that is exactly "}" closes it. Outside a block, a line must open a block or
// be harmless. Empty text has no lines and passes. Text whose block never closes ends with inBlock
// set and gets the unclosed-block message.
QString blockProblem(const QString& what, const QString& text) {
    bool inBlock = false;
    for (const QString& line : ConfigLines::splitLines(text)) {
        // Catches any break character still left inside a line after splitting.
        if (hasLineBreak(line))
            return QStringLiteral("%1 содержит перевод строки").arg(what);
        if (inBlock) {
            inBlock = line != QLatin1String("}");
        } else if (blocks::blockStartKind(line)) {
            inBlock = true;
        } else if (!harmlessOutsideBlock(line)) {
            return QStringLiteral("%1 содержит строку %2 вне блока: бот прочёл бы её как настройку")
                .arg(what, quoted(line));
        }
    }
    if (inBlock)
        return QStringLiteral("%1: блок не закрыт строкой «}»").arg(what);
    return {};
}

} // namespace

bool pickedtext::isLineBreak(QChar c) {
    switch (c.unicode()) {
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case 0x0085:
    case 0x2028:
    case 0x2029:
        return true;
    default:
        return false;
    }
}

QString pickedtext::problem(Kind kind, const QString& what, const QString& text) {
    if (kind == Kind::Block)
        return blockProblem(what, text);
    // Only a name must hold something besides blanks, and a blank name is refused before the other
    // checks; a comment may be empty.
    if (kind == Kind::Name && text.trimmed().isEmpty())
        return QStringLiteral("%1 — пустое значение").arg(what);
    if (hasLineBreak(text))
        return QStringLiteral("%1 %2 содержит перевод строки").arg(what, quoted(text));
    if (hasBrace(text))
        return QStringLiteral("%1 %2 содержит фигурную скобку").arg(what, quoted(text));
    return {};
}

QString pickedtext::refusal(std::initializer_list<Check> checks) {
    for (const Check& check : checks) {
        const QString found = problem(check.kind, check.what, check.text);
        if (!found.isEmpty())
            return QStringLiteral("Не добавлено: в справочной базе %1.").arg(found);
    }
    return {};
}
