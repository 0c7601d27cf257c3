/*
 * Turns three compile-time tables of plain rows into lists of pick points. Each list is built once
 * on first request and then returned by reference for the rest of the program. Regions and storage
 * buttons are numbered from 1 in row order. Dungeon buttons carry the numbering on after the last
 * storage button, and their squares step downward within each column. Row order in these tables is
 * therefore the numbering and object names every reader of the lists sees, so inserting a row
 * renumbers everything after it.
 */
#include "maptables.h"

#include <iterator>

namespace {

// One region tile: x and y are its top-left picture pixel, w and h its size, so the first row
// covers x 288..368 and y 535..639.
struct RegionRow {
    const char* mapName;
    int x, y, w, h;
};

// The button's size is not stored here: every storage button becomes a kButtonSide square at this
// corner.
struct StorageRow {
    const char* value; // map name, blank, x, blank, y of the storage NPC
    int x, y;          // top-left corner of the button
};

// A null caption marks the end of a column's used levels; the map name of such a slot is never
// read.
struct DungeonLevel {
    const char* caption;
    const char* mapName;
};

// A column of dungeon buttons at an entrance: the first button's top-left
// corner, then one level per button in number order, each kDungeonStep
// pixels below the one before. Unused levels are left empty.
struct DungeonColumnRow {
    // Top-left corner of the column's topmost button, which is level one.
    int x, y;
    // A column written with fewer than six levels has its remaining slots zero-filled by aggregate
    // initialisation, so their caption is null.
    DungeonLevel levels[6];
};

// Region n is kRegions[n - 1]; storage button n is kStorage[n - 1]; the
// dungeon buttons are numbered on from 40 through the columns in order. The
// texts are spelt as the bot's map table spells them (tables/maps.txt): a
// name the bot does not know makes it ignore the setting.
// clang-format off
const RegionRow kRegions[] = {
    {"xmas",          288,  535,  81, 105}, // 1
    {"xmas_fild01",   304,  645,  97,  99}, // 2
    {"nif_fild01",    136,  909,  97, 121}, // 3
    {"nif_fild02",    240,  909, 121, 121}, // 4
    {"niflheim",      376,  909, 121, 121}, // 5
    {"umbala",        464, 1141, 121, 121}, // 6
    {"um_fild04",     456, 1261, 121, 121}, // 7
    {"um_fild01",     328, 1373, 121, 121}, // 8
    {"um_fild02",     456, 1381, 121, 121}, // 9
    {"um_fild03",     576, 1373, 113, 121}, // 10
    {"comodo",        296, 1541, 161, 145}, // 11
    {"cmd_fild01",    592, 1493, 113, 111}, // 12
    {"cmd_fild02",    592, 1605, 113, 119}, // 13
    {"cmd_fild03",    704, 1493, 113, 111}, // 14
    {"cmd_fild04",    704, 1605, 113, 119}, // 15
    {"cmd_fild05",    816, 1493, 113, 111}, // 16
    {"cmd_fild06",    824, 1605, 113, 114}, // 17
    {"cmd_fild07",    824, 1717, 113, 122}, // 18
    {"cmd_fild09",    944, 1717, 113, 122}, // 19
    {"cmd_fild08",    936, 1605, 113, 114}, // 20
    {"moc_fild18",   1056, 1717, 113, 122}, // 21
    {"moc_fild12",   1048, 1605, 113, 114}, // 22
    {"morocc",       1048, 1486, 113, 121}, // 23
    {"moc_fild19",    979, 1510,  65,  73}, // 24
    {"moc_ruins",     987, 1402,  65,  93}, // 25
    {"moc_fild07",   1059, 1382, 110, 105}, // 26
    {"moc_fild06",   1171, 1382, 113, 113}, // 27
    {"moc_fild10",   1171, 1502, 113, 105}, // 28
    {"moc_fild11",   1171, 1606, 113, 105}, // 29
    {"moc_fild17",   1171, 1710, 113, 105}, // 30
    {"moc_fild05",   1291, 1334, 113, 113}, // 31
    {"moc_fild09",   1291, 1454, 113, 121}, // 32
    {"moc_fild15",   1291, 1574, 113, 113}, // 33
    {"moc_fild16",   1291, 1686, 113, 113}, // 34
    {"moc_fild14",   1411, 1574, 120, 113}, // 35
    {"moc_fild08",   1411, 1454, 120, 113}, // 36
    {"moc_fild04",   1411, 1334, 120, 113}, // 37
    {"moc_fild01",   1475, 1214, 120, 113}, // 38
    {"moc_fild02",   1547, 1334, 120, 105}, // 39
    {"moc_fild13",   1531, 1446,  92, 121}, // 40
    {"alberta",      1995, 1614, 115, 153}, // 41
    {"tur_dun01",    2336, 1719, 105, 129}, // 42
    {"jawaii",       2584, 1519, 105, 129}, // 43
    {"alb2trea",     2122, 1543,  97,  89}, // 44
    {"pay_fild06",   1883, 1662, 112, 114}, // 45
    {"pay_fild05",   1784, 1663,  99, 121}, // 46
    {"pay_fild03",   1883, 1550, 112, 114}, // 47
    {"pay_fild02",   1792, 1543,  91, 121}, // 48
    {"pay_fild11",   1675, 1559, 113, 105}, // 49
    {"pay_fild03",   1627, 1439, 113, 113}, // 50
    {"pay_fild01",   1739, 1431, 113, 105}, // 51
    {"pay_fild07",   1851, 1431, 121, 105}, // 52
    {"pay_fild10",   1971, 1431, 113, 113}, // 53
    {"pay_fild09",   1971, 1319, 113, 113}, // 54
    {"pay_fild08",   1892, 1319,  80, 113}, // 55
    {"payon",        1796, 1319,  96, 113}, // 56
    {"pay_arche",    1836, 1207,  96, 113}, // 57
    {"pay_gld",      1700, 1321,  96, 105}, // 58
    {"pay_fild04",   1596, 1215, 105, 107}, // 59
    {"izlu2dun",     1843, 1033,  65,  81}, // 60
    {"gonryun",      2509, 1033, 105, 105}, // 61
    {"gon_fild01",   2437, 1137, 105,  89}, // 62
    {"amatsu",       2253,  785, 121, 105}, // 63
    {"ama_fild01",   2325,  681, 121, 105}, // 64
    {"lou_fild01",   2509,  457, 121,  94}, // 65
    {"louyang",      2509,  342, 121, 113}, // 66
    {"ayo_fild01",   2157,  366, 113, 113}, // 67
    {"ayothaya",     2037,  350, 113, 121}, // 68
    {"prt_fild09",   1355, 1214, 120, 113}, // 69
    {"prt_fild10",   1243, 1214, 112, 113}, // 70
    {"prt_fild11",   1123, 1214, 120, 113}, // 71
    {"gef_fild11",   1009, 1214, 114, 113}, // 72
    {"prt_fild08",   1475, 1101, 120, 114}, // 73
    {"izlude",       1603, 1093,  60,  73}, // 74
    {"prt_fild07",   1355, 1101, 120, 114}, // 75
    {"gef_fild02",   1248, 1101, 107, 114}, // 76
    {"gef_fild03",   1120, 1101, 123, 114}, // 77
    {"gef_fild10",   1008, 1101, 115, 114}, // 78
    {"prt_monk",     1835,  857,  92, 100}, // 79
    {"prt_fild03",   1715,  857, 116, 100}, // 80
    {"prt_fild06",   1603,  977, 116,  84}, // 81
    {"prt_fild02",   1603,  860, 114, 113}, // 82
    {"prontera",     1475,  973, 120, 120}, // 83
    {"prt_fild05",   1355,  976, 120, 117}, // 84
    {"prt_fild04",   1240,  976, 115, 117}, // 85
    {"prt_fild01",   1483,  860, 114, 113}, // 86
    {"gef_fild01",   1128, 1008, 115,  85}, // 87
    {"gef_fild09",   1008, 1008, 115,  85}, // 88
    {"gef_fild14",    888, 1101, 115, 114}, // 89
    {"gef_fild13",    888,  976, 115, 117}, // 90
    {"gef_fild12",    776,  976, 115, 117}, // 91
    {"gef_fild08",    776,  856, 115, 117}, // 92
    {"gef_fild05",    896,  856, 109, 117}, // 93
    {"glast_01",      664,  736, 115, 117}, // 94
    {"gef_fild06",    780,  736, 111, 117}, // 95
    {"gef_fild05",    892,  736, 113, 117}, // 96
    {"gef_fild04",   1012,  744, 113, 109}, // 97
    {"geffen",       1008,  856, 109, 117}, // 98
    {"gef_fild00",   1128,  856, 113, 117}, // 99
    {"prt_fild00",   1248,  856, 113, 117}, // 100
    {"mjolnir_09",   1368,  856, 113, 117}, // 101
    {"mjolnir_11",   1603,  740, 114, 113}, // 102
    {"mjolnir_10",   1483,  740, 114, 113}, // 103
    {"mjolnir_08",   1363,  740, 114, 113}, // 104
    {"mjolnir_07",   1251,  740, 114, 113}, // 105
    {"mjolnir_06",   1131,  745, 114, 108}, // 106
    {"mjolnir_01",   1012,  624, 113, 114}, // 107
    {"mjolnir_02",   1132,  624, 113, 114}, // 108
    {"mjolnir_03",   1252,  624, 113, 114}, // 109
    {"mjolnir_04",   1364,  624, 113, 114}, // 110
    {"mjolnir_05",   1484,  624, 113, 114}, // 111
    {"mjolnir_12",   1484,  504, 113, 114}, // 112
    {"aldebaran",    1484,  392, 113, 109}, // 113
    {"alde_gld",     1381,  404,  96,  97}, // 114
    {"yuno_fild01",  1484,  269, 113, 120}, // 115
    {"yuno_fild02",  1484,  149, 113, 120}, // 116
    {"yuno_fild03",  1364,  165, 113, 105}, // 117
    {"yuno_fild04",  1252,  181, 113,  97}, // 118
    {"yuno",         1276,   69, 113, 105}, // 119
};

// The value text is copied unchanged into the pick point's text, so its spacing and order are
// exactly what the main window receives.
const StorageRow kStorage[] = {
    {"prt_fild05 290 224",   1432, 1017}, // 1
    {"moc_ruins 61 156",     1000, 1441}, // 2
    {"yuno 277 221",         1336,  105}, // 3
    {"yuno 327 108",         1360,  145}, // 4
    {"yuno 152 187",         1304,  121}, // 5
    {"umbala 128 133",        513, 1209}, // 6
    {"prontera 146 86",      1528, 1049}, // 7
    {"prontera 282 200",     1568, 1025}, // 8
    {"prontera 29 207",      1496, 1025}, // 9
    {"prontera 151 29",      1528, 1073}, // 10
    {"prontera 152 326",     1536,  985}, // 11
    {"payon 181 104",        1840, 1393}, // 12
    {"payon 175 226",        1840, 1353}, // 13
    {"payon 55 123",         1816, 1385}, // 14
    {"niflheim 202 180",      409,  945}, // 15
    {"morocc 28 167",        1056, 1537}, // 16
    {"morocc 292 211",       1136, 1513}, // 17
    {"morocc 162 271",       1096, 1497}, // 18
    {"morocc 156 97",        1096, 1569}, // 19
    {"moc_fild15 264 260",   1368, 1601}, // 20
    {"moc_fild04 230 329",   1480, 1337}, // 21
    {"mjolnir_02 83 361",    1152,  633}, // 22
    {"louyang 210 104",      2576,  417}, // 23
    {"izlude 134 87",        1632, 1137}, // 24
    {"izlu2dun 106 58",      1864, 1081}, // 25
    {"gonryun 159 122",      2560, 1097}, // 26
    {"gef_fild10 73 340",    1024, 1113}, // 27
    {"geffen 120 62",        1056,  937}, // 28
    {"comodo 200 148",        368, 1625}, // 29
    {"cmd_fild07 135 134",    872, 1793}, // 30
    {"ayothaya 212 169",     2088,  409}, // 31
    {"amatsu 102 149",       2288,  849}, // 32
    {"aldebaran 143 119",    1536,  457}, // 33
    {"alberta 113 60",       2048, 1713}, // 34
    {"alberta 28 229",       2000, 1641}, // 35
    {"alb2trea 59 69",       2144, 1593}, // 36
    {"geffen 37 116",        1016,  905}, // 37
    {"geffen 116 202",       1056,  865}, // 38
    {"geffen 203 123",       1096,  905}, // 39
};

// Column order decides the dungeon numbering and each button's column index, so moving a column
// renumbers every button in the columns after it. The six-level column fills all its slots; the
// others leave trailing slots empty.
const DungeonColumnRow kDungeonColumns[] = {
    // Button40..Button44
    {1842, 1212, {{"D1", "pay_dun00"},
              {"D2", "pay_dun01"},
              {"D3", "pay_dun02"},
              {"D4", "pay_dun03"},
              {"D5", "pay_dun04"}}},
    // Button45..Button48
    {1370, 988, {{"D1", "prt_sewb1"},
              {"D2", "prt_sewb2"},
              {"D3", "prt_sewb3"},
              {"D4", "prt_sewb4"}}},
    // Button49..Button50
    {1018, 1108, {{"D1", "orcsdun01"},
              {"D1", "orcsdun02"}}},
    // Button51..Button53
    {1138, 636, {{"D1", "mjo_dun01"},
              {"D2", "mjo_dun02"},
              {"D3", "mjo_dun03"}}},
    // Button54..Button55
    {1418, 1340, {{"D1", "anthell01"},
              {"D2", "anthell02"}}},
    // Button56..Button58
    {2514, 1044, {{"D1", "gon_dun01"},
              {"D2", "gon_dun02"},
              {"D3", "gon_dun03"}}},
    // Button59..Button61
    {2258, 788, {{"D1", "ama_dun01"},
              {"D2", "ama_dun02"},
              {"D3", "ama_dun03"}}},
    // Button62..Button65
    {1490, 396, {{"D1", "c_tower1"},
              {"D2", "c_tower2"},
              {"D3", "c_tower3"},
              {"D4", "c_tower4"}}},
    // Button66..Button71
    {978, 1396, {{"D1", "moc_pryd01"},
              {"D2", "moc_pryd02"},
              {"D3", "moc_pryd03"},
              {"D4", "moc_pryd04"},
              {"D5", "moc_pryd05"},
              {"D6", "moc_pryd06"}}},
    // Button72..Button76
    {962, 1500, {{"D1", "in_sphinx1"},
              {"D2", "in_sphinx2"},
              {"D3", "in_sphinx3"},
              {"D4", "in_sphinx4"},
              {"D5", "in_sphinx5"}}},
    // Button77..Button79
    {2346, 1732, {{"D1", "tur_dun02"},
              {"D2", "tur_dun03"},
              {"D3", "tur_dun04"}}},
    // Button80..Button84
    {1826, 1028, {{"D1", "iz_dun00"},
              {"D2", "iz_dun01"},
              {"D3", "iz_dun02"},
              {"D4", "iz_dun03"},
              {"D5", "iz_dun04"}}},
    // Button85..Button87
    {2514, 348, {{"D1", "lou_dun01"},
              {"D2", "lou_dun02"},
              {"D3", "lou_dun03"}}},
    // Button88..Button89
    {2042, 356, {{"D1", "ayo_dun01"},
              {"D2", "ayo_dun02"}}},
    // Button90..Button91
    {474, 1148, {{"D1", "um_dun01"},
              {"D2", "um_dun02"}}},
    // Button92..Button93
    {290, 540, {{"D1", "xmas_dun01"},
              {"D2", "xmas_dun02"}}},
    // Button94..Button97
    {1010, 868, {{"D1", "gef_dun00"},
              {"D2", "gef_dun01"},
              {"D3", "gef_dun02"},
              {"D4", "gef_dun03"}}},
    // Button98..Button99
    {1370, 180, {{"D1", "mag_dun01"},
              {"D2", "mag_dun02"}}},
    // Button100..Button101
    {2130, 1548, {{"D1", "treasure01"},
              {"D2", "treasure02"}}},
};
// clang-format on

QString latin(const char* text) {
    // Each byte becomes one character; the table texts are plain ASCII, so they come through
    // unchanged.
    return QString::fromLatin1(text);
}

} // namespace

