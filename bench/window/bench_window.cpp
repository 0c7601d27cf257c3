// What the window adds on top of the settings document when a large
// configuration is loaded and saved: the "load" and "save" menu commands run
// through the real main window against the same steps done by the document
// core alone, and the window's share split into its pieces (the 27 mapped
// controls and the three block memos), each timed on its own through the
// window's public methods.
//
// The window load includes one round of event processing, so the layout and
// painting that the new memo texts cause are counted; it is timed once with
// each tab in front, because a memo lays out and paints only while its tab
// shows.
//
// Usage: bench_window [lines] [repetitions]   (defaults: 100000 and 5)

#include "benchargs.h"
#include "configgenerator.h"

#include "app/processsetup.h"
#include "app/startup.h"
#include "document/blocksections.h"
#include "document/configdocument.h"
#include "document/configlines.h"
#include "document/configvalues.h"
#include "document/fileio.h"
#include "document/lumseterror.h"
#include "document/settingsmap.h"
#include "guicommon/commandboundary.h"
#include "mainwindow/memotext.h"
#include "mainwindow/tform1.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QWindow>
#include <array>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

namespace {

struct Failure {
    QString message;
};

double ms(qint64 ns) {
    return double(ns) / 1e6;
}

// The fastest of `repetitions` runs of `step`: the figure least disturbed by
// the rest of the machine.
qint64 bestOf(int repetitions, const std::function<void()>& step) {
    qint64 best = std::numeric_limits<qint64>::max();
    for (int i = 0; i < repetitions; ++i) {
        QElapsedTimer timer;
        timer.start();
        step();
        best = std::min(best, timer.nsecsElapsed());
    }
    return best;
}

qint64 once(const std::function<void()>& step) {
    return bestOf(1, step);
}

long memoryKb(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Failure{QStringLiteral("cannot read %1").arg(path)};
    return file.readAll();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw Failure{QStringLiteral("cannot write %1").arg(path)};
}

// What the core hands to the window on a load (the memos' texts included:
// the window cannot show a memo without its text), and takes back on a save.
struct CoreLoad {
    std::vector<LoadedSetting> settings;
    ConfigDocument document;
    std::array<QString, blocks::kKindCount> texts;
    const QString& skills() const { return texts[size_t(blocks::Kind::Skill)]; }
    const QString& buy() const { return texts[size_t(blocks::Kind::Buy)]; }
    const QString& store() const { return texts[size_t(blocks::Kind::Get)]; }
};

CoreLoad coreLoad(const QString& path) {
    CoreLoad loaded;
    loaded.document = ConfigDocument::fromFile(path);
    loaded.settings = loaded.document.settings();
    for (size_t k = 0; k < blocks::kKindCount; ++k)
        loaded.texts[k] = loaded.document.memo(blocks::Kind(k)).text();
    return loaded;
}

struct WindowState {
    std::vector<std::optional<QString>> settings;
    QStringList skills;
    QStringList buy;
    QStringList store;
};

// Reads `path` and writes what the window holds to `copy`, so the file the
// window saves to stays its own (a file changed behind it would be asked about).
void coreSave(const QString& path, const QString& copy, const WindowState& state) {
    ConfigDocument doc = ConfigDocument::fromFile(path);
    ConfigDocument::Edits edits;
    edits.values = state.settings;
    edits.memos = {state.skills, state.buy, state.store};
    fileio::writeFileAtomically(copy, doc.store(edits, ConfigDocument::MemoStore::AsChanges));
}

class Bench {
public:
    Bench(qsizetype lines, int repetitions) : m_lines(lines), m_reps(repetitions) {}
    int run();

private:
    void prepareBotFolder();
    void startWindow();
    void checkNoDialog(const char* when);
    qint64 windowLoad();

