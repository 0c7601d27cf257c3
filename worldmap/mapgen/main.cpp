// Draws the world map picture from the pick-point tables and writes it as a
// JPEG. The build runs it, so the picture always matches the click areas.
// Usage: lumset_mapgen OUTPUT.jpg   (needs no display: runs on "offscreen")

#include "worldpicture.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv) {
    // Drawing text needs the font database, which needs an application; no
    // window is ever made.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.jpg\n", argv[0]);
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);
    if (!mapgen::drawWorldMap().save(output, "JPG", 88)) {
        std::fprintf(stderr, "lumset_mapgen: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
