#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <vector>

namespace refdata {

class Database;

// A query's result with a static cursor: after opening, the row count is
// known, a row is addressed by its number (the first is 1), and the rows do
// not change while the set is open, whatever order the engine would give on
// another run. The rows are held as UTF-8 in one buffer and turned into text
// only when read, so even a large result opens at about the cost of stepping
// through it.
class ResultSet : public QObject {
    Q_OBJECT
public:
    explicit ResultSet(Database& database, QObject* parent = nullptr);

    // Setting the text closes the set first. Parameters are bound to the ?
    // marks of the text by position, always as text.
    void setText(const QString& text, const QStringList& parameters = {});
    const QString& text() const { return m_text; }
    const QStringList& parameters() const { return m_parameters; }

    // Runs the text; the current row is the first one. A failure raises a
    // LumsetError with the engine's message and leaves the set closed.
    // Opening an open set does nothing.
    void open();
    // Closing a closed set does nothing.
    void close();
    bool isOpen() const { return m_open; }

    int rowCount() const { return m_rows; }
    int columnCount() const { return int(m_columns.size()); }
    // 1-based; 0 when there is no current row (empty, closed or past the end).
    int currentRow() const { return m_open && m_current < m_rows ? m_current + 1 : 0; }
    bool atEnd() const { return !m_open || m_current >= m_rows; }
    void next();
    // Raises a LumsetError for a number outside 1..rowCount.
    void goToRow(int row);

    // A column of the current row by its result-column name (compared
    // without regard to letter case): empty for a null value or when there
    // is no current row. Raises a LumsetError when the set is closed or has
    // no such column.
    QString fieldText(const QString& column) const;

    // For views: the result column of a name, or -1; and any cell (0-based).
    int columnIndex(const QString& column) const;
    QString cell(int row, int column) const;
    // The cell's length in bytes of UTF-8, without decoding it: a cheap
    // measure of how wide its text is.
    int cellSize(int row, int column) const;

signals:
    // The set has been opened or closed: its rows are new or gone.
    void opened();
    void closed();

private:
    Database& m_database;
    QString m_text;
    QStringList m_parameters;
    bool m_open = false;
    int m_rows = 0;
    int m_current = 0;
    QStringList m_columns;
    QStringList m_foldedColumns;
    QByteArray m_data;
    // Start of each cell in m_data, row by row, and one past the last.
    std::vector<quint32> m_cellStart;
};

} // namespace refdata
