#pragma once

#include "document/configlines.h"

#include <QString>
#include <optional>

// Index of the line that holds `key`: the first line that begins with the key
// followed by a blank, a tab or the end of the line, so that a longer key's
// line ("storageAuto_npc_type") is never taken for a shorter key
// ("storageAuto"). -1 when no line holds the key.
qsizetype findConfigLine(const ConfigLines& lines, const QString& key);

// The value of `key`: the text after the blank or tab that follows the key
// on its line (the bot reads a tab there as a separator too); empty for a
// line that holds only the key and for a missing key. Reading never changes
// the document.
QString GetConfigValue(const ConfigLines& lines, const QString& key);

// Gives `key` the value `value`. A line whose value already is `value` is left
// exactly as it stands, so a save changes only the settings that changed.
// Otherwise the value after the separator is replaced and the separator (blank
// or tab) stays; a line holding only the key gains one blank and the value.
// Never adds a line: a setting the document lacks stays absent.
void SetConfigValue(ConfigLines& lines, const QString& key, const QString& value);

// Integer values: optional leading blanks, an optional sign, then decimal
// digits (or hexadecimal after "$", "x" or "0x") and nothing else, within the
// signed 32-bit range.
std::optional<int> parseConfigInteger(QStringView text);
