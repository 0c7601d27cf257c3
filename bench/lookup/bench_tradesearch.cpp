// What a keystroke in the trade search costs against the query it runs. On a
// generated database of 100,000 offers (2,000 items, 500 traders), each step
// types or erases one character of the item or map field of the shown window
// and is timed until the grid holds the whole result and the events it
// posted are handled. The baseline runs the same translated query, with the
// same bound values, through SQLite's C API in this process and steps
// through every row, reading each column's text.
//
// Usage: bench_tradesearch [repetitions]   (default 5; the median is taken)

#include "generatedtrade.h"

#include "guicommon/commandboundary.h"
#include "lookup/refdata/resultset.h"
#include "lookup/tdm.h"
#include "lookup/tfdb.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <sqlite3.h>
#include <stdexcept>
#include <vector>

namespace {

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The query as the window last ran it, run again through the C API.
double baselineMs(refdata::Database& db, const refdata::ResultSet& set, int& rows) {
    const QByteArray sql = db.translated(set.text()).toUtf8();
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db.handle(), sql.constData(), int(sql.size()), &stmt, nullptr) !=
        SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db.handle()));
    std::vector<QByteArray> values;
    for (const QString& p : set.parameters())
        values.push_back(p.toUtf8());
    QElapsedTimer timer;
    timer.start();
    for (size_t i = 0; i < values.size(); ++i)
        sqlite3_bind_text(stmt, int(i + 1), values[i].constData(), int(values[i].size()),
                          SQLITE_STATIC);
    const int columns = sqlite3_column_count(stmt);
    size_t bytes = 0;
    rows = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        for (int c = 0; c < columns; ++c) {
            sqlite3_column_text(stmt, c);
            bytes += size_t(sqlite3_column_bytes(stmt, c));
        }
        ++rows;
    }
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    sqlite3_finalize(stmt);
    if (bytes == 0 && rows > 0)
        throw std::runtime_error("empty cells");
    return ms;
}

// One key press as a keyboard (or an input method) delivers it.
void typeCharacter(QWidget* field, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text);
    QCoreApplication::sendEvent(field, &press);
    QCoreApplication::sendEvent(field, &release);
}

struct Step {
    const char* label;
    const char* field; // "Edit1" or "Edit2"
    const char* typed; // text typed (UTF-8), or empty for a Backspace
};

// A player looking for red potions, by English then Russian name, then by map.
const Step kSteps[] = {
    {"item \"r\"", "Edit1", "r"},     {"item \"re\"", "Edit1", "e"},
    {"item \"red\"", "Edit1", "d"},   {"item \"red \"", "Edit1", " "},
    {"item \"red p\"", "Edit1", "p"}, {"map \"p\" too", "Edit2", "p"},
    {"map \"pr\" too", "Edit2", "r"}, {"map \"p\" again", "Edit2", ""},
    {"map erased", "Edit2", ""},      {"item \"red \"", "Edit1", ""},
    {"item \"red\"", "Edit1", ""},    {"item \"re\"", "Edit1", ""},
    {"item \"r\"", "Edit1", ""},      {"field empty: every offer", "Edit1", ""},
    {"Rus \"к\"", "Edit1", "к"},      {"Rus \"кр\"", "Edit1", "р"},
    {"Rus \"кра\"", "Edit1", "а"},
};

