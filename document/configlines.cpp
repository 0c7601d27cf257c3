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

constexpr char kDocument = char(LineBreak::Document);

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
    QStringList lines;
    const QChar* data = text.data();
    const qsizetype size = text.size();
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < size) {
        const QChar c = data[i];
        if (!isBreak(c)) {
            ++i;
            continue;
        }
        lines.append(text.mid(start, i - start).toString());
        LineBreak kind = c == QLatin1Char('\n') ? LineBreak::Lf : LineBreak::Cr;
        if (c == QLatin1Char('\r') && i + 1 < size && data[i + 1] == QLatin1Char('\n')) {
            kind = LineBreak::CrLf;
            ++i;
        }
        if (breaks)
            breaks->append(kind == documentBreak ? kDocument : char(kind));
        ++i;
        start = i;
    }
    if (start < size) {
        lines.append(text.mid(start).toString());
        if (breaks)
            breaks->append(char(LineBreak::None));
    }
    return lines;
}

} // namespace

ConfigLines::ConfigLines(QStringList lines)
    : m_lines(std::move(lines)), m_breaks(m_lines.size(), kDocument), m_mayHoldBreaks(true) {}

void ConfigLines::checkIndex(qsizetype index, qsizetype limit) const {
    if (index < 0 || index >= limit)
        throw LumsetError::listIndex(index);
}

void ConfigLines::noteText(const QString& text) {
    m_mayHoldBreaks = m_mayHoldBreaks || hasBreak(text);
}

const QString& ConfigLines::at(qsizetype index) const {
    checkIndex(index, m_lines.size());
    return m_lines.at(index);
}

void ConfigLines::replace(qsizetype index, const QString& text) {
    checkIndex(index, m_lines.size());
    if (m_lines.at(index) == text)
        return;
    m_lines[index] = text;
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
    m_breaks.remove(index, 1);
}

void ConfigLines::setLines(QStringList lines) {
    m_lines = std::move(lines);
    m_breaks = QByteArray(m_lines.size(), kDocument);
    m_mayHoldBreaks = true;
}

int LineEdit::insertAfter(qsizetype line, QStringList lines) {
    m_insertions.push_back(Insertion{line + 1, 0, std::move(lines)});
    return int(m_insertions.size()) - 1;
}

int LineEdit::insertBefore(qsizetype line, QStringList lines) {
    m_insertions.push_back(Insertion{line, 1, std::move(lines)});
    return int(m_insertions.size()) - 1;
}

bool LineEdit::isEmpty() const {
    return m_insertions.empty() &&
           std::none_of(m_removed.begin(), m_removed.end(), [](bool removed) { return removed; });
}

