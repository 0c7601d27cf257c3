/*
 * Finds, reads and writes "key value" settings in a ConfigLines document, and parses integer
 * values. GetConfigValue and SetConfigValue both locate their line through findConfigLine and take
 * the value as starting one character past the key, skipping the single blank or tab separator.
 */
#include "document/configvalues.h"

#include <limits>

qsizetype findConfigLine(const ConfigLines& lines, const QString& key) {
    const QStringList& all = lines.lines();
    const qsizetype keyLength = key.size();
    const QChar first = keyLength > 0 ? key.front() : QChar();
    for (qsizetype i = 0; i < all.size(); ++i) {
        const QString& line = all.at(i);
        // Nearly every line differs from the key in its first character;
        // testing that inline spares the library comparison, which would
        // otherwise dominate the 54 whole-document scans of a load and save.
        if (line.size() < keyLength || (keyLength > 0 && line.front() != first) ||
            !line.startsWith(key))
            continue;
        // A line that is exactly the key has no separator, and its value is empty.
        if (line.size() == keyLength)
            return i;
        const QChar next = line.at(keyLength);
        if (next == QLatin1Char(' ') || next == QLatin1Char('\t'))
            return i;
    }
    return -1;
}

QString GetConfigValue(const ConfigLines& lines, const QString& key) {
    const qsizetype index = findConfigLine(lines, key);
    if (index < 0)
        return QString();
    // When the line holds only the key, the position is past the end and mid gives an empty
    // string.
    return lines.at(index).mid(key.size() + 1);
}

void SetConfigValue(ConfigLines& lines, const QString& key, const QString& value) {
    const qsizetype index = findConfigLine(lines, key);
    if (index < 0)
        return;
    const QString& line = lines.at(index);
    // An unchanged value returns before replace, so the line keeps its own break from the file.
    if (QStringView(line).mid(key.size() + 1) == value)
        return;
    if (line.size() == key.size())
        lines.replace(index, line + QLatin1Char(' ') + value);
    else
        lines.replace(index, line.left(key.size() + 1) + value);
}

std::optional<int> parseConfigInteger(QStringView text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    int base = 10;
    // "$1F" and "x1F" both read as 31; the "0x" form needs two characters and is tested next.
    if (i < n && (text[i] == QLatin1Char('$') || text[i] == QLatin1Char('x') ||
                  text[i] == QLatin1Char('X'))) {
        base = 16;
        ++i;
    } else if (i + 1 < n && text[i] == QLatin1Char('0') &&
               (text[i + 1] == QLatin1Char('x') || text[i + 1] == QLatin1Char('X'))) {
        base = 16;
        i += 2;
    }
    // Empty text, or a sign or hex prefix with no digits after it, is refused.
    if (i >= n)
        return std::nullopt;
    // The limit is INT_MAX + 1 so that "-2147483648" passes the loop: the magnitude 2147483648
    // equals the limit, and negating it gives INT_MIN. Checking after each digit keeps the qint64
    // from overflowing on long input.
    const qint64 limit = qint64(std::numeric_limits<int>::max()) + 1;
    qint64 value = 0;
    for (; i < n; ++i) {
        const char16_t c = text[i].unicode();
        int digit;
        if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        else if (base == 16 && c >= u'a' && c <= u'f')
            digit = c - u'a' + 10;
        else if (base == 16 && c >= u'A' && c <= u'F')
            digit = c - u'A' + 10;
        else
            return std::nullopt;
        value = value * base + digit;
        if (value > limit)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
        return std::nullopt;
    return int(value);
}
