#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

#include "document/lumseterror.h"
#include "document/textcodec.h"

class LineEdit;

// How a line of the document ends. A line keeps the break its file gave it,
// so a save rewrites only the lines that changed; a new or changed line ends
// with the document's break: the first break of its file, CR LF for a
// document no file gave.
enum class LineBreak : char {
    Document, // the document's break (also every line whose break equals it)
    CrLf,
    Lf,
    Cr,
    None, // the last line of a file that does not end with a break
};

// The error of a save whose line holds a character the document's encoding
// cannot write: the line (from 0) and the character.
class UnwritableCharacter : public LumsetError {
public:
    UnwritableCharacter(qsizetype line, const QString& character);
    qsizetype line() const { return m_line; }
    const QString& character() const { return m_character; }
    // Why the character cannot be written, for a message that names its place.
    static QString why(const QString& character);

private:
    qsizetype m_line;
    QString m_character;
};

// The settings document: the configuration file as an ordered list of lines,
// without their line breaks. Text is held as Unicode; bytes exist only at the
// file boundary, where the file is UTF-8, or Windows-1251 when the player
// chose to read it so. The document remembers the form of its file (its
// encoding, each line's break, the byte-order mark) so a save keeps it.
//
// A line put in with breaks of its own stays one line until
// normalizeLineBreaks() splits it.
class ConfigLines {
public:
    ConfigLines() = default;
    explicit ConfigLines(QStringList lines);

    qsizetype count() const { return m_lines.size(); }
    bool isEmpty() const { return m_lines.isEmpty(); }

    // Index checked list operations; a bad index raises
    // "List index out of bounds (n)" and leaves the list unchanged. A line
    // whose text changes takes the document's break.
    const QString& at(qsizetype index) const;
    void replace(qsizetype index, const QString& text);
    void insert(qsizetype index, const QString& text); // index == count appends
    void removeAt(qsizetype index);
    void append(const QString& text);

    const QStringList& lines() const { return m_lines; }
    LineBreak breakAt(qsizetype index) const { return LineBreak(m_breaks.at(index)); }
    // Replaces every line; each ends with the document's break.
    void setLines(QStringList lines);

    // Applies an edit made against these lines; see LineEdit.
    struct Applied {
        std::vector<qsizetype> newIndex; // per old line; -1 for a removed one
        std::vector<qsizetype> inserted; // per insertion, the index of its first line
    };
    Applied apply(const LineEdit& edit);

    // Splits at CR LF, lone CR and lone LF; a break at the very end does not
    // start a further line.
    static QStringList splitLines(QStringView text);

    // Splits every line that holds line breaks of its own into separate lines.
    void normalizeLineBreaks();

    // Whether the file this document came from began with a UTF-8 byte-order
    // mark; saving writes it back so the file keeps its form.
    bool hasByteOrderMark() const { return m_bom; }

    // The document's break: the first break of the file this document came
    // from (CR LF, LF or CR), CR LF for a file without any and for a document
    // that no file gave.
    const QString& lineBreak() const { return m_lineBreak; }
    // The first line break in `text`; CR LF when it holds none.
    static QString firstLineBreak(QStringView text);

    // The encoding the document's file was read in and a save writes.
    textcodec::Encoding encoding() const { return m_encoding; }

    // Strict UTF-8 decode of a file's bytes (a leading byte-order mark is
    // dropped and remembered). Raises an error naming the file and the byte
    // offset of the first invalid sequence. In Windows-1251 every byte
    // decodes, and an unchanged line encodes back to its own bytes.
    static ConfigLines decode(const QByteArray& bytes, const QString& path,
                              textcodec::Encoding encoding = textcodec::Encoding::Utf8);
    // The bytes a save writes: every line followed by its break, in the
    // document's encoding, with the mark if any; UnwritableCharacter for a
    // line that encoding cannot hold. A line that ended the file without a break gets
    // the document's break once lines follow it; a lone CR is never written
    // right before an LF that ends an empty line (the two would read back as
    // one break and lose that line). A document that nothing changed gives
    // back the bytes it was decoded from.
    QByteArray encode() const;

    friend bool operator==(const ConfigLines& a, const ConfigLines& b) {
        return a.m_bom == b.m_bom && a.m_encoding == b.m_encoding &&
               a.m_lineBreak == b.m_lineBreak && a.m_lines == b.m_lines && a.m_breaks == b.m_breaks;
    }

private:
    void checkIndex(qsizetype index, qsizetype limit) const;
    void noteText(const QString& text);

    QStringList m_lines;
    QByteArray m_breaks; // one LineBreak per line
    bool m_mayHoldBreaks = false;
    bool m_bom = false;
    textcodec::Encoding m_encoding = textcodec::Encoding::Utf8;
    QString m_lineBreak = QStringLiteral("\r\n");
};

// Removals and insertions described against the lines of a document as they
// stand, applied at once, so every position names a line of the document the
// edit was made for. Lines inserted at the same place come in this order:
// those put after the line before the place, then those put before the line
// after it, each in the order they were added.
class LineEdit {
public:
    explicit LineEdit(qsizetype count) : m_removed(size_t(count), false) {}

    void remove(qsizetype line) { m_removed.at(size_t(line)) = true; }
    bool isRemoved(qsizetype line) const { return m_removed.at(size_t(line)); }
    // Each returns the number of the insertion, as ConfigLines::Applied
    // reports where it went. `line` -1 puts lines before the first line;
    // `line` == count, at the end.
    int insertAfter(qsizetype line, QStringList lines);
    int insertBefore(qsizetype line, QStringList lines);
    // The same for `count` lines of `lines` from `from`, which the edit
    // shares rather than copies (a memo of millions of lines).
    int insertAfter(qsizetype line, QStringList lines, qsizetype from, qsizetype count);
    int insertBefore(qsizetype line, QStringList lines, qsizetype from, qsizetype count);

    bool isEmpty() const;
    qsizetype count() const { return qsizetype(m_removed.size()); }

    struct Insertion {
        qsizetype slot; // the lines go in front of this old line
        int order;      // 0: after the line before, 1: before this line
        QStringList lines;
        qsizetype from; // the lines inserted: `count` of `lines` from `from`
        qsizetype count;
    };
    const std::vector<Insertion>& insertions() const { return m_insertions; }

private:
    std::vector<bool> m_removed;
    std::vector<Insertion> m_insertions;
};