    qsizetype m_lines;
    int m_reps;
    QTemporaryDir m_dir;
    QString m_botDir;
    QString m_configPath;
    QStringList m_dialogs; // every modal dialog the window tried to show
};

void Bench::prepareBotFolder() {
    if (!m_dir.isValid())
        throw Failure{QStringLiteral("cannot create a temporary folder")};
    m_botDir = m_dir.filePath(QStringLiteral("bot"));
    m_configPath = m_botDir + QStringLiteral("/control/config.txt");

    ConfigGenerator generator(m_lines, 20240611u);
    const QStringList text = generator.generate();
    // Every line ends in CR LF, as the bot's own files do.
    const QByteArray bytes = ConfigLines(text).encode();
    writeBytes(m_configPath, bytes);
    const QString sample = QStringLiteral(LUMSET_SOURCE_DIR "/sample/");
    for (const char* file : {"tables/servers.txt", "control/items_control.txt"})
        writeBytes(m_botDir + QLatin1Char('/') + QLatin1String(file),
                   fileBytes(sample + QLatin1String(file)));

    std::printf("configuration: %lld lines, %.2f MB UTF-8 with CR LF\n", (long long)text.size(),
                double(bytes.size()) / (1024.0 * 1024.0));
    std::printf("block areas: %lld lines (%.1f%%): %d skill blocks, %d buy blocks, %d get "
                "requests\n",
                (long long)generator.areaLines(),
                100.0 * double(generator.areaLines()) / double(text.size()),
                generator.skillBlocks(), generator.buyBlocks(), generator.getBlocks());
    ConfigLines probe(text);
    int present = 0;
    for (const SettingMapping& row : kSettingMappings)
        present += findConfigLine(probe, QString::fromLatin1(row.key)) >= 0;
    std::printf("mapped keys present: %d of %d\n", present, kSettingCount);
}

void Bench::startWindow() {
    // A dialog would block the benchmark: it is refused and noted, and the
    // run counts as broken.
    guicommon::setModalRunner([this](QDialog& dialog) {
        m_dialogs.append(dialog.objectName().isEmpty() ? dialog.windowTitle()
                                                       : dialog.objectName());
        return int(QDialog::Rejected);
    });
    StartupOptions options;
    options.programDir = m_botDir;
    options.databasePath = QStringLiteral(LUMSET_DATABASE_PATH);
    startLumset(options);
    QElapsedTimer waited;
    waited.start();
    while (!(Form1->windowHandle() && Form1->windowHandle()->isExposed())) {
        if (waited.elapsed() > 10000)
            throw Failure{QStringLiteral("the main window was not shown within 10 s")};
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    QApplication::processEvents();
}

void Bench::checkNoDialog(const char* when) {
    if (!m_dialogs.isEmpty())
        throw Failure{QStringLiteral("a dialog came up during %1: %2")
                          .arg(QLatin1String(when), m_dialogs.join(QStringLiteral(", ")))};
}

// The menu command as the player runs it, and the event processing that
// follows it before the player sees the result.
qint64 Bench::windowLoad() {
    return once([] {
        Form1->N1230Click();
        QApplication::processEvents();
    });
}

struct Piece {
    const char* name;
    qint64 ns;
};

void printPieces(const char* title, qint64 windowNs, const std::vector<Piece>& pieces) {
    std::printf("%s\n", title);
    std::printf("  %-44s %9s %7s\n", "piece", "best ms", "share");
    qint64 sum = 0;
    for (const Piece& piece : pieces) {
        std::printf("  %-44s %9.2f %6.1f%%\n", piece.name, ms(piece.ns),
                    100.0 * double(piece.ns) / double(windowNs));
        sum += piece.ns;
    }
    std::printf("  %-44s %9.2f %6.1f%%\n", "rest (difference; noise when negative)",
                ms(windowNs - sum), 100.0 * double(windowNs - sum) / double(windowNs));
    std::printf("  %-44s %9.2f\n", "window command (best)", ms(windowNs));
}

int Bench::run() {
    prepareBotFolder();
    startWindow();
    checkNoDialog("start-up");
    // The controls the benchmark fills and reads, found as a user's tools
    // would find them: by object name.
    struct Controls {
        QTabWidget* PageControl1;
        QPlainTextEdit* MSkills;
        QPlainTextEdit* MBUY;
        QPlainTextEdit* MSTORE;
    };
    const Controls controls{Form1->findChild<QTabWidget*>(QStringLiteral("PageControl1")),
                            Form1->findChild<QPlainTextEdit*>(QStringLiteral("MSkills")),
                            Form1->findChild<QPlainTextEdit*>(QStringLiteral("MBUY")),
                            Form1->findChild<QPlainTextEdit*>(QStringLiteral("MSTORE"))};
    const Controls* ui = &controls;
    QTabWidget* tabs = ui->PageControl1;
    const auto tabOf = [tabs](const QWidget* widget) {
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->widget(i)->isAncestorOf(widget))
                return i;
        }
        return -1;
    };
    const int skillsTab = tabOf(ui->MSkills);
    if (skillsTab < 0 || tabOf(ui->MBUY) < 0 || tabOf(ui->MSTORE) < 0)
        throw Failure{QStringLiteral("the memos are not where the window had them")};
    std::printf("repetitions: %d (best of)\n\n", m_reps);