const std::vector<maptables::PickPoint>& maptables::regions() {
    // A function-local static is initialised once even when several threads call at the same time.
    // Every later call returns the same vector without rebuilding it.
    static const std::vector<PickPoint> points = [] {
        std::vector<PickPoint> list;
        // Counting from 1, the row at index n - 1 becomes Image<n>. The first row gives Image1
        // with rect (288, 535, 81, 105).
        int number = 0;
        for (const RegionRow& row : kRegions) {
            ++number;
            // Region points have an empty caption and keep the default column of -1.
            list.push_back({PickKind::Region, number, QStringLiteral("Image%1").arg(number),
                            QString(), latin(row.mapName), QRect(row.x, row.y, row.w, row.h)});
        }
        return list;
    }();
    return points;
}

const std::vector<maptables::PickPoint>& maptables::storageButtons() {
    static const std::vector<PickPoint> points = [] {
        std::vector<PickPoint> list;
        int number = 0;
        for (const StorageRow& row : kStorage) {
            ++number;
            // The first row gives Button1 with caption K and rect (1432, 1017, 17, 17); its value
            // text goes into text unchanged.
            list.push_back({PickKind::Storage, number, QStringLiteral("Button%1").arg(number),
                            QStringLiteral("K"), latin(row.value),
                            QRect(row.x, row.y, kButtonSide, kButtonSide)});
        }
        return list;
    }();
    return points;
}

