#pragma once

#include "lookup/resultsetmodel.h"

#include <functional>

class QTableView;

// Shows a result set in a data grid and keeps the two on one row: a move in
// the grid asks `moveTo` (with the 1-based row) to move the set's current row;
// the set's current row when it is bound, and its first row whenever it opens
// anew, is the grid's current row. What `moveTo` raises is shown in the error
// box.
ResultSetModel* bindGrid(QTableView* view, const refdata::ResultSet& set,
                         const QList<ResultSetModel::Column>& columns,
                         std::function<void(int row)> moveTo);