    // ---- load --------------------------------------------------------------
    tabs->setCurrentIndex(0);
    QApplication::processEvents();
    const qint64 firstLoad = windowLoad(); // memos empty before
    checkNoDialog("the load");
    // Lines, not paragraphs: a load puts several lines in one paragraph.
    if (memoText(ui->MSkills).count(QLatin1Char('\n')) < 1000)
        throw Failure{QStringLiteral("the load left the skill memo (almost) empty")};

    // Window and core alternate, so a change in the machine's load falls on
    // both alike.
    qint64 windowBest[4];
    std::fill(std::begin(windowBest), std::end(windowBest), std::numeric_limits<qint64>::max());
    qint64 coreLoadBest = std::numeric_limits<qint64>::max();
    CoreLoad loaded;
    for (int i = 0; i < m_reps; ++i) {
        for (int tab = 0; tab < tabs->count() && tab < 4; ++tab) {
            tabs->setCurrentIndex(tab);
            QApplication::processEvents();
            windowBest[tab] = std::min(windowBest[tab], windowLoad());
        }
        coreLoadBest = std::min(coreLoadBest, once([&] { loaded = coreLoad(m_configPath); }));
    }
    checkNoDialog("the loads");
    qint64 windowLoadBest = 0;
    for (int tab = 0; tab < tabs->count() && tab < 4; ++tab)
        windowLoadBest = std::max(windowLoadBest, windowBest[tab]);

    // The window's pieces, with the skills tab in front as the slowest view.
    tabs->setCurrentIndex(skillsTab);
    QApplication::processEvents();
    const qint64 applyNs = bestOf(m_reps, [&] { Form1->ConfigToForm(loaded.settings); });
    qint64 setMemoNs = std::numeric_limits<qint64>::max();
    qint64 eventsNs = std::numeric_limits<qint64>::max();
    for (int i = 0; i < m_reps; ++i) {
        setMemoNs = std::min(setMemoNs, once([&] {
                                 setMemoText(ui->MSkills, loaded.skills());
                                 setMemoText(ui->MBUY, loaded.buy());
                                 setMemoText(ui->MSTORE, loaded.store());
                             }));
        eventsNs = std::min(eventsNs, once([] { QApplication::processEvents(); }));
    }

    std::printf("load (menu command + one round of event processing):\n");
    std::printf("  first window load (memos empty before)         %9.2f ms\n", ms(firstLoad));
    for (int tab = 0; tab < tabs->count() && tab < 4; ++tab) {
        std::printf("  window load, tab %d in front                     %9.2f ms  (%s)\n", tab,
                    ms(windowBest[tab]), qPrintable(tabs->tabText(tab)));
    }
    std::printf("\n");
    printPieces("where the window load goes (window: slowest tab; pieces: skills tab in front):",
                windowLoadBest,
                {{"core: load, convert, loadSettings, blocks", coreLoadBest},
                 {"controls: ConfigToForm", applyNs},
                 {"memos: setMemoText x3", setMemoNs},
                 {"events after the load: layout, paint", eventsNs}});
    // For comparison: the same texts with one paragraph per line, the plain
    // way of filling a text document, into documents without any view.
    QTextDocument bareSkills;
    QTextDocument bareBuy;
    QTextDocument bareStore;
    const qint64 bareNs = bestOf(m_reps, [&] {
        bareSkills.setPlainText(loaded.skills());
        bareBuy.setPlainText(loaded.buy());
        bareStore.setPlainText(loaded.store());
    });
    std::printf("  for comparison: one paragraph per line into 3 bare QTextDocuments %6.2f ms\n",
                ms(bareNs));
    std::printf("  memo sizes: skills %lld, buy %lld, store %lld lines\n\n",
                (long long)loaded.skills().count(QLatin1Char('\n')),
                (long long)loaded.buy().count(QLatin1Char('\n')),
                (long long)loaded.store().count(QLatin1Char('\n')));

