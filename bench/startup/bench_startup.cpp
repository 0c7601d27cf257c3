// How long the player waits, and how much memory the editor takes, from the
// moment the program is started until its main window is shown, against an
// application that shows an empty Qt main window. Both are measured from
// outside: the clock starts right before the process is spawned and stops when
// the process reports its first exposed frame (see shownreport.h), so the
// dynamic loader, static initialisation and the platform plugin are counted
// as the player feels them. Runs of the two alternate so that a change in the
// machine's load falls on both alike; the medians are compared.
//
// Then it shows where the time of one start goes: the probes report the
// clock at marks on the way (see shownreport.h), and a further series of runs
// loads the fonts as a phase of their own, which would otherwise be hidden in
// the first paint. Those runs are not part of the ratios.
//
// Usage: bench_startup [runs]   (default 15 of each)

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <map>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

struct Failure {
    std::string message;
};

struct Sample {
    double ms = 0;
    // Each mark the probe reported, in ms after the spawn; "shown" is the
    // probe's own clock when its first frame was painted.
    std::vector<std::pair<std::string, double>> marks;
    long hwmKb = 0;
    long anonKb = 0;
    long fileKb = 0;
    double cpuMs = 0;
};

double nowMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

std::string local(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// The probes' environment: this process's own, with the platform plugin that
// needs no display unless the caller chose one.
std::vector<std::string> probeEnvironment() {
    std::vector<std::string> env;
    bool platformSet = false;
    for (char** entry = environ; *entry; ++entry) {
        if (std::strncmp(*entry, "QT_QPA_PLATFORM=", 16) == 0)
            platformSet = true;
        env.emplace_back(*entry);
    }
    if (!platformSet)
        env.emplace_back("QT_QPA_PLATFORM=offscreen");
    return env;
}

// Starts `program`, waits for its "shown" line and then for its exit. Its
// error output goes to `errorFile`, which is quoted when the run breaks.
Sample runProbe(const std::string& program, const std::vector<std::string>& env,
                const std::string& errorFile) {
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0)
        throw Failure{std::string("pipe: ") + std::strerror(errno)};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);

    std::vector<char*> argv{const_cast<char*>(program.c_str()), nullptr};
    std::vector<char*> envp;
    for (const std::string& entry : env)
        envp.push_back(const_cast<char*>(entry.c_str()));
    envp.push_back(nullptr);

    pid_t pid = 0;
    const double start = nowMs();
    const int spawned =
        posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        throw Failure{"cannot start " + program + ": " + std::strerror(spawned)};
    }

    std::string received;
    double shownAt = -1;
    const double deadline = start + 60000;
    while (shownAt < 0) {
        pollfd fd{out[0], POLLIN, 0};
        const int timeout = int(std::max(0.0, deadline - nowMs()));
        const int ready = poll(&fd, 1, timeout);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            break;
        char buffer[256];
        const ssize_t got = read(out[0], buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        received.append(buffer, std::size_t(got));
        if (received.find('\n') != std::string::npos)
            shownAt = nowMs();
    }
    close(out[0]);
    if (shownAt < 0)
        kill(pid, SIGKILL);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }

    auto broken = [&](const std::string& why) {
        std::string message = program + ": " + why;
        QFile err(QString::fromStdString(errorFile));
        if (err.open(QIODevice::ReadOnly))
            message += "\n--- its error output:\n" + err.readAll().left(4000).toStdString();
        return Failure{message};
    };
    if (shownAt < 0)
        throw broken("no \"shown\" line within 60 s");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw broken("did not exit cleanly (status " + std::to_string(status) + ")");
    Sample sample;
    sample.ms = shownAt - start;
    long rssKb = 0;
    long cpuUs = 0;
    if (std::sscanf(received.c_str(),
                    "shown hwm_kb=%ld rss_kb=%ld anon_kb=%ld file_kb=%ld cpu_us=%ld", &sample.hwmKb,
                    &rssKb, &sample.anonKb, &sample.fileKb, &cpuUs) != 5 ||
        sample.hwmKb <= 0)
        throw broken("unexpected report: " + received);
    sample.cpuMs = double(cpuUs) / 1000.0;
    // "... at_us=<clock> marks name=<clock> ...": the clock is the one the
    // spawn time above was read from.
    std::istringstream words(received);
    std::string word;
    long shownUs = -1;
    while (words >> word) {
        const std::size_t equals = word.find('=');
        if (equals == std::string::npos)
            continue;
        const std::string name = word.substr(0, equals);
        const long us = std::atol(word.c_str() + equals + 1);
        if (name == "at_us")
            shownUs = us;
        else if (word.find("_kb=") == std::string::npos && name != "cpu_us")
            sample.marks.emplace_back(name, double(us) / 1000.0 - start);
    }
    if (shownUs > 0)
        sample.marks.emplace_back("shown", double(shownUs) / 1000.0 - start);
    return sample;
}

