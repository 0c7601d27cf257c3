#include "shownreport.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QMainWindow>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <sys/resource.h>
#include <unistd.h>

namespace {

long monotonicUs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return long(ts.tv_sec) * 1000000L + long(ts.tv_nsec) / 1000L;
}

struct Mark {
    const char* name;
    long atUs;
};
Mark marks[16];
int markCount = 0;

// What the first frame of either window needs from the fonts: the database
// and the engines of the plain and bold window font.
void loadFonts() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    (void)QFontMetrics(font).horizontalAdvance(QStringLiteral("Параметры"));
    font.setBold(true);
    (void)QFontMetrics(font).horizontalAdvance(QStringLiteral("Параметры"));
}

struct Memory {
    long hwmKb = -1;  // peak resident size
    long rssKb = -1;  // resident size now
    long anonKb = -1; // of which private memory (heap, stacks)
    long fileKb = -1; // of which mapped files (libraries, fonts, caches)
};

// The resident size of this process as the kernel counts it.
Memory readMemory() {
    Memory memory;
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return memory;
    char line[256];
    while (std::fgets(line, sizeof line, status)) {
        if (std::strncmp(line, "VmHWM:", 6) == 0)
            std::sscanf(line + 6, "%ld", &memory.hwmKb);
        else if (std::strncmp(line, "VmRSS:", 6) == 0)
            std::sscanf(line + 6, "%ld", &memory.rssKb);
        else if (std::strncmp(line, "RssAnon:", 8) == 0)
            std::sscanf(line + 8, "%ld", &memory.anonKb);
        else if (std::strncmp(line, "RssFile:", 8) == 0)
            std::sscanf(line + 8, "%ld", &memory.fileKb);
    }
    std::fclose(status);
    return memory;
}

class ShownWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (m_seen || event->type() != QEvent::Expose)
            return false;
        auto* window = qobject_cast<QWindow*>(watched);
        if (!window || !isMainWindow(window))
            return false;
        m_seen = true;
        // The expose is handled (and the frame painted) after this filter
        // returns; a zero timer runs once that is done.
        QTimer::singleShot(0, this, &ShownWatcher::report);
        return false;
    }

private:
    static bool isMainWindow(const QWindow* window) {
        const auto widgets = QApplication::topLevelWidgets();
        for (const QWidget* widget : widgets) {
            if (widget->windowHandle() == window && qobject_cast<const QMainWindow*>(widget))
                return true;
        }
        return false;
    }

    void report() {
        const Memory m = readMemory();
        // Processor time of all threads so far: unlike the parent's clock,
        // it does not grow when other programs keep the processors busy.
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        const long cpuUs = long(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000L +
                           long(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
        char line[1024];
        int size = std::snprintf(
            line, sizeof line,
            "shown hwm_kb=%ld rss_kb=%ld anon_kb=%ld file_kb=%ld cpu_us=%ld at_us=%ld marks",
            m.hwmKb, m.rssKb, m.anonKb, m.fileKb, cpuUs, monotonicUs());
        for (int i = 0; i < markCount && size < int(sizeof line) - 64; ++i)
            size += std::snprintf(line + size, sizeof line - std::size_t(size), " %s=%ld",
                                  marks[i].name, marks[i].atUs);
        size += std::snprintf(line + size, sizeof line - std::size_t(size), "\n");
        // Unbuffered, so the parent's clock stops at this very moment.
        if (::write(STDOUT_FILENO, line, std::size_t(size)) != size)
            std::_Exit(3);
        QCoreApplication::exit(0);
    }

    bool m_seen = false;
};

void installShownWatcher() {
    QCoreApplication* app = QCoreApplication::instance();
    app->installEventFilter(new ShownWatcher(app));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installShownWatcher)

void recordMark(const char* name) {
    if (markCount < int(std::size(marks)))
        marks[markCount++] = {name, monotonicUs()};
    if (std::strcmp(name, "application") == 0 && std::getenv("LUMSET_BENCH_FONTS")) {
        loadFonts();
        recordMark("fonts");
    }
}
