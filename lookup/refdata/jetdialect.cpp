/*
 * Translates a query text into SQLite's form in one left-to-right pass. Bracketed names and bare
 * words found in the schema are respelled and double-quoted, string constants get single quotes,
 * and each ORDER BY term gets the Unicode case-insensitive collation. The Translator tracks
 * parenthesis depth, whether the top level is in the select list or in ORDER BY, and whether the
 * current term has content, so aliases and collations go only on top-level items.
 */
#include "lookup/refdata/jetdialect.h"

#include "lookup/refdata/unicodelike.h"

namespace refdata {
namespace {

bool isWordChar(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

QString quoted(const QString& name) {
    QString out = name;
    // Doubling inner quotes keeps a name holding a double quote one identifier.
    out.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + out + QLatin1Char('"');
}

QString canonical(const QString& name, const QHash<QString, QString>& names) {
    return names.value(nameKey(name), name);
}

// Walks the text once, token by token, and writes SQLite's form of it.
class Translator {
public:
    Translator(const QString& jet, const QHash<QString, QString>& names)
        : m_in(jet), m_names(names) {}

    QString run() {
        m_out.reserve(m_in.size() + 64);
        while (m_pos < m_in.size()) {
            const QChar c = m_in.at(m_pos);
            if (c == QLatin1Char('['))
                bracketName();
            else if (c == QLatin1Char('"') || c == QLatin1Char('\''))
                stringConstant(c);
            else if (isWordChar(c))
                word();
            else
                symbol(c);
        }
        endOrderTerm();
        return m_out;
    }

private:
    void bracketName() {
        // An unclosed bracket takes the rest of the text as the name.
        const qsizetype close = m_in.indexOf(QLatin1Char(']'), m_pos + 1);
        const qsizetype end = close < 0 ? m_in.size() : close;
        const QString inner = m_in.mid(m_pos + 1, end - m_pos - 1);
        m_pos = close < 0 ? m_in.size() : close + 1;
        // Only the first dot splits, so [a.b.c] becomes table a and column b.c.
        const qsizetype dot = inner.indexOf(QLatin1Char('.'));
        if (dot < 0) {
            m_out += quoted(canonical(inner, m_names));
        } else {
            m_out += quoted(canonical(inner.left(dot), m_names)) + QLatin1Char('.') +
                     quoted(canonical(inner.mid(dot + 1), m_names));
            // Only top-level select-list columns get an alias, so the result column keeps the
            // bracketed text as its name; inside a function call or after FROM none is added.
            if (m_depth == 0 && m_inSelectList)
                m_out += QLatin1String(" AS ") + quoted(inner);
        }
        m_termHasContent = true;
    }

    void stringConstant(QChar quote) {
        QString value;
        ++m_pos;
        while (m_pos < m_in.size()) {
            const QChar c = m_in.at(m_pos++);
            if (c == quote) {
                // A doubled quote inside the constant stands for one quote character; an
                // unterminated constant runs to the end of the text.
                if (m_pos < m_in.size() && m_in.at(m_pos) == quote) {
                    value += quote;
                    ++m_pos;
                    continue;
                }
                break;
            }
            value += c;
        }
        value.replace(QLatin1Char('\''), QLatin1String("''"));
        m_out += QLatin1Char('\'') + value + QLatin1Char('\'');
        m_termHasContent = true;
    }

    void word() {
        const qsizetype start = m_pos;
        while (m_pos < m_in.size() && isWordChar(m_in.at(m_pos)))
            ++m_pos;
        const QString w = m_in.mid(start, m_pos - start);
        const QString lower = w.toLower();
        // Keywords count only at depth zero, so a subquery's SELECT or FROM leaves the outer state
        // alone.
        if (m_depth == 0) {
            if (lower == QLatin1String("select")) {
                m_inSelectList = true;
            } else if (lower == QLatin1String("from") || lower == QLatin1String("where")) {
                m_inSelectList = false;
            } else if (lower == QLatin1String("by") && m_lastWord == QLatin1String("order")) {
                m_out += w;
                m_inOrderBy = true;
                m_termHasContent = false;
                m_lastWord = lower;
                return;
            } else if (m_inOrderBy &&
                       (lower == QLatin1String("asc") || lower == QLatin1String("desc") ||
                        lower == QLatin1String("limit"))) {
                // ASC, DESC or LIMIT ends the current term first, so in x DESC the collation lands
                // between x and DESC.
                endOrderTerm();
                if (lower == QLatin1String("limit"))
                    m_inOrderBy = false;
                m_out += w;
                m_lastWord = lower;
                return;
            }
        }
        m_lastWord = lower;
        // Any word, keywords included, whose folded form is a schema name is written quoted in the
        // schema's spelling; others pass unchanged.
        const auto found = m_names.constFind(nameKey(w));
        m_out += found == m_names.constEnd() ? w : quoted(*found);
        m_termHasContent = true;
    }

    void symbol(QChar c) {
        if (c == QLatin1Char('(')) {
            ++m_depth;
        } else if (c == QLatin1Char(')')) {
            // Depth never drops below zero, and a closing parenthesis at depth zero ends the
            // current ORDER BY term.
            if (m_depth == 0)
                endOrderTerm();
            if (m_depth > 0)
                --m_depth;
        } else if (c == QLatin1Char(',') && m_depth == 0) {
            endOrderTerm();
        } else if (c == QLatin1Char(';')) {
            endOrderTerm();
            m_inOrderBy = false;
            m_inSelectList = false;
        }
        // Blanks between ORDER and BY keep the last word; any other symbol clears it.
        if (!c.isSpace())
            m_lastWord.clear();
        m_out += c;
        ++m_pos;
    }

    // Appends the collation to the ORDER BY term that has just ended.
    void endOrderTerm() {
        if (m_inOrderBy && m_termHasContent) {
            // Keep blanks written after the term behind the collation.
            qsizetype at = m_out.size();
            while (at > 0 && m_out.at(at - 1).isSpace())
                --at;
            m_out.insert(at, QLatin1String(" COLLATE ") + QLatin1String(kUnicodeNoCase));
        }
        m_termHasContent = false;
    }

    const QString& m_in;
    const QHash<QString, QString>& m_names;
    QString m_out;
    qsizetype m_pos = 0;
    int m_depth = 0;
    bool m_inSelectList = false;
    bool m_inOrderBy = false;
    bool m_termHasContent = false;
    QString m_lastWord;
};

} // namespace

QString translateJetQuery(const QString& jet, const QHash<QString, QString>& names) {
    return Translator(jet, names).run();
}

} // namespace refdata
