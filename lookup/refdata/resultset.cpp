#include "lookup/refdata/resultset.h"

#include "document/lumseterror.h"
#include "lookup/refdata/database.h"

#include <sqlite3.h>

#include <limits>

namespace refdata {

ResultSet::ResultSet(Database& database, QObject* parent) : QObject(parent), m_database(database) {}

void ResultSet::setText(const QString& text, const QStringList& parameters) {
    close();
    m_text = text;
    m_parameters = parameters;
}

void ResultSet::open() {
    if (m_open)
        return;
    sqlite3_stmt* stmt = m_database.statement(m_text);
    m_database.startQuery();
    std::vector<QByteArray> bound;
    bound.reserve(size_t(m_parameters.size()));
    for (qsizetype i = 0; i < m_parameters.size(); ++i) {
        bound.push_back(m_parameters.at(i).toUtf8());
        sqlite3_bind_text(stmt, int(i + 1), bound.back().constData(), int(bound.back().size()),
                          SQLITE_STATIC);
    }
    const int columns = sqlite3_column_count(stmt);
    QStringList names;
    QStringList folded;
    for (int c = 0; c < columns; ++c) {
        names.append(QString::fromUtf8(sqlite3_column_name(stmt, c)));
        folded.append(names.back().toCaseFolded());
    }
    // The set is closed here, so its buffers are free to fill. They keep
    // their capacity from the last opening: typing in a search field opens
    // results of much the same size again and again, and growing and
    // faulting in fresh memory each time would cost more than the copy.
    m_data.resize(0);
    m_cellStart.clear();
    m_cellStart.push_back(0);
    qsizetype used = 0;
    int rows = 0;
    int rc;
    // The cells are addressed by 32-bit offsets; a larger result is refused
    // rather than read wrongly.
    constexpr qsizetype kMaxData = std::numeric_limits<quint32>::max();
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        for (int c = 0; c < columns && rc == SQLITE_ROW; ++c) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
            const int bytes = text ? sqlite3_column_bytes(stmt, c) : 0;
            if (used + bytes > kMaxData) {
                rc = SQLITE_TOOBIG;
                break;
            }
            // Appended, so the buffer grows only as far as the cells reach:
            // a set of a few rows holds a few hundred bytes.
            m_data.append(text, bytes);
            used += bytes;
            m_cellStart.push_back(quint32(used));
        }
        if (rc != SQLITE_ROW)
            break;
        ++rows;
    }
    if (rc != SQLITE_DONE) {
        const QString message = m_database.failure(rc);
        sqlite3_reset(stmt);
        m_data.resize(0);
        m_cellStart.clear();
        throw LumsetError(message);
    }
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    // The rows are held here now, so the engine's copies of the file's pages
    // are let go: a later query reads them again from the system's file
    // cache, which costs less than a second copy kept for the whole run.
    sqlite3_db_release_memory(m_database.handle());
    m_columns = names;
    m_foldedColumns = folded;
    m_rows = rows;
    m_current = 0;
    m_open = true;
    emit opened();
}

void ResultSet::close() {
    if (!m_open)
        return;
    m_open = false;
    m_rows = 0;
    m_current = 0;
    emit closed();
}

void ResultSet::next() {
    if (!m_open || m_current >= m_rows)
        return;
    ++m_current;
}

void ResultSet::goToRow(int row) {
    if (!m_open || row < 1 || row > m_rows)
        throw LumsetError(QStringLiteral("Строки %1 нет в результате запроса").arg(row));
    m_current = row - 1;
}

int ResultSet::columnIndex(const QString& column) const {
    return int(m_foldedColumns.indexOf(column.toCaseFolded()));
}

QString ResultSet::cell(int row, int column) const {
    if (!m_open || row < 0 || row >= m_rows || column < 0 || column >= columnCount())
        return QString();
    const size_t at = size_t(row) * size_t(columnCount()) + size_t(column);
    const quint32 start = m_cellStart[at];
    return QString::fromUtf8(m_data.constData() + start, qsizetype(m_cellStart[at + 1] - start));
}

int ResultSet::cellSize(int row, int column) const {
    if (!m_open || row < 0 || row >= m_rows || column < 0 || column >= columnCount())
        return 0;
    const size_t at = size_t(row) * size_t(columnCount()) + size_t(column);
    return int(m_cellStart[at + 1] - m_cellStart[at]);
}

QString ResultSet::fieldText(const QString& column) const {
    if (!m_open)
        throw LumsetError(QStringLiteral("Результат запроса закрыт"));
    const int index = columnIndex(column);
    if (index < 0)
        throw LumsetError(QStringLiteral("В результате запроса нет столбца «%1»").arg(column));
    return cell(m_current, index);
}

} // namespace refdata
