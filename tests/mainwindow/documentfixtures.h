#pragma once

// Documents shared by the document command tests: a skill area and the two
// trade areas as a file holds them, and a whole document built from them that
// loads and saves cleanly.

#include <QString>
#include <QStringList>

namespace guitest {

inline const QString kSkillAnchor = QStringLiteral("######## Block options ########");
inline const QString kTradeAnchor = QStringLiteral("######## Autostorage/autosell ########");
inline const QStringList kBuyBlock{"buyAuto X {",
                                   "\tnpc prontera 73 134",
                                   "\tstandpoint ",
                                   "\tdistance 5",
                                   "\tminAmount 2",
                                   "\tmaxAmount 3",
                                   "}"};
inline const QStringList kGetBlock{"getAuto Y {", "\tminAmount 2", "\tmaxAmount 3", "\tpassive",
                                   "}"};

// A skill area with a smart-heal line between two blocks.
inline QStringList skillArea() {
    return {kSkillAnchor,
            "# Блоки умений",
            "",
            "##### A #####",
            "attackSkillSlot A {",
            "\tlvl 10",
            "}",
            "",
            "useSelf_skill_smartHeal 1",
            "",
            "##### B #####",
            "useSelf_skill B {",
            "\tsp > 5",
            "}",
            "autoSwitch_default_rightHand Sword"};
}

inline const QStringList kBetweenTradeAreas{"sellAuto_npc prontera 134 221",
                                            "storageAuto 1",
                                            "storageAuto_npc prontera 146 86",
                                            "storageAuto_npc_type 1",
                                            "storageAuto_keepOpen 0",
                                            "# склад",
                                            "",
                                            "itemsMaxWeight 89",
                                            "dealAuto 1",
                                            "relogAfterStorage 1"};

inline QStringList tradeAreas() {
    return QStringList{kTradeAnchor, "", "##### X #####"} + kBuyBlock + QStringList{"sellAuto 1"} +
           kBetweenTradeAreas + QStringList{"##### Y #####"} + kGetBlock +
           QStringList{"", "######## Follow ########"};
}

// A document that loads and saves cleanly, with settings and all three areas.
inline QStringList goodDocument() {
    return QStringList{"master Chaos",   "server 1",    "username bob", "attackAuto 1",
                       "lockMap geffen", "partyAuto 2", "follow 0"} +
           skillArea() + tradeAreas();
}

} // namespace guitest
