#pragma once

#include <QImage>

namespace mapgen {

// The world as the map window shows it, drawn from the pick-point tables:
// sea and land, every region as a tile labelled with its map name (towns
// walled and set apart from the fields), a cave mouth under every dungeon
// column and a chest at every storage spot, with a title and a legend.
QImage drawWorldMap();

} // namespace mapgen
