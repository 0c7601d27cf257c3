// Start-up with the reference database and both lookup windows.
//
// 1. Where the time goes: fresh processes (this program run with --phases)
//    create the program's windows in the program's order on the built
//    reference database and time each step until the main window is shown;
//    the medians are printed. The database module's step is split into
//    opening the connection and running the first queries.
// 2. The whole start against a bare Qt window: bench_startup, run from a
//    working directory that holds "Data/vodb.db", as the player's
//    installation does; its ratio is printed with this start's target.
//
// Usage: bench_lookupstartup [runs]   (default 15)

#include "about/tfabout.h"
#include "lookup/tdm.h"
#include "lookup/tfdb.h"
#include "lookup/tfskillconf.h"
#include "mainwindow/tform1.h"
#include "worldmap/tfmap.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

const char* const kPhases[] = {
    "application object", "main window (Form1)",       "trade search (FDB)",
    "world map (FMap)",   "skill picker (FSkillConf)", "database opened",
    "first queries (DM)", "about window (Fabout)",     "main window shown"};

// One start, in-process: prints "<phase>=<ms>" lines.
int phases(int argc, char** argv) {
    QElapsedTimer clock;
    clock.start();
    std::vector<double> at;
    const auto mark = [&] { at.push_back(double(clock.nsecsElapsed()) / 1e6); };
    QApplication app(argc, argv);
    mark();
    // The sample bot folder: its server table is read as at every start.
    auto* form1 = new TForm1(QStringLiteral(LUMSET_SAMPLE_DIR "/"));
    mark();
    auto* fdb = new TFDB();
    mark();
    auto* fmap = new TFMap();
    mark();
    auto* skillConf = new TFSkillConf();
    mark();
    // The module opens its connection first and then runs the trade query
    // and the professions chain; a connection opened alone beforehand shows
    // the share of the opening (the file is then in the page cache for both).
    {
        refdata::Database probe;
        probe.open(QStringLiteral(LUMSET_DATABASE));
    }
    mark();
    auto* dm = new TDM(QStringLiteral(LUMSET_DATABASE));
    fdb->attachDataModule(*dm);
    skillConf->attachDataModule(*dm);
    dm->openProfessions();
    mark();
    auto* about = new TFabout({}, form1);
    mark();
    form1->show();
    if (!QTest::qWaitForWindowExposed(form1))
        return 1;
    QCoreApplication::processEvents();
    mark();
    double previous = 0;
    for (size_t i = 0; i < at.size(); ++i) {
        std::printf("%s=%.3f\n", kPhases[i], at[i] - previous);
        previous = at[i];
    }
    delete dm;
    delete skillConf;
    delete fmap;
    delete fdb;
    delete about;
    delete form1;
    return 0;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

int breakdown(const QString& self, int runs) {
    std::map<std::string, std::vector<double>> ms;
    for (int r = 0; r < runs + 1; ++r) {
        QProcess child;
        child.start(self, {QStringLiteral("--phases")});
        if (!child.waitForFinished(60000) || child.exitCode() != 0) {
            std::fprintf(stderr, "a start failed:\n%s\n", child.readAllStandardError().constData());
            return 1;
        }
        if (r == 0)
            continue; // brings the libraries into the page cache
        for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
            const int eq = int(line.lastIndexOf('='));
            if (eq > 0)
                ms[line.left(eq).toStdString()].push_back(line.mid(eq + 1).toDouble());
        }
    }
    std::printf("where the start-up time goes (median of %d fresh processes, platform %s):\n", runs,
                qPrintable(QGuiApplication::platformName()));
    double total = 0;
    for (const char* phase : kPhases) {
        const double m = median(ms[phase]);
        total += m;
        std::printf("  %-28s %8.2f ms\n", phase, m);
    }
    std::printf("in-process start-up, sum of the medians: %.2f ms\n", total);
    return 0;
}

// bench_startup from a working directory holding the database, as installed.
int wholeStart(int runs) {
    QTemporaryDir work;
    QDir(work.path()).mkpath(QStringLiteral("Data"));
    if (!QFile::copy(QStringLiteral(LUMSET_DATABASE),
                     work.filePath(QStringLiteral("Data/vodb.db")))) {
        std::fprintf(stderr, "the reference database %s has not been built\n", LUMSET_DATABASE);
        return 1;
    }
    QProcess bench;
    bench.setWorkingDirectory(work.path());
    bench.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    bench.start(QStringLiteral(LUMSET_STARTUP_BENCH), {QString::number(runs)});
    if (!bench.waitForFinished(600000) || bench.exitCode() != 0) {
        std::fprintf(stderr, "bench_startup failed\n");
        return 1;
    }
    const QString out = QString::fromUtf8(bench.readAllStandardOutput());
    std::printf("the whole program against a bare Qt window (bench_startup):\n");
    for (const QString& line : out.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("editor")) || line.startsWith(QLatin1String("bare")) ||
            line.startsWith(QLatin1String("        peak")))
            std::printf("  %s\n", qPrintable(line.trimmed()));
    }
    static const QRegularExpression ratio(
        QStringLiteral("startup time ratio editor/bare: ([0-9.]+)"));
    const QRegularExpressionMatch m = ratio.match(out);
    if (!m.hasMatch()) {
        std::fprintf(stderr, "no ratio in bench_startup's output:\n%s\n", qPrintable(out));
        return 1;
    }
    std::printf("startup time ratio with database and lookup windows, editor/bare: %s "
                "(target <= 2.50)\n",
                qPrintable(m.captured(1)));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "--phases")
        return phases(argc, argv);
    QApplication app(argc, argv);
    int runs = 15;
    if (argc > 1) {
        runs = QString::fromLocal8Bit(argv[1]).toInt();
        if (runs < 1) {
            std::fprintf(stderr, "usage: bench_lookupstartup [runs >= 1]\n");
            return 2;
        }
    }
    const int failed = breakdown(QCoreApplication::applicationFilePath(), runs);
    return failed ? failed : wholeStart(runs);
}