template <typename T> T median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// A copy of the sample bot folder of the source tree.
void copyTree(const QString& from, const QString& to) {
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(source);
        QDir().mkpath(QFileInfo(target).absolutePath());
        if (!QFile::copy(source, target))
            throw Failure{"cannot copy " + local(source)};
    }
}

void copyExecutable(const QString& from, const QString& to) {
    QDir().mkpath(QFileInfo(to).absolutePath());
    if (!QFile::copy(from, to))
        throw Failure{"cannot copy " + local(from) + " (build the probes first)"};
    QFile::setPermissions(to, QFile::permissions(from) | QFileDevice::ExeOwner);
}

struct Series {
    const char* name;
    std::string program;
    std::vector<double> ms;
    std::vector<long> hwmKb;
    std::vector<long> anonKb;
    std::vector<long> fileKb;
    std::vector<double> cpuMs;
};

// The phases of a start, named by the mark that ends each.
const std::pair<const char*, const char*> kPhases[] = {
    {"main", "process start, libraries, static set-up"},
    {"application", "QApplication: platform plugin, theme"},
    {"fonts", "fonts: database, window fonts"},
    {"translations", "Qt translations, program icon"},
    {"ui", ".ui set-up: creating the controls"},
    {"pictures", "window set-up, first page's pictures"},
    {"windows", "server table, other windows, database"},
    {"shown", "first paint: layout, show, paint"},
};

// Median time of each phase over the samples: from the mark before it (the
// spawn for the first) to its own mark.
std::map<std::string, double> phaseMedians(const std::vector<Sample>& samples) {
    std::map<std::string, std::vector<double>> spans;
    for (const Sample& sample : samples) {
        double previous = 0;
        for (const auto& [name, at] : sample.marks) {
            spans[name].push_back(at - previous);
            previous = at;
        }
    }
    std::map<std::string, double> medians;
    for (const auto& [name, values] : spans)
        medians[name] = median(values);
    return medians;
}

// One column each for the editor, the main window alone and the bare window.
void printBreakdown(const std::vector<Sample> (&samples)[3]) {
    std::map<std::string, double> medians[3];
    double totals[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i)
        medians[i] = phaseMedians(samples[i]);
    std::printf("where the time goes (median ms of each phase; fonts loaded as a phase of "
                "their own):\n");
    std::printf("  %-42s %8s %8s %8s\n", "phase", "editor", "window", "bare");
    for (const auto& [mark, label] : kPhases) {
        char cells[3][16];
        bool any = false;
        for (int i = 0; i < 3; ++i) {
            const auto found = medians[i].find(mark);
            if (found == medians[i].end()) {
                std::snprintf(cells[i], sizeof cells[i], "-");
                continue;
            }
            any = true;
            totals[i] += found->second;
            std::snprintf(cells[i], sizeof cells[i], "%.2f", found->second);
        }
        if (any)
            std::printf("  %-42s %8s %8s %8s\n", label, cells[0], cells[1], cells[2]);
    }
    std::printf("  %-42s %8.2f %8.2f %8.2f\n", "sum of the medians", totals[0], totals[1],
                totals[2]);
}

void printSeries(const Series& s) {
    const auto [fastest, slowest] = std::minmax_element(s.ms.begin(), s.ms.end());
    std::printf("%-7s time median %7.2f ms (min %.2f, max %.2f), processor time median %.2f ms\n"
                "        peak memory median %6.2f MB (VmHWM; resident then: %.2f MB private, "
                "%.2f MB mapped files)\n",
                s.name, median(s.ms), *fastest, *slowest, median(s.cpuMs),
                double(median(s.hwmKb)) / 1024.0, double(median(s.anonKb)) / 1024.0,
                double(median(s.fileKb)) / 1024.0);
}

