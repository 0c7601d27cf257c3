#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The settings document: the configuration file as an ordered list of lines,
// without their line breaks. Text is held as Unicode; bytes exist only at the
// file boundary, where the file must be valid UTF-8. The document remembers
// the form of its file (line break, byte-order mark) so a save keeps it.
//
// A line put in by a block store may hold line breaks of its own (a whole memo
// text); it stays one line until normalizeLineBreaks() splits it.
class ConfigLines {
public:
    ConfigLines() = default;
    explicit ConfigLines(QStringList lines) : m_lines(std::move(lines)), m_mayHoldBreaks(true) {}

    qsizetype count() const { return m_lines.size(); }
    bool isEmpty() const { return m_lines.isEmpty(); }

    // Index checked list operations; a bad index raises
    // "List index out of bounds (n)" and leaves the list unchanged.
    const QString& at(qsizetype index) const;
    void replace(qsizetype index, const QString& text);
    void insert(qsizetype index, const QString& text); // index == count appends
    void removeAt(qsizetype index);
    void append(const QString& text);

    // Replaces the lines [from, to) with `with` in one pass.
    void replaceRange(qsizetype from, qsizetype to, const QStringList& with);

    // Every line followed by CR LF, the last one included.
    QString text() const;
    // Every line followed by `lineBreak`; lines holding breaks of their own
    // are split first, so every line of the result ends with the same break.
    QString text(QStringView lineBreak) const;
    // Clears the list and refills it by splitting at CR LF, lone CR and lone
    // LF; a break at the very end does not start a further line.
    void setText(QStringView text);
    static QStringList splitLines(QStringView text);

    // Splits every line that holds line breaks of its own into separate lines.
    void normalizeLineBreaks();

    const QStringList& lines() const { return m_lines; }
    // Replaces every line; the file's form (mark, line break) stays. A caller
    // that knows no line holds a break of its own says so, which spares the
    // conversion and the save a scan of every character.
    void setLines(QStringList lines, bool mayHoldBreaks = true) {
        m_lines = std::move(lines);
        m_mayHoldBreaks = mayHoldBreaks;
    }
    // False when no line holds a break of its own: the lines of a file as
    // read, or after normalizeLineBreaks(); true when one may.
    bool mayHoldBreaks() const { return m_mayHoldBreaks; }

    // Whether the file this document came from began with a UTF-8 byte-order
    // mark; saving writes it back so the file keeps its form.
    bool hasByteOrderMark() const { return m_bom; }
    void setByteOrderMark(bool bom) { m_bom = bom; }

    // The line break a save writes after every line: the first break of the
    // file this document came from (CR LF, LF or CR), CR LF for a file
    // without any and for a document that no file gave. A file with LF lines
    // therefore stays an LF file instead of showing every line as changed.
    const QString& lineBreak() const { return m_lineBreak; }
    void setLineBreak(const QString& lineBreak) { m_lineBreak = lineBreak; }
    // The first line break in `text`; CR LF when it holds none.
    static QString firstLineBreak(QStringView text);

    // Strict UTF-8 decode of a file's bytes (a leading byte-order mark is
    // dropped and remembered). Raises an error naming the file and the byte
    // offset of the first invalid sequence.
    static ConfigLines decode(const QByteArray& bytes, const QString& path);
    // The bytes a save writes: every line followed by lineBreak(), as UTF-8,
    // with the mark if any.
    QByteArray encode() const;

    // readFileBytes + decode; the document is replaced only when both succeed.
    void loadFromFile(const QString& path);
    // encode + fileio::writeFileAtomically.
    void saveToFile(const QString& path) const;

    friend bool operator==(const ConfigLines& a, const ConfigLines& b) {
        return a.m_bom == b.m_bom && a.m_lineBreak == b.m_lineBreak && a.m_lines == b.m_lines;
    }

private:
    void checkIndex(qsizetype index, qsizetype limit) const;

    QStringList m_lines;
    bool m_mayHoldBreaks = false;
    bool m_bom = false;
    QString m_lineBreak = QStringLiteral("\r\n");
};
