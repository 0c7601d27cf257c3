#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <vector>

namespace refdata {
class ResultSet;
}

// A data grid's view of a result set: one column per binding, each showing a
// result column by its name under a title. The rows are the set's rows in
// its order, or sorted by a column once the view asks; sourceRow() tells
// which row of the set a grid row shows, so a pick reads the row as shown.
class ResultSetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Column {
        QString field;
        QString title;
    };

    ResultSetModel(const refdata::ResultSet& set, QList<Column> columns, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // Sorts by `column` (-1: the set's own order): letter case ignored in
    // every alphabet, runs of digits compared by their value ("55" before
    // "100"), rows with equal texts in the set's order. Every new result of
    // the set is sorted the same way.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    // The set's row (0-based) that grid row `row` shows.
    int sourceRow(int row) const;
    // The `count` longest texts of a column: where its widest text is,
    // found without decoding every cell.
    QStringList longestTexts(int column, int count) const;

private:
    void reload();
    void arrange();

    // The data module owns the set and may go first; the grid then shows no
    // rows instead of reading a set that is gone.
    QPointer<const refdata::ResultSet> m_set;
    QList<Column> m_columns;
    // The set's column for each binding, looked up once per opening.
    QList<int> m_sources;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    // The set's row for each grid row; empty in the set's own order.
    std::vector<int> m_order;
};
