#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QPointer>
#include <QString>

namespace refdata {
class ResultSet;
}

// A data grid's view of a result set: one column per binding, each showing a
// result column by its name under a title. The rows are the set's rows as it
// holds them, so the row a user picks is the row the set reads.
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

private:
    void reload();

    // The data module owns the set and may go first; the grid then shows no
    // rows instead of reading a set that is gone.
    QPointer<const refdata::ResultSet> m_set;
    QList<Column> m_columns;
    // The set's column for each binding, looked up once per opening.
    QList<int> m_sources;
};
