// Draws every icon and illustration the editor shows, so the pictures can be
// regenerated (and restyled) from source instead of living only as binaries.
// Usage: lumset_artgen OUTPUT_DIR   (runs headless with QT_QPA_PLATFORM=offscreen)

#include "art.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

namespace {

bool save(const QImage& img, const QDir& dir, const QString& name) {
    const bool jpeg = name.endsWith(QLatin1String(".jpg"));
    const QImage out = img.convertToFormat(jpeg ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    if (!out.save(dir.filePath(name), jpeg ? "JPG" : "PNG", jpeg ? 90 : -1)) {
        std::fprintf(stderr, "lumset_artgen: cannot write %s\n", qPrintable(dir.filePath(name)));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "lumset_artgen: cannot create %s\n", argv[1]);
        return 1;
    }
    bool ok = save(art::appIconTiny(), dir, "lumset-16.png");
    for (int size : {32, 48, 128})
        ok &= save(art::appIcon(size), dir, QStringLiteral("lumset-%1.png").arg(size));
    ok &= save(art::connectionIcon(), dir, "connection.png");
    ok &= save(art::eyeIcon(false), dir, "eye.png");
    ok &= save(art::eyeIcon(true), dir, "eye-off.png");
    // The attack picture shows on the first page at start: a PNG needs no
    // image plugin, so the JPEG decoder loads only when a later page shows.
    ok &= save(art::attackArt(), dir, "attack.png");
    ok &= save(art::partyArt(), dir, "party.jpg");
    ok &= save(art::followArt(), dir, "follow.jpg");
    ok &= save(art::skillsStrip(), dir, "skills.jpg");
    return ok ? 0 : 1;
}
