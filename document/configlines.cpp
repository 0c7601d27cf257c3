/*
 * Holds a document as its lines plus a parallel byte array, one byte per line, telling which break
 * follows each line: its own CR LF, LF or CR, the document's break, or none for a last line that
 * ended without one. decode splits a file's text and records those breaks. replace, insert,
 * removeAt and the batched LineEdit applied by apply all keep the two arrays the same length. Any
 * of them that changes a line's text gives it the document's break. A flag notes that some line
 * may hold break characters; encode then writes such lines as the lines they make, in UTF-8 (with
 * the mark the file had) or Windows-1251.
 */
#include "document/configlines.h"

#include "document/lumseterror.h"
#include "document/textcodec.h"

#include <QFileInfo>
#include <algorithm>
#include <numeric>

namespace {

bool isBreak(QChar c) {
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

bool hasBreak(const QString& s) {
    return std::any_of(s.begin(), s.end(), isBreak);
}

// The stored byte for a line whose break is the document's own, so edited and inserted lines are
// written with whatever the document's break is.
constexpr char kDocument = char(LineBreak::Document);

// Anything that is neither CR LF nor LF counts as CR; firstLineBreak only ever returns one of the
// three.
LineBreak breakOf(QStringView text) {
    if (text == u"\r\n")
        return LineBreak::CrLf;
    if (text == u"\n")
        return LineBreak::Lf;
    return LineBreak::Cr;
}

// Splits `text` into lines; `breaks`, when given, receives each line's break
// as it stands, `documentBreak` where it equals that.
QStringList split(QStringView text, QByteArray* breaks, LineBreak documentBreak) {
    const QChar* data = text.data();
    const qsizetype size = text.size();
    // Counted first, so a text of millions of lines fills its list once
    // instead of moving it each time it grows.
    qsizetype breakCount = 0;
    // An LF counts once, and a CR counts only when no LF follows it, so a CR LF pair is one break:
    // "a\r\nb\rc" gives 2 breaks and 3 lines.
    for (qsizetype i = 0; i < size; ++i) {
        if (data[i] == QLatin1Char('\n') ||
            (data[i] == QLatin1Char('\r') && (i + 1 == size || data[i + 1] != QLatin1Char('\n'))))
            ++breakCount;
    }
    QStringList lines;
    lines.reserve(breakCount + 1);
    if (breaks)
        breaks->reserve(breaks->size() + breakCount + 1);
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < size) {
        const QChar c = data[i];
        if (!isBreak(c)) {
            ++i;
            continue;
        }
        lines.emplace_back(data + start, i - start);
        LineBreak kind = c == QLatin1Char('\n') ? LineBreak::Lf : LineBreak::Cr;
        // A CR directly followed by LF is taken as one break, and the LF is skipped.
        if (c == QLatin1Char('\r') && i + 1 < size && data[i + 1] == QLatin1Char('\n')) {
            kind = LineBreak::CrLf;
            ++i;
        }
        if (breaks)
            breaks->append(kind == documentBreak ? kDocument : char(kind));
        ++i;
        start = i;
    }
    // Only text after the last break becomes a line, marked None. A text ending in a break gets no
    // empty last line, and an empty text gives no lines at all.
    if (start < size) {
        lines.emplace_back(data + start, size - start);
        if (breaks)
            breaks->append(char(LineBreak::None));
    }
    return lines;
}

} // namespace

// Lines handed in whole are not split, so each gets the document's break and the flag assumes they
// may hold breaks.
ConfigLines::ConfigLines(QStringList lines)
    : m_lines(std::move(lines)), m_breaks(m_lines.size(), kDocument), m_mayHoldBreaks(true) {}

void ConfigLines::checkIndex(qsizetype index, qsizetype limit) const {
    // Raises the list-index error for anything outside [0, limit). insert passes count()+1, so
    // index == count() appends.
    if (index < 0 || index >= limit)
        throw LumsetError::listIndex(index);
}

void ConfigLines::noteText(const QString& text) {
    // The flag is only ever raised here; normalizeLineBreaks is what clears it.
    m_mayHoldBreaks = m_mayHoldBreaks || hasBreak(text);
}

const QString& ConfigLines::at(qsizetype index) const {
    checkIndex(index, m_lines.size());
    return m_lines.at(index);
}

void ConfigLines::replace(qsizetype index, const QString& text) {
    checkIndex(index, m_lines.size());
    // An unchanged line keeps its own break; only real changes fall back to the document's break.
    if (m_lines.at(index) == text)
        return;
    m_lines[index] = text;
    // A last line that had no break keeps having none; any other changed line takes the document's
    // break.
    if (m_breaks.at(index) != char(LineBreak::None))
        m_breaks[index] = kDocument;
    noteText(text);
}

