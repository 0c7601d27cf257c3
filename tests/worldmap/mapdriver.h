#pragma once

// Driving the world map window the way a player does: its modal showing
// answered through the modal seam, clicks sent to the window at a picture
// point (so Qt's own hit testing decides which control takes them), and the
// pick points of the tables with a spot inside each that only it covers.

#include "worldmap/tables/maptables.h"
#include "worldmap/tfmap.h"

#include <QDialog>
#include <QPoint>
#include <functional>

namespace maptest {

// What one opening did: how it ended and what the window emitted.
struct Opening {
    bool shown = false;
    int result = -1;
    bool visibleAfter = true;
    QStringList lockMaps;
    QStringList storageNpcs;
};

// Runs map.pick(mode); while the window is shown, `action` acts on it. Any
// dialog other than `map` reaching the seam fails the test.
Opening openMap(TFMap& map, int mode, const std::function<void(TFMap&)>& action);

// Makes the shown window the active one, so key presses reach its focus.
// The offscreen platform keeps a hidden window as its focus window and does
// not tell the application again when it is shown anew; this says it.
bool activate(QWidget& window);

// A left click (or another button) at a picture point: the point is
// scrolled into view, then the press and release go to the window.
void clickPicture(TFMap& map, QPoint picturePoint, Qt::MouseButton button = Qt::LeftButton);

// A spot inside the pick point that no other shown control of its mode
// covers: for a region, none with a higher number and no dungeon button;
// for a button, its own square away from its column neighbours.
QPoint spotOf(const maptables::PickPoint& point);

// The visible state of the pick points as "Image1=1 ... Button101=0".
QString shownPoints(const TFMap& map);

} // namespace maptest
