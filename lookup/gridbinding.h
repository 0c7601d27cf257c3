#pragma once

#include "lookup/resultsetmodel.h"

class QTableView;

// Shows a result set in a data grid and keeps the two on one row: a move in
// the grid moves the set's current row (which runs the data module's chain),
// and a set that opens anew shows its first row as current. Failures of the
// chain are shown by the data module itself.
ResultSetModel* bindGrid(QTableView* view, refdata::ResultSet& set,
                         const QList<ResultSetModel::Column>& columns);
