#include "terrain.h"

#include <QStringList>

namespace {

struct Land {
    const char* prefix; // map names of this land begin so
    QColor field;
    QColor town;
};

// The lands of the world and their colours: meadows around the capital,
// forests in the west, desert in the south, mountains in the north, snow and
// the land of the dead at the edges, the islands in the east.
// clang-format off
const Land kLands[] = {
    {"prt",      QColor(150, 196, 104), QColor(226, 208, 170)},
    {"prontera", QColor(150, 196, 104), QColor(226, 208, 170)},
    {"izlu",     QColor(150, 196, 104), QColor(222, 214, 186)},
    {"gef",      QColor(96, 150, 84),   QColor(206, 196, 220)},
    {"glast",    QColor(122, 118, 132), QColor(122, 118, 132)},
    {"moc",      QColor(228, 196, 120), QColor(240, 220, 168)},
    {"morocc",   QColor(228, 196, 120), QColor(240, 220, 168)},
    {"pay",      QColor(110, 156, 92),  QColor(214, 190, 150)},
    {"alb",      QColor(140, 186, 150), QColor(214, 214, 200)},
    {"tur",      QColor(166, 190, 110), QColor(166, 190, 110)},
    {"jawaii",   QColor(230, 214, 160), QColor(236, 206, 214)},
    {"mjolnir",  QColor(150, 150, 128), QColor(150, 150, 128)},
    {"alde",     QColor(170, 190, 150), QColor(216, 210, 226)},
    {"yuno",     QColor(200, 196, 146), QColor(228, 222, 196)},
    {"cmd",      QColor(226, 204, 136), QColor(240, 206, 160)},
    {"comodo",   QColor(226, 204, 136), QColor(240, 206, 160)},
    {"um",       QColor(84, 146, 96),   QColor(190, 166, 120)},
    {"nif",      QColor(120, 104, 136), QColor(150, 136, 160)},
    {"xmas",     QColor(226, 236, 244), QColor(244, 226, 226)},
    {"ama",      QColor(186, 204, 140), QColor(236, 200, 204)},
    {"gon",      QColor(150, 200, 160), QColor(214, 226, 190)},
    {"lou",      QColor(186, 176, 120), QColor(230, 190, 150)},
    {"ayo",      QColor(120, 176, 110), QColor(226, 206, 150)},
};
// clang-format on

// Towns by name: the cities the bot can rest and trade in.
const char* const kTowns[] = {
    "prontera",  "izlude",  "geffen",  "morocc",   "payon",    "alberta",
    "aldebaran", "yuno",    "comodo",  "umbala",   "niflheim", "xmas",
    "amatsu",    "gonryun", "louyang", "ayothaya", "jawaii",
};

bool isTown(const QString& name) {
    for (const char* town : kTowns) {
        if (name == QLatin1String(town))
            return true;
    }
    return false;
}

bool isField(const QString& name) {
    return name.contains(QLatin1String("_fild")) || name.startsWith(QLatin1String("mjolnir_"));
}

} // namespace

mapgen::Terrain mapgen::terrainOf(const QString& mapName) {
    const Land* land = nullptr;
    for (const Land& candidate : kLands) {
        if (mapName.startsWith(QLatin1String(candidate.prefix))) {
            land = &candidate;
            break;
        }
    }
    const QColor field = land ? land->field : palette::kLand;
    const QColor town = land ? land->town : palette::kLand.lighter(115);
    if (isTown(mapName))
        return {PlaceKind::Town, town, QColor(128, 36, 30), QColor(70, 16, 12)};
    if (isField(mapName))
        return {PlaceKind::Field, field, field.darker(150), QColor(24, 32, 20)};
    return {PlaceKind::Special, field.lighter(112), QColor(60, 60, 110), QColor(30, 30, 80)};
}