// Where the search's speed comes from: the like() that folds every alphabet
// cannot use an index, so the planner must start from the small table the
// pattern filters (2,000 items or 300 places) and reach the offers through
// their index. It does so when the database carries the statistics the build
// gathers (ANALYZE); without them it walks all offers and runs like() on
// each.
void plannerStatistics(const QString& path, int repetitions) {
    const QString bare = path + QStringLiteral(".nostat");
    QFile::remove(bare);
    QFile::copy(path, bare);
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(bare).constData(), &db);
    sqlite3_exec(db, "DELETE FROM sqlite_stat1", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    std::printf("search for item \"red\" and map \"p\", with and without planner statistics:\n");
    for (const QString& file : {path, bare}) {
        refdata::Database connection;
        connection.open(file);
        refdata::ResultSet set(connection);
        std::vector<double> ms;
        for (int i = 0; i < repetitions; ++i) {
            set.setText(TDM::tradeQueryBase() + QStringLiteral(" and item like ? and map like ?)"),
                        {QStringLiteral("red%"), QStringLiteral("p%")});
            QElapsedTimer timer;
            timer.start();
            set.open();
            ms.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
        std::printf("  %-32s %8.2f ms  %6d rows\n",
                    file == path ? "with statistics" : "without statistics", median(ms),
                    set.rowCount());
    }
}

int run(int repetitions) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vodb.db"));
    QElapsedTimer timer;
    timer.start();
    writeTradeDatabase(path, QStringLiteral(LUMSET_SCHEMA_SQL), TradeSize());
    std::printf(
        "generated database: 100000 offers, 2000 items, 500 traders, 300 places in %.0f ms\n",
        double(timer.elapsed()));

    guicommon::setModalRunner([](QDialog& dialog) {
        dialog.show();
        return 0;
    });
    TDM dm(path);
    TFDB fdb;
    fdb.attachDataModule(dm);
    // The query alone runs on a connection of its own, as a program without
    // the window would.
    refdata::Database baseline;
    baseline.open(path);
    fdb.showForTradePick(1);
    if (!QTest::qWaitForWindowExposed(&fdb))
        throw std::runtime_error("the trade search window was not shown");
    auto* grid = fdb.findChild<QTableView*>(QStringLiteral("DBGrid1"));
    auto* rus = fdb.findChild<QCheckBox*>(QStringLiteral("CheckBox2"));

    std::vector<std::vector<double>> stepMs(std::size(kSteps));
    std::vector<std::vector<double>> baseMs(std::size(kSteps));
    std::vector<std::vector<double>> paintMs(std::size(kSteps));
    std::vector<std::vector<double>> setMs(std::size(kSteps));
    std::vector<int> resultRows(std::size(kSteps));
    for (int rep = 0; rep < repetitions; ++rep) {
        rus->setChecked(false);
        for (size_t s = 0; s < std::size(kSteps); ++s) {
            const Step& step = kSteps[s];
            if (QLatin1String(step.label).startsWith(QLatin1String("Rus")))
                rus->setChecked(true);
            auto* field = fdb.findChild<QLineEdit*>(QString::fromLatin1(step.field));
            field->setFocus();
            const QString typed = QString::fromUtf8(step.typed);
            QElapsedTimer keystroke;
            keystroke.start();
            if (typed.isEmpty())
                QTest::keyClick(field, Qt::Key_Backspace);
            else
                typeCharacter(field, typed);
            stepMs[s].push_back(double(keystroke.nsecsElapsed()) / 1e6);
            // Painting the new rows follows from the event loop.
            QElapsedTimer painting;
            painting.start();
            QCoreApplication::processEvents();
            paintMs[s].push_back(double(painting.nsecsElapsed()) / 1e6);
            // A fresh result set without the window, the same text: its
            // buffers are new memory, where the window's set reuses its own.
            QElapsedTimer reopen;
            reopen.start();
            {
                refdata::ResultSet again(baseline);
                again.setText(dm.trades().text(), dm.trades().parameters());
                again.open();
            }
            setMs[s].push_back(double(reopen.nsecsElapsed()) / 1e6);
            int rows = 0;
            baseMs[s].push_back(baselineMs(baseline, dm.trades(), rows));
            if (rows != grid->model()->rowCount())
                throw std::runtime_error("the grid does not hold the whole result");
            resultRows[s] = rows;
        }
        // Back to empty fields for the next repetition.
        for (const char* name : {"Edit1", "Edit2"})
            fdb.findChild<QLineEdit*>(QString::fromLatin1(name))->clear();
    }

    std::printf("per keystroke, median of %d runs: window (change to grid filled) / C API "
                "query alone\n",
                repetitions);
    double windowTotal = 0;
    double baseTotal = 0;
    double worst = 0;
    for (size_t s = 0; s < std::size(kSteps); ++s) {
        const double w = median(stepMs[s]);
        const double b = median(baseMs[s]);
        windowTotal += w;
        baseTotal += b;
        worst = std::max(worst, w / b);
        std::printf("  %-32s %8.2f ms  %8.2f ms  %6d rows  ratio %.2f  (a fresh result set "
                    "%.2f ms, then painting %.2f ms)\n",
                    kSteps[s].label, w, b, resultRows[s], w / b, median(setMs[s]),
                    median(paintMs[s]));
    }
    std::printf("keystroke time, all steps: %.2f ms, query alone: %.2f ms\n", windowTotal,
                baseTotal);
    std::printf("keystroke ratio window/query over all steps: %.2f (target <= 1.50)\n",
                windowTotal / baseTotal);
    std::printf("worst single keystroke ratio: %.2f\n", worst);
    plannerStatistics(path, repetitions);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int repetitions = 5;
    if (argc > 1) {
        repetitions = QString::fromLocal8Bit(argv[1]).toInt();
        if (repetitions < 1) {
            std::fprintf(stderr, "usage: bench_tradesearch [repetitions >= 1]\n");
            return 2;
        }
    }
    try {
        return run(repetitions);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_tradesearch: %s\n", error.what());
        return 1;
    }
}
