// Measures what a user waits for when a large configuration is opened and saved
// again: the whole document pipeline (load, conversion, the 27 setting reads,
// the three block areas copied out, the writes, the areas stored back, the
// conversion and the save) against a baseline that only reads, validates,
// splits, joins and writes the same bytes. The ratio tells how much the
// document layer adds on top of the unavoidable text handling; the scaling
// figure tells whether that cost grows linearly with the file.
//
// Usage: bench_document [lines] [repetitions]   (defaults: 100000 and 15; the
// best of 15 stays steady even while other work shares the machine)

#include "benchargs.h"
#include "configgenerator.h"

#include "document/blocksections.h"
#include "document/configdocument.h"
#include "document/configlines.h"
#include "document/configvalues.h"
#include "document/fileio.h"
#include "document/lumseterror.h"
#include "document/settingsmap.h"
#include "document/textcodec.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <array>
#include <cstdio>
#include <limits>
#include <optional>
#include <random>
#include <vector>

namespace {

// ---------------------------------------------------------------------------
// Timed runs
// ---------------------------------------------------------------------------

enum PipelineStage { PRead, PLoad, PStore, PWrite, PStageCount };

const char* const kPipelineStageNames[PStageCount] = {
    "readFileBytes",
    "ConfigDocument::fromBytes (decode, settings, blocks)",
    "ConfigDocument::store (settings, memos, encode)",
    "writeFileAtomically",
};

enum BaselineStage { BRead, BDecode, BSplit, BJoin, BEncode, BWrite, BStageCount };

const char* const kBaselineStageNames[BStageCount] = {
    "readFileBytes", "validate + fromUtf8", "splitLines", "text (join CR LF)",
    "toUtf8",        "writeFileAtomically",
};

template <int N> struct Timing {
    std::array<qint64, N> stage{};
    qint64 total = 0;
};

class Lap {
public:
    Lap() { m_timer.start(); }
    qint64 next() {
        const qint64 now = m_timer.nsecsElapsed();
        const qint64 spent = now - m_last;
        m_last = now;
        return spent;
    }
    qint64 total() const { return m_timer.nsecsElapsed(); }

private:
    QElapsedTimer m_timer;
    qint64 m_last = 0;
};

// The load and save of the editor, as the window runs them. Returns the
// document as it stands right before the write, which is what the file must
// hold afterwards.
ConfigLines runPipeline(const QString& input, const QString& output, Timing<PStageCount>& timing) {
    Lap lap;
    const QByteArray bytes = fileio::readFileBytes(input);
    timing.stage[PRead] = lap.next();
    ConfigDocument doc = ConfigDocument::fromBytes(bytes, input);
    timing.stage[PLoad] = lap.next();
    // The window hands back what it was given, as a save without edits does.
    const QByteArray out = doc.store(doc.shownAsLoaded(), ConfigDocument::MemoStore::AsChanges);
    timing.stage[PStore] = lap.next();
    fileio::writeFileAtomically(output, out);
    timing.stage[PWrite] = lap.next();
    timing.total = lap.total();
    return doc.lines();
}

// The least any load and save of the same text must do.
ConfigLines runBaseline(const QString& input, const QString& output, Timing<BStageCount>& timing) {
    Lap lap;
    const QByteArray bytes = fileio::readFileBytes(input);
    timing.stage[BRead] = lap.next();
    // Each intermediate text is released as soon as it has been used, as the
    // document's own load and save do, so both hold the same amount of memory.
    ConfigLines doc;
    {
        if (textcodec::firstInvalidUtf8(bytes.constData(), bytes.size()) >= 0)
            throw LumsetError(QStringLiteral("generated file is not valid UTF-8"));
        const QString text = QString::fromUtf8(bytes);
        timing.stage[BDecode] = lap.next();
        doc = ConfigLines(ConfigLines::splitLines(text));
    }
    timing.stage[BSplit] = lap.next();
    QByteArray out;
    {
        const QString joined = doc.lines().join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
        timing.stage[BJoin] = lap.next();
        out = joined.toUtf8();
    }
    timing.stage[BEncode] = lap.next();
    fileio::writeFileAtomically(output, out);
    timing.stage[BWrite] = lap.next();
    timing.total = lap.total();
    return doc;
}

// Per stage and in total, the fastest of the repetitions: the figure least
// disturbed by the rest of the machine.
template <int N> Timing<N> bestOf(const std::vector<Timing<N>>& runs) {
    Timing<N> best;
    best.stage.fill(std::numeric_limits<qint64>::max());
    best.total = std::numeric_limits<qint64>::max();
    for (const Timing<N>& run : runs) {
        for (int i = 0; i < N; ++i)
            best.stage[i] = std::min(best.stage[i], run.stage[i]);
        best.total = std::min(best.total, run.total);
    }
    return best;
}

double ms(qint64 ns) {
    return double(ns) / 1e6;
}

template <int N>
void printTable(const char* title, const Timing<N>& best, const char* const (&names)[N]) {
    qint64 sum = 0;
    for (const qint64 ns : best.stage)
        sum += ns;
    std::printf("%s\n", title);
    std::printf("  %-30s %10s %7s\n", "stage", "best ms", "share");
    for (int i = 0; i < N; ++i) {
        std::printf("  %-30s %10.3f %6.1f%%\n", names[i], ms(best.stage[i]),
                    sum > 0 ? 100.0 * double(best.stage[i]) / double(sum) : 0.0);
    }
    // The bests of the stages come from different runs; their sum is what a
    // run undisturbed throughout would take, and next to the best whole run it
    // shows how much the machine interfered.
    std::printf("  %-30s %10.3f\n", "sum of the stage bests", ms(sum));
    std::printf("  %-30s %10.3f\n", "total (best run)", ms(best.total));
}

struct Generated {
    QString path;
    qsizetype lines = 0;
    qsizetype bytes = 0;
};

Generated writeConfig(const QString& path, qsizetype lines, ConfigGenerator& generator) {
    const QStringList text = generator.generate();
    // Every line ends in CR LF, as the bot's own files do.
    const QByteArray bytes = ConfigLines(text).encode();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw LumsetError(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
    file.close();
    if (text.size() != lines)
        std::printf("note: generated %lld lines instead of %lld\n", (long long)text.size(),
                    (long long)lines);
    return {path, text.size(), bytes.size()};
}

struct Measured {
    Timing<PStageCount> pipeline;
    Timing<BStageCount> baseline;
    ConfigLines document; // the pipeline's document of its last run
};

// Pipeline and baseline runs alternate, and which of the two goes first
// alternates as well: what one run leaves in the allocator (freed blocks that
// the next run reuses, or a heap that has to grow again, page by page) then
// favours neither side.
Measured measure(const QString& input, const QString& output, int repetitions) {
    std::vector<Timing<PStageCount>> pipelineRuns(static_cast<std::size_t>(repetitions));
    std::vector<Timing<BStageCount>> baselineRuns(static_cast<std::size_t>(repetitions));
    Measured result;
    for (int i = 0; i < repetitions; ++i) {
        const auto pipelineRun = [&] {
            result.document = runPipeline(input, output, pipelineRuns[std::size_t(i)]);
        };
        const auto baselineRun = [&] {
            runBaseline(input, output + QStringLiteral(".baseline"), baselineRuns[std::size_t(i)]);
        };
        if (i % 2 == 0) {
            pipelineRun();
            baselineRun();
        } else {
            baselineRun();
            pipelineRun();
        }
    }
    result.pipeline = bestOf(pipelineRuns);
    result.baseline = bestOf(baselineRuns);
    return result;
}

int run(qsizetype lines, int repetitions) {
    QTemporaryDir dir;
    if (!dir.isValid())
        throw LumsetError(QStringLiteral("cannot create a temporary folder"));

    ConfigGenerator bigGenerator(lines, 20240611u);
    const Generated big =
        writeConfig(dir.filePath(QStringLiteral("config-large.txt")), lines, bigGenerator);
    const qsizetype smallLines = lines / 10;
    ConfigGenerator littleGenerator(smallLines, 20240611u);
    const Generated little =
        writeConfig(dir.filePath(QStringLiteral("config-small.txt")), smallLines, littleGenerator);

    std::printf("configuration: %lld lines, %.2f MB UTF-8 with CR LF\n", (long long)big.lines,
                double(big.bytes) / 1e6);
    std::printf("block areas: %lld lines (%.1f%%): %d skill blocks, %d buy blocks, %d get "
                "requests\n",
                (long long)bigGenerator.areaLines(),
                100.0 * double(bigGenerator.areaLines()) / double(big.lines),
                bigGenerator.skillBlocks(), bigGenerator.buyBlocks(), bigGenerator.getBlocks());

    // Every mapped key must be present and read as a value, so that the run
    // exercises all 27 reads and writes rather than early exits.
    {
        ConfigLines probe = ConfigLines::decode(fileio::readFileBytes(big.path), big.path);
        int missing = 0;
        for (const SettingMapping& row : kSettingMappings) {
            if (findConfigLine(probe, QString::fromLatin1(row.key)) < 0)
                ++missing;
        }
        const auto read = loadSettings(probe);
        const auto empty = std::count_if(read.begin(), read.end(),
                                         [](const LoadedSetting& s) { return !s.state; });
        std::printf("mapped keys: %d of %d present, %lld kept as they stand\n",
                    kSettingCount - missing, kSettingCount, (long long)empty);
    }
    std::printf("repetitions: %d (best of)\n\n", repetitions);

    const QString saved = dir.filePath(QStringLiteral("saved-large.txt"));
    const Measured bigRuns = measure(big.path, saved, repetitions);
    const Timing<PStageCount>& pipeline = bigRuns.pipeline;
    const Timing<BStageCount>& baseline = bigRuns.baseline;
    const ConfigLines& pipelineDoc = bigRuns.document;

    // The small file's runs are short, so more of them are needed for a
    // steady best. The baseline runs between them keep the allocator in the
    // same kind of state as for the large file.
    const qint64 smallBest =
        measure(little.path, dir.filePath(QStringLiteral("saved-small.txt")), repetitions * 3)
            .pipeline.total;

    char title[128];
    std::snprintf(title, sizeof title, "pipeline at %lld lines:", (long long)big.lines);
    printTable(title, pipeline, kPipelineStageNames);
    std::printf("\n");
    std::snprintf(title, sizeof title, "baseline at %lld lines:", (long long)big.lines);
    printTable(title, baseline, kBaselineStageNames);
    std::printf("\npipeline at %lld lines: %.3f ms (best of %d)\n\n", (long long)little.lines,
                ms(smallBest), repetitions * 3);

    // Not timed: what was saved must load back into the very document the
    // pipeline wrote.
    const ConfigLines reloaded = ConfigLines::decode(fileio::readFileBytes(saved), saved);
    if (!(reloaded == pipelineDoc)) {
        std::printf("round trip: FAILED (saved %lld lines, document %lld lines)\n",
                    (long long)reloaded.count(), (long long)pipelineDoc.count());
        return 1;
    }
    std::printf("round trip: ok\n");

    std::printf("ratio pipeline/baseline at %lld lines: %.2f (target <= 2.00)\n",
                (long long)big.lines, double(pipeline.total) / double(baseline.total));
    std::printf("scaling %lld/%lld lines: %.2f (target <= 12.00)\n", (long long)big.lines,
                (long long)little.lines, double(pipeline.total) / double(smallBest));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
#ifdef __GLIBC__
    // Freed memory stays with the process, so a run reuses pages an earlier
    // run touched instead of mapping and faulting in fresh ones. Page faults
    // are slow and erratic on virtual machines and would swamp the work being
    // compared; with this, both sides are measured on the same warm heap.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
#endif
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    qsizetype lines = 100000;
    int repetitions = 15;
    if (!readBenchArgs(args, "bench_document", lines, repetitions))
        return 2;
    try {
        return run(lines, repetitions);
    } catch (const LumsetError& error) {
        std::fprintf(stderr, "bench_document: %s\n", qPrintable(error.message()));
        return 1;
    }
}