const std::vector<maptables::PickPoint>& maptables::dungeonButtons() {
    static const std::vector<PickPoint> points = [] {
        std::vector<PickPoint> list;
        // Starting at the storage count, 39, makes the first dungeon button Button40. Storage and
        // dungeon buttons thus share one Button numbering with no gap and no overlap. Adding a
        // storage row shifts every dungeon number by one.
        int number = int(std::size(kStorage));
        // Index into kDungeonColumns, advanced once per column whether or not the column has any
        // levels.
        int column = 0;
        for (const DungeonColumnRow& row : kDungeonColumns) {
            // y restarts at each column's own top. For the first column it runs 1212, 1228, 1244,
            // 1260 and 1276 for D1..D5, and the sixth slot is empty.
            int y = row.y;
            for (const DungeonLevel& level : row.levels) {
                // The first empty slot ends the column, and later slots are not looked at. A
                // column that fills all six slots ends with the array instead.
                if (!level.caption)
                    break;
                ++number;
                list.push_back({PickKind::Dungeon, number, QStringLiteral("Button%1").arg(number),
                                latin(level.caption), latin(level.mapName),
                                QRect(row.x, y, kButtonSide, kButtonSide), column});
                // kDungeonStep is one less than kButtonSide, so each button overlaps the one above
                // it by one pixel row.
                y += kDungeonStep;
            }
            // Advanced after the inner loop, so every button of one column carries the same index.
            ++column;
        }
        return list;
    }();
    return points;
}

bool maptables::writesLockMap(PickKind kind) {
    // Any kind other than Storage counts as a lock map pick, so a kind added to the enum would
    // fall on the lock map side.
    return kind != PickKind::Storage;
}
