#pragma once

#include <QString>

// A reference database with a large trade table for the benchmarks: the
// program's schema, `items` items with English and Russian names, `traders`
// traders, `places` places and `offers` offers spread over them. The other
// tables get a few rows, enough for the data module's chain to run.
// Throws std::runtime_error when the file cannot be written.
struct TradeSize {
    int items = 2000;
    int traders = 500;
    int places = 300;
    int offers = 100000;
};
void writeTradeDatabase(const QString& path, const QString& schemaFile, const TradeSize& size);