void ConfigLines::insert(qsizetype index, const QString& text) {
    checkIndex(index, m_lines.size() + 1);
    m_lines.insert(index, text);
    m_breaks.insert(index, kDocument);
    noteText(text);
}

void ConfigLines::append(const QString& text) {
    insert(m_lines.size(), text);
}

void ConfigLines::removeAt(qsizetype index) {
    checkIndex(index, m_lines.size());
    m_lines.removeAt(index);
    // Removing the break byte along with the line keeps the arrays parallel.
    m_breaks.remove(index, 1);
}

void ConfigLines::setLines(QStringList lines) {
    m_lines = std::move(lines);
    m_breaks = QByteArray(m_lines.size(), kDocument);
    m_mayHoldBreaks = true;
}

int LineEdit::insertAfter(qsizetype line, QStringList lines) {
    const qsizetype count = lines.size();
    return insertAfter(line, std::move(lines), 0, count);
}

int LineEdit::insertBefore(qsizetype line, QStringList lines) {
    const qsizetype count = lines.size();
    return insertBefore(line, std::move(lines), 0, count);
}

int LineEdit::insertAfter(qsizetype line, QStringList lines, qsizetype from, qsizetype count) {
    // insertAfter(n) and insertBefore(n+1) share slot n+1; order 0 puts lines after line n ahead
    // of lines before line n+1.
    m_insertions.push_back(Insertion{line + 1, 0, std::move(lines), from, count});
    return int(m_insertions.size()) - 1;
}

int LineEdit::insertBefore(qsizetype line, QStringList lines, qsizetype from, qsizetype count) {
    m_insertions.push_back(Insertion{line, 1, std::move(lines), from, count});
    return int(m_insertions.size()) - 1;
}

bool LineEdit::isEmpty() const {
    // Empty when nothing is inserted and no line is marked removed.
    return m_insertions.empty() &&
           std::none_of(m_removed.begin(), m_removed.end(), [](bool removed) { return removed; });
}

ConfigLines::Applied ConfigLines::apply(const LineEdit& edit) {
    // The edit must have been built for exactly this many lines, since its removal marks are
    // indexed by them.
    Q_ASSERT(edit.count() == m_lines.size());
    const auto& insertions = edit.insertions();
    std::vector<size_t> order(insertions.size());
    std::iota(order.begin(), order.end(), size_t(0));
    // The sort is stable, so insertions with the same slot and order keep the order they were made
    // in.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const auto& x = insertions[a];
        const auto& y = insertions[b];
        return x.slot != y.slot ? x.slot < y.slot : x.order < y.order;
    });

    Applied applied;
    // newIndex stays -1 for removed lines. inserted gives each insertion's first line, indexed in
    // call order rather than sorted order.
    applied.newIndex.assign(size_t(m_lines.size()), -1);
    applied.inserted.assign(insertions.size(), -1);
    qsizetype count = m_lines.size();
    for (const auto& insertion : insertions)
        count += insertion.count;
    QStringList lines;
    QByteArray breaks;
    lines.reserve(count);
    breaks.reserve(count);
    size_t next = 0;
    // i runs to count() inclusive, so insertions slotted at the end are written after the last old
    // line.
    for (qsizetype i = 0; i <= m_lines.size(); ++i) {
        for (; next < order.size() && insertions[order[next]].slot == i; ++next) {
            const auto& insertion = insertions[order[next]];
            applied.inserted[order[next]] = lines.size();
            for (qsizetype l = insertion.from; l < insertion.from + insertion.count; ++l) {
                lines.append(insertion.lines.at(l));
                breaks.append(kDocument);
            }
            // Whether they hold breaks is seen when they are written.
            m_mayHoldBreaks = m_mayHoldBreaks || insertion.count > 0;
        }
        if (i < m_lines.size() && !edit.isRemoved(i)) {
            applied.newIndex[size_t(i)] = lines.size();
            // The old line is moved out, since m_lines is replaced below.
            lines.append(std::move(m_lines[i]));
            breaks.append(m_breaks.at(i));
        }
    }
    m_lines = std::move(lines);
    m_breaks = std::move(breaks);
    return applied;
}

QString ConfigLines::firstLineBreak(QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\n'))
            return QStringLiteral("\n");
        if (text[i] == QLatin1Char('\r')) {
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                return QStringLiteral("\r\n");
            return QStringLiteral("\r");
        }
    }
    // A text without any break is written with CR LF.
    return QStringLiteral("\r\n");
}