    // ---- save --------------------------------------------------------------
    // The core saves what the window holds, so both write the same file.
    WindowState state;
    state.settings = Form1->settingValues();
    state.skills = memoShownLines(ui->MSkills);
    state.buy = memoShownLines(ui->MBUY);
    state.store = memoShownLines(ui->MSTORE);
    std::printf("memo texts read back as loaded: %s\n",
                state.skills == blocks::shownLines(loaded.skills()) &&
                        state.buy == blocks::shownLines(loaded.buy()) &&
                        state.store == blocks::shownLines(loaded.store())
                    ? "yes"
                    : "no");

    qint64 windowSaveBest = std::numeric_limits<qint64>::max();
    qint64 coreSaveBest = std::numeric_limits<qint64>::max();
    QByteArray windowSaved;
    QByteArray coreSaved;
    const QString coreCopy = m_configPath + QLatin1String(".core");
    for (int i = 0; i < m_reps; ++i) {
        windowSaveBest = std::min(windowSaveBest, once([] { Form1->N1231Click(); }));
        windowSaved = fileBytes(m_configPath);
        coreSaveBest =
            std::min(coreSaveBest, once([&] { coreSave(m_configPath, coreCopy, state); }));
        coreSaved = fileBytes(coreCopy);
    }
    checkNoDialog("the saves");
    if (windowSaved != coreSaved)
        throw Failure{QStringLiteral("the window and the core saved different files")};
    std::printf("window and core save the same bytes: yes (%.2f MB)\n\n",
                double(coreSaved.size()) / (1024.0 * 1024.0));

    const qint64 statesNs = bestOf(m_reps, [&] { state.settings = Form1->settingValues(); });
    const qint64 memoTextNs = bestOf(m_reps, [&] {
        state.skills = memoShownLines(ui->MSkills);
        state.buy = memoShownLines(ui->MBUY);
        state.store = memoShownLines(ui->MSTORE);
    });
    printPieces("where the window save goes:", windowSaveBest,
                {{"core: load, convert, write, store, save", coreSaveBest},
                 {"controls: settingValues", statesNs},
                 {"memos: memoText x3", memoTextNs}});
    std::printf("\npeak memory (VmHWM): %.1f MB\n\n", double(memoryKb("VmHWM")) / 1024.0);

    std::printf("load: window %.2f ms, core %.2f ms\n", ms(windowLoadBest), ms(coreLoadBest));
    std::printf("save: window %.2f ms, core %.2f ms\n", ms(windowSaveBest), ms(coreSaveBest));
    std::printf("load ratio window/core: %.2f (target <= 2.00)\n",
                double(windowLoadBest) / double(coreLoadBest));
    std::printf("save ratio window/core: %.2f (target <= 2.00)\n",
                double(windowSaveBest) / double(coreSaveBest));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // The process is set up as the program sets up its own.
    prepareProcess();
    // Windows of a benchmark need no display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("LUMSET"));

    const QStringList args = QApplication::arguments();
    qsizetype lines = 100000;
    int repetitions = 5;
    if (!readBenchArgs(args, "bench_window", lines, repetitions))
        return 2;
    int code = 1;
    try {
        code = Bench(lines, repetitions).run();
    } catch (const Failure& failure) {
        std::fprintf(stderr, "bench_window: %s\n", qPrintable(failure.message));
    } catch (const LumsetError& error) {
        std::fprintf(stderr, "bench_window: %s\n", qPrintable(error.message()));
    }
    stopLumset();
    return code;
}
