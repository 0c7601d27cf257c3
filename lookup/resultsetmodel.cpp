/*
 * Shows a ResultSet in a grid. Each binding is matched to a result column by name, and rows can be
 * reordered by a header sort. The set's opened, closed and destroyed signals all lead to reload,
 * which looks the columns up again and calls arrange inside a model reset. sort stores its column
 * and order and calls arrange the same way, so a chosen sort also applies to every later result.
 * arrange fills m_order with set rows, and data() and sourceRow() both read rows through that
 * mapping.
 */
#include "lookup/resultsetmodel.h"

#include "lookup/refdata/resultset.h"

#include <algorithm>
#include <functional>

namespace {

// Only the ASCII digits 0 to 9 count; any other digit is compared as an ordinary folded character.
bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The order of a header click: letter case ignored character by character,
// a run of digits against a run of digits by value.
int compareForSorting(const QString& a, const QString& b) {
    // i and j advance separately, because digit runs of different length can compare equal once
    // their leading zeros are skipped.
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (isDigit(a.at(i)) && isDigit(b.at(j))) {
            // Leading zeros are skipped, but the last digit of a run is kept: "007" is read as "7"
            // and "000" as "0", so "007" and "7" compare equal here.
            while (i + 1 < a.size() && a.at(i) == QLatin1Char('0') && isDigit(a.at(i + 1)))
                ++i;
            while (j + 1 < b.size() && b.at(j) == QLatin1Char('0') && isDigit(b.at(j + 1)))
                ++j;
            qsizetype endA = i;
            qsizetype endB = j;
            while (endA < a.size() && isDigit(a.at(endA)))
                ++endA;
            while (endB < b.size() && isDigit(b.at(endB)))
                ++endB;
            // Without leading zeros, a longer run is the larger number: "100" against "55" has 3
            // digits against 2, so it returns 1.
            if (endA - i != endB - j)
                return endA - i < endB - j ? -1 : 1;
            // For runs of equal length, comparing the digit text gives numeric order; the result
            // may be any negative or positive value, and callers use only its sign.
            const int digits =
                QStringView(a).mid(i, endA - i).compare(QStringView(b).mid(j, endB - j));
            if (digits != 0)
                return digits;
            i = endA;
            j = endB;
            continue;
        }
        const QChar ca = a.at(i).toCaseFolded();
        const QChar cb = b.at(j).toCaseFolded();
        if (ca != cb)
            return ca < cb ? -1 : 1;
        ++i;
        ++j;
    }
    // A text that is a prefix of the other sorts first: "ab" comes before "abc".
    if (i < a.size())
        return 1;
    return j < b.size() ? -1 : 0;
}

} // namespace

ResultSetModel::ResultSetModel(const refdata::ResultSet& set, QList<Column> columns,
                               QObject* parent)
    : QAbstractTableModel(parent), m_set(&set), m_columns(std::move(columns)) {
    connect(&set, &refdata::ResultSet::opened, this, &ResultSetModel::reload);
    connect(&set, &refdata::ResultSet::closed, this, &ResultSetModel::reload);
    // On destruction the model resets as well, so views drop their rows; m_set is a QPointer for
    // this case.
    connect(&set, &QObject::destroyed, this, &ResultSetModel::reload);
    reload();
}

void ResultSetModel::reload() {
    beginResetModel();
    m_sources.clear();
    // A name with no matching column, or a closed set, gives -1; cell() then returns empty text
    // for every row of that binding.
    for (const Column& column : std::as_const(m_columns))
        m_sources.append(m_set && m_set->isOpen() ? m_set->columnIndex(column.field) : -1);
    // The stored sort is applied again to the new rows.
    arrange();
    endResetModel();
}

void ResultSetModel::sort(int column, Qt::SortOrder order) {
    beginResetModel();
    // Column -1, or a column with no source, leaves m_order empty in arrange, which shows the
    // set's own order.
    m_sortColumn = column;
    m_sortOrder = order;
    arrange();
    endResetModel();
}

void ResultSetModel::arrange() {
    m_order.clear();
    const int source = m_sources.value(m_sortColumn, -1);
    if (!m_set || source < 0)
        return;
    const int rows = m_set->rowCount();
    // Each key is decoded from UTF-8 once per row, not once per comparison.
    QStringList keys;
    keys.reserve(rows);
    for (int row = 0; row < rows; ++row)
        keys.append(m_set->cell(row, source));
    m_order.resize(size_t(rows));
    for (int row = 0; row < rows; ++row)
        m_order[size_t(row)] = row;
    const bool descending = m_sortOrder == Qt::DescendingOrder;
    // stable_sort keeps rows with equal keys in the set's order, in descending order too, because
    // equal keys compare false both ways.
    std::stable_sort(m_order.begin(), m_order.end(), [&keys, descending](int a, int b) {
        const int order = compareForSorting(keys.at(a), keys.at(b));
        return descending ? order > 0 : order < 0;
    });
}

// Uses UTF-8 byte size (cellSize) instead of characters, so only `count` cells are decoded; for
// example, 3 of 10,000 rows.
QStringList ResultSetModel::longestTexts(int column, int count) const {
    const int source = m_sources.value(column, -1);
    if (!m_set || source < 0 || count <= 0)
        return {};
    std::vector<std::pair<int, int>> sizes; // size, row
    sizes.reserve(size_t(m_set->rowCount()));
    for (int row = 0; row < m_set->rowCount(); ++row)
        sizes.emplace_back(m_set->cellSize(row, source), row);
    // count is clamped to the row count: asking for 5 texts of 3 rows returns all 3.
    const auto end = sizes.begin() + std::min<std::ptrdiff_t>(count, std::ptrdiff_t(sizes.size()));
    // nth_element with greater puts the largest sizes first, in no set order. Ties on size go to
    // the higher row number, because the pairs compare by row second.
    std::nth_element(sizes.begin(), end, sizes.end(), std::greater<>());
    QStringList texts;
    for (auto it = sizes.begin(); it != end; ++it)
        texts.append(m_set->cell(it->second, source));
    return texts;
}

int ResultSetModel::sourceRow(int row) const {
    // With m_order empty (no sort), every row maps to itself.
    if (row < 0 || size_t(row) >= m_order.size())
        return row;
    return m_order[size_t(row)];
}

int ResultSetModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !m_set ? 0 : m_set->rowCount();
}

int ResultSetModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant ResultSetModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || !m_set)
        return QVariant();
    // A binding with no source passes -1, and cell() answers that with empty text.
    return m_set->cell(sourceRow(index.row()), m_sources.value(index.column(), -1));
}

QVariant ResultSetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role == Qt::DisplayRole && orientation == Qt::Horizontal && section >= 0 &&
        section < m_columns.size())
        return m_columns.at(section).title;
    if (role == Qt::TextAlignmentRole && orientation == Qt::Horizontal)
        return int(Qt::AlignCenter);
    // The row indicator column carries no numbers.
    if (role == Qt::DisplayRole && orientation == Qt::Vertical)
        return QString();
    return QAbstractTableModel::headerData(section, orientation, role);
}
