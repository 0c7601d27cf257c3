#include "shownreport.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstring>
#include <sys/resource.h>
#include <unistd.h>

namespace {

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
        char line[192];
        const int size = std::snprintf(
            line, sizeof line, "shown hwm_kb=%ld rss_kb=%ld anon_kb=%ld file_kb=%ld cpu_us=%ld\n",
            m.hwmKb, m.rssKb, m.anonKb, m.fileKb, cpuUs);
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
