// What the first showing of the world map window costs against decoding its
// picture alone, in the same process: the showing should cost little more
// than the decode it cannot avoid. Timed from the opening request (the main
// window's button emits it) until the window's first frame is painted, on the
// program's own modal path (exec). Two cases: the picture still undecoded
// (the window decodes while it is shown) and the picture decoded beforehand
// on the worker thread, as it is when the player opens the map a moment
// after the start. Also: the time to create the window, which start-up pays,
// and the private memory the first showing adds, counted in decoded pictures
// (the window keeps exactly one).
//
// Usage: bench_worldmap [runs]   (default 9)

#include "worldmap/mappicture.h"
#include "worldmap/tfmap.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <vector>

namespace {

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Private resident memory of this process (heap and stacks), in bytes.
double privateBytes() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return 0;
    long kb = 0;
    char line[256];
    while (std::fgets(line, sizeof line, status)) {
        if (std::strncmp(line, "RssAnon:", 8) == 0)
            std::sscanf(line + 8, "%ld", &kb);
    }
    std::fclose(status);
    return double(kb) * 1024.0;
}

// Closes the map window once its first frame is painted: the expose is
// handled after the filter returns, and a zero timer runs once that is done.
class FirstFrame : public QObject {
public:
    explicit FirstFrame(TFMap& map) : m_map(map) { qApp->installEventFilter(this); }
    ~FirstFrame() override { qApp->removeEventFilter(this); }

    QElapsedTimer clock;
    double shownMs = -1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (shownMs < 0 && event->type() == QEvent::Expose && watched == m_map.windowHandle() &&
            m_map.windowHandle()->isExposed()) {
            QTimer::singleShot(0, this, [this] {
                shownMs = double(clock.nsecsElapsed()) / 1e6;
                m_map.reject();
            });
            shownMs = 0;
        }
        return false;
    }

private:
    TFMap& m_map;
};

struct Showing {
    double createMs = 0;
    double showMs = 0;
    double addedBytes = 0;
};

// Creates a map window, optionally lets the worker decode its picture, then
// opens it for a lock map pick and times it until the first frame.
Showing showFresh(bool decodedBeforehand) {
    Showing result;
    const double before = privateBytes();
    QElapsedTimer create;
    create.start();
    TFMap map;
    result.createMs = double(create.nsecsElapsed()) / 1e6;
    if (decodedBeforehand) {
        map.preparePicture();
        // The decode takes a few tens of milliseconds; a player needs far
        // longer to reach a map button.
        QThread::msleep(400);
    }
    FirstFrame frame(map);
    frame.clock.start();
    map.pick(1);
    result.showMs = frame.shownMs;
    result.addedBytes = privateBytes() - before;
    if (result.showMs <= 0) {
        std::fprintf(stderr, "bench_worldmap: the map window was never painted\n");
        std::exit(1);
    }
    return result;
}

} // namespace

int main(int argc, char** argv) {
    // A decoded picture takes 21 MB. The window keeps its copy, so that copy
    // always lands in fresh memory and pays a page fault per page; a decode
    // that is freed again at once lets the allocator raise its mapping
    // threshold and hand the next decode the same, already mapped pages,
    // which on this kind of machine makes the decode alone up to five times
    // cheaper. A fixed threshold gives every large picture fresh memory, so
    // both figures count the same work.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int runs = 9;
    if (argc > 1) {
        char* end = nullptr;
        runs = int(std::strtol(argv[1], &end, 10));
        if (!end || *end || runs < 1) {
            std::fprintf(stderr, "usage: bench_worldmap [runs >= 1]\n");
            return 2;
        }
    }

    // The first window of the process also pays for the style, the fonts
    // and the platform's first window, which the program has paid for with
    // its main window long before the map is opened. Its memory figure is
    // taken all the same: nothing of a map window was in memory before it.
    const Showing warmUp = showFresh(false);
    const QImage picture = MapPicture::decode();
    if (picture.isNull()) {
        std::fprintf(stderr, "bench_worldmap: the compiled-in picture does not decode\n");
        return 1;
    }

    std::vector<double> decode;
    std::vector<double> cold;
    std::vector<double> prepared;
    std::vector<double> create;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer clock;
        clock.start();
        const QImage image = MapPicture::decode();
        decode.push_back(double(clock.nsecsElapsed()) / 1e6);
        const Showing undecoded = showFresh(false);
        cold.push_back(undecoded.showMs);
        create.push_back(undecoded.createMs);
        prepared.push_back(showFresh(true).showMs);
    }

    const double decodeMs = median(decode);
    std::printf("platform: %s; picture %dx%d; medians of %d runs\n",
                qPrintable(QGuiApplication::platformName()), picture.width(), picture.height(),
                runs);
    std::printf("decoding the picture alone: %.2f ms\n", decodeMs);
    std::printf("creating the map window: %.2f ms\n", median(create));
    std::printf("first showing, picture decoded while shown: %.2f ms\n", median(cold));
    std::printf("first showing, picture decoded beforehand: %.2f ms\n", median(prepared));
    std::printf("first showing ratio undecoded/decode: %.2f (target <= 1.50)\n",
                median(cold) / decodeMs);
    std::printf("first showing ratio decoded beforehand/decode: %.2f (target <= 1.50)\n",
                median(prepared) / decodeMs);
    // One decoded picture, plus the window's backing store and controls.
    std::printf("decoded pictures held after the first showing: %.2f (target <= 1.25)\n",
                warmUp.addedBytes / double(picture.sizeInBytes()));
    return 0;
}
