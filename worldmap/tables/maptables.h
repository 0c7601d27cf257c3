#pragma once

// The pick points of the world map: the 119 map regions, the 39 storage
// buttons and the 62 dungeon buttons, with the texts they write into the main
// window. Written once here and read by the map window, the picture
// generator and the tests, so the picture, the click areas and the checks
// cannot drift apart. Positions are picture pixels, x to the right and y
// downward from the picture's top-left corner.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

namespace maptables {

// The picture the pick points lie on, and the picture point shown at the
// top-left corner of the window when it is first opened (near "prontera").
constexpr QSize kPictureSize(2800, 1949);
constexpr QPoint kFirstScroll(1140, 727);

// Every push button of the map is a square of this side.
constexpr int kButtonSide = 17;
// Buttons of a dungeon column follow each other this far apart, so
// neighbours share one pixel row.
constexpr int kDungeonStep = 16;

enum class PickKind {
    Region,  // Image1..Image119: writes a map name into the lock map field
    Storage, // Button1..Button39: writes "map x y" into the storage NPC field
    Dungeon, // Button40..Button101: writes a dungeon map name into the lock map field
};

struct PickPoint {
    PickKind kind;
    int number;         // 1..119 for regions, 1..101 for buttons
    QString objectName; // "Image<n>" or "Button<n>"
    QString caption;    // "K", "D1".."D6"; empty for regions
    QString text;       // written into the main window exactly as it stands
    QRect rect;         // covers x..x+w-1, y..y+h-1
    int column = -1;    // dungeon buttons: index of their column
};

// In number order. Built once, on first use.
const std::vector<PickPoint>& regions();
const std::vector<PickPoint>& storageButtons();
const std::vector<PickPoint>& dungeonButtons();

// Storage spots belong to the storage NPC pick, regions and dungeon columns
// to the lock map pick.
bool writesLockMap(PickKind kind);

} // namespace maptables