QStringList ConfigLines::splitLines(QStringView text) {
    return split(text, nullptr, LineBreak::Document);
}

void ConfigLines::normalizeLineBreaks() {
    // Only lines that carry breaks are split, so a document read from a file
    // costs one scan here.
    if (!m_mayHoldBreaks)
        return;
    // Cleared before the scan: after this pass no line holds a break.
    m_mayHoldBreaks = false;
    qsizetype first = 0;
    while (first < m_lines.size() && !hasBreak(m_lines.at(first)))
        ++first;
    if (first == m_lines.size())
        return;
    // Lines before the first one holding a break are copied unchanged with their breaks.
    QStringList lines = m_lines.mid(0, first);
    QByteArray breaks = m_breaks.left(first);
    for (qsizetype i = first; i < m_lines.size(); ++i) {
        const QString& line = m_lines.at(i);
        if (hasBreak(line)) {
            // The parts end with the document's break, the last one with the
            // line's own; a break at the line's end leaves an empty line.
            QStringList parts = splitLines(line);
            // splitLines drops the empty part after a final break, so it is put back: "a\n"
            // becomes "a" and "".
            if (isBreak(line.back()))
                parts.append(QString());
            lines.append(parts);
            // Every part but the last takes the document's break; the last keeps the original
            // line's break, appended below.
            breaks.append(QByteArray(parts.size() - 1, kDocument));
        } else {
            lines.append(line);
        }
        breaks.append(m_breaks.at(i));
    }
    m_lines = std::move(lines);
    m_breaks = std::move(breaks);
}

ConfigLines ConfigLines::decode(const QByteArray& bytes, const QString& path,
                                textcodec::Encoding encoding) {
    // Windows-1251 text is not validated, and no byte-order mark is recorded for it.
    if (encoding == textcodec::Encoding::Windows1251) {
        const QString text = textcodec::decodeWindows1251(bytes);
        ConfigLines doc;
        doc.m_encoding = encoding;
        doc.m_lineBreak = firstLineBreak(text);
        doc.m_lines = split(text, &doc.m_breaks, breakOf(doc.m_lineBreak));
        return doc;
    }
    // Invalid UTF-8 refuses the whole file, naming the byte offset of the first bad byte.
    const qsizetype bad = textcodec::firstInvalidUtf8(bytes.constData(), bytes.size());
    if (bad >= 0) {
        throw LumsetError::cannotOpen(
            QFileInfo(path).absoluteFilePath(),
            QStringLiteral("в нём есть байты, которые не читаются как текст UTF-8: байт %1 от "
                           "начала файла")
                .arg(bad));
    }
    // fromUtf8 drops one leading mark, the file's own; a second one right
    // behind it is text and stays.
    const QString text = QString::fromUtf8(bytes);
    ConfigLines doc;
    doc.m_lineBreak = firstLineBreak(text);
    doc.m_lines = split(text, &doc.m_breaks, breakOf(doc.m_lineBreak));
    // The mark is remembered so encode writes it back.
    doc.m_bom = textcodec::startsWithBom(bytes);
    return doc;
}

UnwritableCharacter::UnwritableCharacter(qsizetype line, const QString& character)
    : LumsetError(QStringLiteral("Строка %1 файла: %2").arg(line + 1).arg(why(character))),
      m_line(line), m_character(character) {}

// The code point is shown as uppercase hex padded to four digits, e.g. 0x451 as "0451"; an empty
// string gives 0.
QString UnwritableCharacter::why(const QString& character) {
    return QStringLiteral("символ «%1» (U+%2) нельзя записать в кодировке Windows-1251, в "
                          "которой открыт файл. Ничего не записано; замените или удалите этот "
                          "символ")
        .arg(character, QString::number(character.toUcs4().value(0), 16)
                            .toUpper()
                            .rightJustified(4, QLatin1Char('0')));
}

namespace {

QByteArray toWindows1251(const QString& text) {
    qsizetype at = -1;
    // at receives the index of the first character that cannot be encoded, and stays negative when
    // all of them can.
    QByteArray bytes = textcodec::encodeWindows1251(text, &at);
    if (at < 0)
        return bytes;
    // The line, counted as the lines of the document stand.
    qsizetype line = 0;
    // Breaks are counted as split counts them, with CR LF once, so the number is the document line
    // the character stands on.
    for (qsizetype i = 0; i < at; ++i) {
        if (text[i] == QLatin1Char('\n') ||
            (text[i] == QLatin1Char('\r') && (i + 1 >= at || text[i + 1] != QLatin1Char('\n'))))
            ++line;
    }
    // A surrogate pair is reported as one two-unit character.
    const qsizetype length = text[at].isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
    throw UnwritableCharacter(line, text.mid(at, length));
}

} // namespace

