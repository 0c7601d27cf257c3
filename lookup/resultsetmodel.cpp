#include "lookup/resultsetmodel.h"

#include "lookup/refdata/resultset.h"

ResultSetModel::ResultSetModel(const refdata::ResultSet& set, QList<Column> columns,
                               QObject* parent)
    : QAbstractTableModel(parent), m_set(&set), m_columns(std::move(columns)) {
    connect(&set, &refdata::ResultSet::opened, this, &ResultSetModel::reload);
    connect(&set, &refdata::ResultSet::closed, this, &ResultSetModel::reload);
    connect(&set, &QObject::destroyed, this, &ResultSetModel::reload);
    reload();
}

void ResultSetModel::reload() {
    beginResetModel();
    m_sources.clear();
    for (const Column& column : std::as_const(m_columns))
        m_sources.append(m_set && m_set->isOpen() ? m_set->columnIndex(column.field) : -1);
    endResetModel();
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
    return m_set->cell(index.row(), m_sources.value(index.column(), -1));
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
