#pragma once

// How the picture tells places apart: each map name falls into a kind of
// place (town, field, special place) and a land (the part of the world whose
// colours it takes), read from the name the way players read it.

#include <QColor>
#include <QString>

namespace mapgen {

enum class PlaceKind {
    Town,    // a city with its shops and storage NPCs
    Field,   // open land between towns
    Special, // a guild castle, a ruin, a tower entrance, an island site
};

struct Terrain {
    PlaceKind kind;
    QColor ground; // the tile's fill
    QColor edge;   // its outline
    QColor ink;    // its label
};

Terrain terrainOf(const QString& mapName);

// The colours the whole picture shares.
namespace palette {
inline const QColor kDeepSea(36, 82, 128);
inline const QColor kShallowSea(70, 128, 170);
inline const QColor kLand(196, 182, 138);
inline const QColor kCoast(120, 104, 70);
inline const QColor kDungeon(54, 40, 34);
inline const QColor kDungeonGlow(232, 150, 60);
inline const QColor kStorage(178, 34, 34);
} // namespace palette

} // namespace mapgen
