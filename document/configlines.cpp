#include "document/configlines.h"

#include "document/fileio.h"
#include "document/lumseterror.h"
#include "document/textcodec.h"

#include <QFileInfo>

namespace {

bool isBreak(QChar c) {
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

bool hasBreak(const QString& s) {
    for (const QChar c : s) {
        if (isBreak(c))
            return true;
    }
    return false;
}

} // namespace

void ConfigLines::checkIndex(qsizetype index, qsizetype limit) const {
    if (index < 0 || index >= limit)
        throw LumsetError::listIndex(index);
}

const QString& ConfigLines::at(qsizetype index) const {
    checkIndex(index, m_lines.size());
    return m_lines.at(index);
}

void ConfigLines::replace(qsizetype index, const QString& text) {
    checkIndex(index, m_lines.size());
    m_lines[index] = text;
    m_mayHoldBreaks = m_mayHoldBreaks || hasBreak(text);
}

void ConfigLines::insert(qsizetype index, const QString& text) {
    checkIndex(index, m_lines.size() + 1);
    m_lines.insert(index, text);
    m_mayHoldBreaks = m_mayHoldBreaks || hasBreak(text);
}

void ConfigLines::append(const QString& text) {
    m_lines.append(text);
    m_mayHoldBreaks = m_mayHoldBreaks || hasBreak(text);
}

void ConfigLines::removeAt(qsizetype index) {
    checkIndex(index, m_lines.size());
    m_lines.removeAt(index);
}

void ConfigLines::replaceRange(qsizetype from, qsizetype to, const QStringList& with) {
    if (from < 0 || from > m_lines.size())
        throw LumsetError::listIndex(from);
    if (to < from || to > m_lines.size())
        throw LumsetError::listIndex(to);
    // Done in place: the lines behind the range are moved, not copied, so a
    // store into a large document costs no reference-count update per line.
    // The step that may allocate comes first, so a failure leaves the list as
    // it was; `source` keeps `with` intact should it be this very list.
    const QStringList source = with; // NOLINT(performance-unnecessary-copy-initialization)
    const qsizetype removed = to - from;
    const qsizetype added = source.size();
    if (added > removed)
        m_lines.insert(to, added - removed, QString());
    else if (added < removed)
        m_lines.remove(from + added, removed - added);
    for (qsizetype i = 0; i < added; ++i) {
        m_lines[from + i] = source.at(i);
        m_mayHoldBreaks = m_mayHoldBreaks || hasBreak(source.at(i));
    }
}

QString ConfigLines::text() const {
    qsizetype total = 0;
    for (const QString& line : m_lines)
        total += line.size() + 2;
    QString out;
    out.reserve(total);
    for (const QString& line : m_lines) {
        out += line;
        out += QLatin1String("\r\n");
    }
    return out;
}

QString ConfigLines::text(QStringView lineBreak) const {
    if (m_mayHoldBreaks) {
        for (const QString& line : m_lines) {
            if (hasBreak(line)) {
                ConfigLines split = *this;
                split.normalizeLineBreaks();
                return split.text(lineBreak);
            }
        }
    }
    qsizetype total = 0;
    for (const QString& line : m_lines)
        total += line.size() + lineBreak.size();
    QString out;
    out.reserve(total);
    for (const QString& line : m_lines) {
        out += line;
        out += lineBreak;
    }
    return out;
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
        if (c == QLatin1Char('\r') && i + 1 < size && data[i + 1] == QLatin1Char('\n'))
            ++i;
        ++i;
        start = i;
    }
    if (start < size)
        lines.append(text.mid(start).toString());
    return lines;
}

void ConfigLines::setText(QStringView text) {
    m_lines = splitLines(text);
    m_mayHoldBreaks = false;
}

void ConfigLines::normalizeLineBreaks() {
    // Only lines that carry breaks are split, so a document read from a file
    // costs one scan here rather than a join and a split.
    if (!m_mayHoldBreaks)
        return;
    qsizetype first = 0;
    while (first < m_lines.size() && !hasBreak(m_lines.at(first)))
        ++first;
    if (first == m_lines.size()) {
        m_mayHoldBreaks = false;
        return;
    }
    QStringList result = m_lines.mid(0, first);
    for (qsizetype i = first; i < m_lines.size(); ++i) {
        const QString& line = m_lines.at(i);
        if (hasBreak(line)) {
            result.append(splitLines(line));
            // In the whole text this line is followed by CR LF, so a break at
            // its end leaves an empty line behind it (a memo text ends so).
            if (isBreak(line.back()))
                result.append(QString());
        } else {
            result.append(line);
        }
    }
    m_lines = std::move(result);
    m_mayHoldBreaks = false;
}

ConfigLines ConfigLines::decode(const QByteArray& bytes, const QString& path) {
    const qsizetype bad = textcodec::firstInvalidUtf8(bytes.constData(), bytes.size());
    if (bad >= 0) {
        throw LumsetError::cannotOpen(
            QFileInfo(path).absoluteFilePath(),
            QStringLiteral("The file is not valid UTF-8 text: invalid byte sequence at byte "
                           "offset %1")
                .arg(bad));
    }
    // fromUtf8 drops one leading mark, the file's own; a second one right
    // behind it is text and stays.
    const QString text = QString::fromUtf8(bytes);
    ConfigLines doc(splitLines(text));
    doc.m_mayHoldBreaks = false;
    doc.m_bom = textcodec::startsWithBom(bytes);
    doc.m_lineBreak = firstLineBreak(text);
    return doc;
}

QByteArray ConfigLines::encode() const {
    QByteArray bytes = text(m_lineBreak).toUtf8();
    if (m_bom)
        bytes.prepend(textcodec::kUtf8Bom, 3);
    return bytes;
}

void ConfigLines::loadFromFile(const QString& path) {
    *this = decode(fileio::readFileBytes(path), path);
}

void ConfigLines::saveToFile(const QString& path) const {
    fileio::writeFileAtomically(path, encode());
}