ConfigLines::Applied ConfigLines::apply(const LineEdit& edit) {
    Q_ASSERT(edit.count() == m_lines.size());
    const auto& insertions = edit.insertions();
    std::vector<size_t> order(insertions.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const auto& x = insertions[a];
        const auto& y = insertions[b];
        return x.slot != y.slot ? x.slot < y.slot : x.order < y.order;
    });

    Applied applied;
    applied.newIndex.assign(size_t(m_lines.size()), -1);
    applied.inserted.assign(insertions.size(), -1);
    qsizetype count = m_lines.size();
    for (const auto& insertion : insertions)
        count += insertion.lines.size();
    QStringList lines;
    QByteArray breaks;
    lines.reserve(count);
    breaks.reserve(count);
    size_t next = 0;
    for (qsizetype i = 0; i <= m_lines.size(); ++i) {
        for (; next < order.size() && insertions[order[next]].slot == i; ++next) {
            const auto& insertion = insertions[order[next]];
            applied.inserted[order[next]] = lines.size();
            for (const QString& line : insertion.lines) {
                lines.append(line);
                breaks.append(kDocument);
                noteText(line);
            }
        }
        if (i < m_lines.size() && !edit.isRemoved(i)) {
            applied.newIndex[size_t(i)] = lines.size();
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
    m_mayHoldBreaks = false;
    qsizetype first = 0;
    while (first < m_lines.size() && !hasBreak(m_lines.at(first)))
        ++first;
    if (first == m_lines.size())
        return;
    QStringList lines = m_lines.mid(0, first);
    QByteArray breaks = m_breaks.left(first);
    for (qsizetype i = first; i < m_lines.size(); ++i) {
        const QString& line = m_lines.at(i);
        if (hasBreak(line)) {
            // The parts end with the document's break, the last one with the
            // line's own; a break at the line's end leaves an empty line.
            QStringList parts = splitLines(line);
            if (isBreak(line.back()))
                parts.append(QString());
            lines.append(parts);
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
    if (encoding == textcodec::Encoding::Windows1251) {
        const QString text = textcodec::decodeWindows1251(bytes);
        ConfigLines doc;
        doc.m_encoding = encoding;
        doc.m_lineBreak = firstLineBreak(text);
        doc.m_lines = split(text, &doc.m_breaks, breakOf(doc.m_lineBreak));
        return doc;
    }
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
    doc.m_breaks.reserve(bytes.size() / 16);
    doc.m_lines = split(text, &doc.m_breaks, breakOf(doc.m_lineBreak));
    doc.m_bom = textcodec::startsWithBom(bytes);
    return doc;
}

QString ConfigLines::breakText(qsizetype index) const {
    switch (LineBreak(m_breaks.at(index))) {
    case LineBreak::CrLf:
        return QStringLiteral("\r\n");
    case LineBreak::Lf:
        return QStringLiteral("\n");
    case LineBreak::Cr:
        return QStringLiteral("\r");
    case LineBreak::None:
        return index + 1 == m_lines.size() ? QString() : m_lineBreak;
    case LineBreak::Document:
        break;
    }
    return m_lineBreak;
}

UnwritableCharacter::UnwritableCharacter(qsizetype line, const QString& character)
    : LumsetError(QStringLiteral("Строка %1 файла: %2").arg(line + 1).arg(why(character))),
      m_line(line), m_character(character) {}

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
    QByteArray bytes = textcodec::encodeWindows1251(text, &at);
    if (at < 0)
        return bytes;
    // The line, counted as the lines of the document stand.
    qsizetype line = 0;
    for (qsizetype i = 0; i < at; ++i) {
        if (text[i] == QLatin1Char('\n') ||
            (text[i] == QLatin1Char('\r') && (i + 1 >= at || text[i + 1] != QLatin1Char('\n'))))
            ++line;
    }
    const qsizetype length = text[at].isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
    throw UnwritableCharacter(line, text.mid(at, length));
}

} // namespace

QByteArray ConfigLines::encode() const {
    if (m_mayHoldBreaks) {
        for (const QString& line : m_lines) {
            if (hasBreak(line)) {
                ConfigLines split = *this;
                split.normalizeLineBreaks();
                return split.encode();
            }
        }
    }
    const qsizetype count = m_lines.size();
    QString text;
    // Most files end every line alike (the last one perhaps without a
    // break): one pass, no choice per line.
    const bool uniform =
        std::all_of(m_breaks.begin(), m_breaks.end() - (count > 0 ? 1 : 0),
                    [](char b) { return b == kDocument; }) &&
        (count == 0 || m_breaks.back() == kDocument || m_breaks.back() == char(LineBreak::None));
    if (uniform) {
        qsizetype total = 0;
        for (const QString& line : m_lines)
            total += line.size() + m_lineBreak.size();
        text.reserve(total);
        for (const QString& line : m_lines) {
            text += line;
            text += m_lineBreak;
        }
        if (count > 0 && m_breaks.back() == char(LineBreak::None))
            text.chop(m_lineBreak.size());
    } else {
        // Each line's break, chosen from the last line up: whether a lone CR
        // may stand depends on the break the next line ends with.
        std::vector<QString> ends(static_cast<size_t>(count));
        qsizetype total = 0;
        for (qsizetype i = count - 1; i >= 0; --i) {
            QString end = breakText(i);
            if (end == QLatin1String("\r") && i + 1 < count && m_lines.at(i + 1).isEmpty() &&
                ends[size_t(i + 1)].startsWith(QLatin1Char('\n')))
                end = m_lineBreak == QLatin1String("\r") ? QStringLiteral("\r\n") : m_lineBreak;
            total += m_lines.at(i).size() + end.size();
            ends[size_t(i)] = std::move(end);
        }
        text.reserve(total);
        for (qsizetype i = 0; i < count; ++i) {
            text += m_lines.at(i);
            text += ends[size_t(i)];
        }
    }
    if (m_encoding == textcodec::Encoding::Windows1251)
        return toWindows1251(text);
    QByteArray bytes = text.toUtf8();
    if (m_bom)
        bytes.prepend(textcodec::kUtf8Bom, 3);
    return bytes;
}