int run(int runs) {
    QTemporaryDir dir;
    if (!dir.isValid())
        throw Failure{"cannot create a temporary folder"};

    // The program takes its own folder as the bot folder, so the editor probe
    // runs from a copy placed in a copy of the sample bot folder, as the
    // build places the program. The bare probe is copied as well, so both
    // start from the same file system.
    const QString botDir = dir.filePath(QStringLiteral("bot"));
    copyTree(QStringLiteral(LUMSET_SOURCE_DIR "/sample"), botDir);
    // Start-up opens the reference database, which the build makes.
    QDir().mkpath(botDir + QStringLiteral("/Data"));
    if (!QFile::copy(QStringLiteral(LUMSET_DATABASE_FILE),
                     botDir + QStringLiteral("/Data/vodb.db")))
        throw Failure{"cannot copy " LUMSET_DATABASE_FILE " (build lumset_database first)"};
    const QString editor = botDir + QStringLiteral("/lumset");
    copyExecutable(QStringLiteral(LUMSET_EDITOR_PROBE), editor);
    const QString window = dir.filePath(QStringLiteral("window/lumset"));
    copyTree(QStringLiteral(LUMSET_SOURCE_DIR "/sample"), dir.filePath(QStringLiteral("window")));
    copyExecutable(QStringLiteral(LUMSET_WINDOW_PROBE), window);
    const QString bare = dir.filePath(QStringLiteral("bare/lumset_startup_bare"));
    copyExecutable(QStringLiteral(LUMSET_BARE_PROBE), bare);
    const std::string errorFile = local(dir.filePath(QStringLiteral("probe-stderr.txt")));
    const std::vector<std::string> env = probeEnvironment();

    // The whole start (every window and the database), the main window
    // alone, and the bare window everything is compared with.
    Series series[3] = {{"editor", local(editor), {}, {}, {}, {}, {}},
                        {"window", local(window), {}, {}, {}, {}, {}},
                        {"bare", local(bare), {}, {}, {}, {}, {}}};
    constexpr int kSeries = 3;
    constexpr int kBare = 2;

    std::string platform = "offscreen";
    for (const std::string& entry : env) {
        if (entry.rfind("QT_QPA_PLATFORM=", 0) == 0)
            platform = entry.substr(16);
    }
    const int warmUp = 2;
    std::printf("platform: %s; %d runs of each, alternating, after %d warm-up runs of each\n",
                platform.c_str(), runs, warmUp);

    // Warm-up runs bring the executables and libraries into the page cache;
    // they are not counted.
    for (int i = 0; i < warmUp; ++i) {
        for (const Series& s : series)
            runProbe(s.program, env, errorFile);
    }
    for (int i = 0; i < runs; ++i) {
        // Each round starts with another probe than the round before.
        for (int k = 0; k < kSeries; ++k) {
            Series& s = series[(i + k) % kSeries];
            const Sample sample = runProbe(s.program, env, errorFile);
            s.ms.push_back(sample.ms);
            s.hwmKb.push_back(sample.hwmKb);
            s.anonKb.push_back(sample.anonKb);
            s.fileKb.push_back(sample.fileKb);
            s.cpuMs.push_back(sample.cpuMs);
        }
    }

    std::printf("time from spawn to main window shown, and peak memory at that moment:\n");
    for (const Series& s : series)
        printSeries(s);
    const Series& bareSeries = series[kBare];
    const auto ratio = [&bareSeries](const Series& s, auto field) {
        return double(median(s.*field)) / double(median(bareSeries.*field));
    };
    std::printf("editor - bare: %+.2f ms, %+.2f MB\n", median(series[0].ms) - median(bareSeries.ms),
                double(median(series[0].hwmKb) - median(bareSeries.hwmKb)) / 1024.0);
    // Less disturbed by other programs than the wall-clock ratios below,
    // which are the ones the player feels.
    std::printf("processor time ratio editor/bare: %.2f\n", ratio(series[0], &Series::cpuMs));
    std::printf("processor time ratio window/bare: %.2f\n", ratio(series[1], &Series::cpuMs));
    std::printf("startup time ratio window/bare: %.2f (target <= 2.00, the main window alone)\n",
                ratio(series[1], &Series::ms));
    std::printf("startup time ratio editor/bare: %.2f (target <= 2.50, every window and the "
                "database)\n",
                ratio(series[0], &Series::ms));
    std::printf("startup peak memory ratio editor/bare: %.2f (target <= 1.50)\n",
                ratio(series[0], &Series::hwmKb));

    // The breakdown: the same alternation, with the fonts loaded right after
    // the application exists.
    std::vector<std::string> fontEnv = env;
    fontEnv.emplace_back("LUMSET_BENCH_FONTS=1");
    std::vector<Sample> traced[kSeries];
    const int tracedRuns = std::max(5, runs / 2);
    for (int i = 0; i < tracedRuns; ++i) {
        for (int k = 0; k < kSeries; ++k) {
            const int which = (i + k) % kSeries;
            traced[which].push_back(runProbe(series[which].program, fontEnv, errorFile));
        }
    }
    printBreakdown(traced);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int runs = 15;
    if (argc > 1) {
        char* end = nullptr;
        runs = int(std::strtol(argv[1], &end, 10));
        if (!end || *end || runs < 1) {
            std::fprintf(stderr, "usage: bench_startup [runs >= 1]\n");
            return 2;
        }
    }
    try {
        return run(runs);
    } catch (const Failure& failure) {
        std::fprintf(stderr, "bench_startup: %s\n", failure.message.c_str());
        return 1;
    }
}