namespace {

// A line's break as a save writes it.
enum class End : char { None, CrLf, Lf, Cr };

QLatin1StringView endText(End end) {
    switch (end) {
    case End::CrLf:
        return QLatin1StringView("\r\n");
    case End::Lf:
        return QLatin1StringView("\n");
    case End::Cr:
        return QLatin1StringView("\r");
    case End::None:
        break;
    }
    return {};
}

End endOf(QStringView text) {
    return text == u"\r\n" ? End::CrLf : text == u"\n" ? End::Lf : End::Cr;
}

// Appends `line` in UTF-8; ASCII, nearly every line of a configuration, is
// copied byte for character without a text of its own. False, with nothing
// appended, for a line that holds a break.
bool appendUtf8(QByteArray& out, const QString& line) {
    // Writes ASCII bytes directly into the buffer grown by the line's length. On the first
    // non-ASCII or break character, the buffer is cut back and either the line is refused or the
    // whole line is appended via toUtf8.
    const qsizetype at = out.size();
    const qsizetype size = line.size();
    out.resize(at + size);
    char* to = out.data() + at;
    const QChar* from = line.constData();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = from[i].unicode();
        if (c >= 0x80 || c == u'\r' || c == u'\n') {
            out.truncate(at);
            if (hasBreak(line))
                return false;
            out += line.toUtf8();
            return true;
        }
        to[i] = char(c);
    }
    return true;
}

} // namespace

QByteArray ConfigLines::encode() const {
    // Lines put in with breaks of their own are written as the lines they
    // make.
    const auto split = [this] {
        // Works on a copy because encode is const. The forced flag makes normalizeLineBreaks scan
        // every line.
        ConfigLines lines = *this;
        lines.m_mayHoldBreaks = true;
        lines.normalizeLineBreaks();
        return lines.encode();
    };
    const qsizetype count = m_lines.size();
    const End documentEnd = endOf(m_lineBreak);
    // Each line's break, chosen from the last line up: whether a lone CR may
    // stand depends on the break the next line ends with.
    std::vector<End> ends(size_t(count), documentEnd);
    qsizetype total = 0;
    // Breaks are chosen from the last line up, so each line's choice can look at the next line's
    // already chosen break.
    for (qsizetype i = count - 1; i >= 0; --i) {
        End end = documentEnd;
        switch (LineBreak(m_breaks.at(i))) {
        case LineBreak::CrLf:
            end = End::CrLf;
            break;
        case LineBreak::Lf:
            end = End::Lf;
            break;
        case LineBreak::Cr:
            end = End::Cr;
            break;
        case LineBreak::None:
            // None is written only on the true last line; a line that was last but now has lines
            // after it gets the document's break.
            end = i + 1 == count ? End::None : documentEnd;
            break;
        case LineBreak::Document:
            break;
        }
        // A CR followed by an empty line ending in LF would read back as one CR LF, losing the
        // empty line. So the document's break is used instead, or CR LF when the document's break
        // is itself CR. For example, "a" (CR) then "" (LF) would write "a\r\n" and read back as a
        // single line.
        if (end == End::Cr && i + 1 < count && m_lines.at(i + 1).isEmpty() &&
            ends[size_t(i + 1)] == End::Lf)
            end = documentEnd == End::Cr ? End::CrLf : documentEnd;
        // The length of the text being written, so the output is reserved once.
        total += m_lines.at(i).size() + endText(end).size();
        ends[size_t(i)] = end;
    }
    if (m_encoding == textcodec::Encoding::Windows1251) {
        // The Windows-1251 path encodes one joined text, so breaks inside lines are checked up
        // front. The UTF-8 path finds them line by line in appendUtf8.
        if (m_mayHoldBreaks && std::any_of(m_lines.begin(), m_lines.end(), hasBreak))
            return split();
        QString text;
        text.reserve(total);
        for (qsizetype i = 0; i < count; ++i) {
            text += m_lines.at(i);
            text += endText(ends[size_t(i)]);
        }
        return toWindows1251(text);
    }
    QByteArray bytes;
    // The extra 3 bytes leave room for the byte-order mark.
    bytes.reserve(total + 3);
    if (m_bom)
        bytes.append(textcodec::kUtf8Bom, 3);
    for (qsizetype i = 0; i < count; ++i) {
        // A line holding a break abandons this output and re-encodes the document with such lines
        // split.
        if (!appendUtf8(bytes, m_lines.at(i)))
            return split();
        const QLatin1StringView end = endText(ends[size_t(i)]);
        bytes.append(end.data(), end.size());
    }
    return bytes;
}
