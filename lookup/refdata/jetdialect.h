#pragma once

#include <QHash>
#include <QString>

namespace refdata {

// The reference queries are written in the dialect of the engine the program
// was first made for; they run here unchanged, translated once per text:
// - [table.column] names a column of a table; in the select list its result
//   column is named by the whole bracketed text ("tabl2.item");
// - [name] is a plain name, also when it holds blanks or brackets;
// - names compare without regard to letter case in every alphabet: a name
//   found in `names` (keyed by its case-folded form) is written as the schema
//   spells it;
// - "text" is a string constant, written 'text';
// - the terms of ORDER BY compare texts without regard to letter case;
// - ? marks a bound parameter.
// The result uses double quotes only for names, so it runs with SQLite's
// double-quoted-string fallback switched off.
QString translateJetQuery(const QString& jet, const QHash<QString, QString>& names = {});

// The key under which `names` holds a name.
inline QString nameKey(const QString& name) {
    return name.toCaseFolded();
}

} // namespace refdata
