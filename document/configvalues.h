#pragma once

#include "document/configlines.h"

#include <QString>
#include <optional>

// Index of the line that holds `key`: the first line that begins with the key
// followed by a blank, a tab or the end of the line, so that a longer key's
// line ("storageAuto_npc_type") is never taken for a shorter key
// ("storageAuto"). -1 when no line holds the key.
qsizetype findConfigLine(const ConfigLines& lines, const QString& key);

// The value of `key`: the text after the first blank of its line. A key line
// without any blank gains one (that is the store's form of an empty value).
// A missing key reads as the empty text and changes nothing.
QString GetConfigValue(ConfigLines& lines, const QString& key);

// Rewrites the key's line as everything up to its first blank, then `value`.
// Never adds a line: a setting the document lacks stays absent.
void SetConfigValue(ConfigLines& lines, const QString& key, const QString& value);

// Run with "from" after a load and "to" before a save. The document holds
// Unicode in memory, so both directions only normalise line breaks: a line
// that carries breaks of its own (an inserted memo text) becomes separate lines.
void ConvertConfigEncoding(ConfigLines& lines, const QString& direction);

// Integer values: optional leading blanks, an optional sign, then decimal
// digits (or hexadecimal after "$", "x" or "0x") and nothing else, within the
// signed 32-bit range.
std::optional<int> parseConfigInteger(QStringView text);
