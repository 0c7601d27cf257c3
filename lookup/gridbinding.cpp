#include "lookup/gridbinding.h"

#include "guicommon/commandboundary.h"
#include "lookup/refdata/resultset.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>

ResultSetModel* bindGrid(QTableView* view, const refdata::ResultSet& set,
                         const QList<ResultSetModel::Column>& columns,
                         std::function<void(int row)> moveTo) {
    auto* model = new ResultSetModel(set, columns, view);
    view->setModel(model);
    view->verticalHeader()->setFixedWidth(11);
    view->verticalHeader()->setDefaultSectionSize(18);
    QObject::connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, view,
                     [view, model, &set, moveTo = std::move(moveTo)](const QModelIndex& current) {
                         if (!current.isValid() || !set.isOpen())
                             return;
                         const int row = model->sourceRow(current.row()) + 1;
                         // A broken table fails on every move: one box per
                         // showing of the window.
                         if (row != set.currentRow())
                             guicommon::runRepeatedCommand(view->window(),
                                                           [&moveTo, row] { moveTo(row); });
                     });
    // After the model has reset (it is connected first).
    QObject::connect(&set, &refdata::ResultSet::opened, view, [view, model] {
        if (model->rowCount() > 0)
            view->setCurrentIndex(model->index(0, 0));
    });
    // A set opened before the grid was bound shows its current row as one
    // that opens later does.
    if (set.currentRow() > 0)
        view->setCurrentIndex(model->index(set.currentRow() - 1, 0));
    return model;
}
