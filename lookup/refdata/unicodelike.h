#pragma once

#include <QString>

struct sqlite3;

namespace refdata {

// SQLite's own LIKE and NOCASE fold only ASCII letters, while the reference
// data is mostly Cyrillic. These replace them on a connection: like() with two
// and three arguments (pattern, text[, escape]) where % matches any run, _
// exactly one character, every other character stands for itself, and letter
// case is ignored character by character in every alphabet; and the collation
// kUnicodeNoCase, which orders texts the same way (texts that differ only in
// letter case compare equal).
inline constexpr char kUnicodeNoCase[] = "lumset_nocase";
void registerUnicodeFunctions(sqlite3* db);

// The matcher itself, for the places that test a text without a query.
bool unicodeLike(const QString& pattern, const QString& text, QChar escape = QChar());

} // namespace refdata
