/*
 * Builds a large, made-up bot configuration as a list of lines, the same list for the same seed
 * and line count. generate() writes a short preamble and then twelve sections in a fixed order,
 * with the skill, buy and storage block areas placed between them. Each section writes its
 * heading, description and fixed lines, then filler made of comments, empty lines, its own blocks
 * and settings built from its stems. Every random choice draws from the one m_rng through below,
 * between, chance and pick, so changing the order or number of calls changes the text a seed
 * gives. The area writers add to the line and block counters that the accessors report after
 * generate().
 */
#include "configgenerator.h"

#include "document/blocksections.h"

#include <algorithm>

namespace {

// The prefix keeps its blank so that prefix plus name reads, for example, "attackSkillSlot Bash",
// and skillArea only has to append " {".
struct Skill {
    const char* prefix; // with its trailing blank
    const char* name;
    const char* russian;
};

// clang-format off
const Skill kSkills[] = {
    {"attackSkillSlot ", "Bash",             "Удар мечом"},
    {"attackSkillSlot ", "Magnum Break",     "Взрыв магмы"},
    {"attackSkillSlot ", "Fire Bolt",        "Огненная стрела"},
    {"attackSkillSlot ", "Cold Bolt",        "Ледяная стрела"},
    {"attackSkillSlot ", "Lightning Bolt",   "Молния"},
    {"attackSkillSlot ", "Double Strafe",    "Двойной выстрел"},
    {"attackSkillSlot ", "Arrow Shower",     "Град стрел"},
    {"attackSkillSlot ", "Holy Light",       "Святой свет"},
    {"attackComboSlot ", "Triple Attack",    "Тройной удар"},
    {"attackComboSlot ", "Chain Combo",      "Цепная атака"},
    {"attackComboSlot ", "Combo Finish",     "Завершающий удар"},
    {"useSelf_skill ",   "Endure",           "Стойкость"},
    {"useSelf_skill ",   "Heal",             "Лечение"},
    {"useSelf_skill ",   "Two-Hand Quicken", "Быстрый взмах"},
    {"useSelf_skill ",   "Energy Coat",      "Энергетический покров"},
    {"useSelf_skill ",   "Auto Guard",       "Автоблок"},
    {"partySkill ",      "Blessing",         "Благословение"},
    {"partySkill ",      "Increase AGI",     "Ускорение"},
    {"partySkill ",      "Kyrie Eleison",    "Кирие элейсон"},
    {"partySkill ",      "Magnificat",       "Магнификат"},
};

// Tab-indented body lines of a skill block; skillArea shuffles a copy and takes the first 3 to 8
// of these 25, so no block repeats an attribute.
const char* const kSkillAttributes[] = {
    "\tlvl 10", "\tlvl 5", "\tsp > 15", "\tsp > 30", "\thp < 50", "\thp > 70",
    "\tdist 1.5", "\tdist 9", "\tmaxUses 3", "\tmaxUses 1", "\tmonsters Orc Warrior, Orc Zombie",
    "\taggressives > 2", "\ttimeout 10", "\tnotInTown 1", "\tinLockOnly 1",
    "\twhenStatusInactive Endure", "\tnotWhileSitting 1", "\ttarget_timeout 240",
    "\tafterSkill Triple Attack", "\twaitBefore 0.2", "\tisSelfSkill 0",
    "\ttarget_whenStatusInactive Increase AGI", "\ttarget_isJob Swordman",
    "\tstopWhenHit 0", "\tnotMonsters Poring, Drops, Poporing",
};

struct Item {
    const char* name;
    const char* russian;
};

// Shared by the buy and storage areas; the English name goes into the block's open line, and the
// heading uses either name.
const Item kItems[] = {
    {"Red Potion", "Красное зелье"},        {"Orange Potion", "Оранжевое зелье"},
    {"Yellow Potion", "Жёлтое зелье"},      {"White Potion", "Белое зелье"},
    {"Blue Potion", "Синее зелье"},         {"Green Potion", "Зелёное зелье"},
    {"Butterfly Wing", "Крылья бабочки"},   {"Fly Wing", "Крылья мухи"},
    {"Arrow", "Стрела"},                    {"Silver Arrow", "Серебряная стрела"},
    {"Fire Arrow", "Огненная стрела"},      {"Awakening Potion", "Зелье пробуждения"},
    {"Concentration Potion", "Зелье концентрации"}, {"Meat", "Мясо"},
    {"Apple", "Яблоко"},                    {"Banana", "Банан"},
};

// Each entry is a whole npc value, a map followed by two coordinates, written after "\tnpc ".
const char* const kNpcs[] = {
    "prontera 73 134", "payon 159 96", "geffen 43 85", "morocc 156 97",
    "alberta 117 37", "izlude 105 92", "aldebaran 165 107",
};

// Used on its own as a value, as the map part of a coordinate value, and after an otherBlock head.
const char* const kMaps[] = {
    "prontera", "payon", "pay_fild03", "pay_fild08", "geffen", "gef_fild10", "morocc",
    "moc_fild02", "izlude", "alberta", "aldebaran", "mjolnir_05", "orcsdun01",
};

// value() joins 4 to 10 picks with ", ", so a list may name the same monster twice.
const char* const kMonsters[] = {
    "Poring", "Drops", "Poporing", "Lunatic", "Fabre", "Pupa", "Willow", "Rocker",
    "Orc Warrior", "Orc Zombie", "Spore", "Wolf", "Smokie", "Yoyo", "Skeleton",
};

// Appended to a section stem to make a filler key, and used as the key of each line inside
// otherBlock.
const char* const kWords[] = {
    "minLevel", "maxLevel", "onHit", "delay", "timeout", "distance", "count", "retry",
    "enabled", "whenIdle", "inTown", "limit", "notify", "list", "ratio", "interval",
    "maxTries", "onDeath", "threshold", "random",
};

// Picked 60 percent of the time by commentLine, so most comment phrases are Cyrillic.
const char* const kRussianComments[] = {
    "Эти параметры подобраны для охоты на полях возле Пайона",
    "Не менять без проверки: бот может застрять у стены",
    "Значения ниже взяты из старой версии конфигурации",
    "Настройки для персонажа второго класса, проверено на сервере Хаос",
    "Если бот часто умирает, уменьши порог здоровья",
    "Список монстров через запятую, регистр букв важен",
    "Временно отключено до следующего обновления сервера",
    "Задержка в секундах между попытками",
    "Координаты указаны для карты без учёта телепортов",
};

const char* const kEnglishComments[] = {
    "tuned for the fields around the southern town",
    "do not change without testing: the bot may get stuck at a wall",
    "values copied from the previous configuration",
    "disabled until the next server update",
    "delay in seconds between two attempts",
    "monster names are separated by commas and are case sensitive",
};

// value() returns one of these as a whole value, so some values hold blanks, commas and Cyrillic
// text.
const char* const kChatReplies[] = {
    "привет, я занят, напиши позже", "не сейчас, охочусь на полях у Пайона", "brb",
    "afk, back in 10 minutes", "спасибо за помощь!", "no trade, sorry",
    "не продаю, ищи на рынке в Пронтере",
};
// clang-format on

QString utf8(const char* text) {
    // The literals in this file are UTF-8, so decoding them as UTF-8 keeps the Cyrillic text
    // intact.
    return QString::fromUtf8(text);
}

} // namespace

// One section of the file: its fixed lines from the bot's usual file, and the
// stems of the further settings it grows. A stem is never one of the 27 keys
// followed by a blank, nor a block start or an area's end line.
struct ConfigGenerator::Section {
    // Null only for the selling section; generate writes that section's fixed lines and filler
    // itself, with no heading or description.
    const char* heading;
    const char* description;
    std::vector<const char*> fixed;
    std::vector<const char*> stems;
    // When set, filler can write whole blocks of this kind, each opened by this word and a map
    // name.
    const char* blockHead; // the section's own kind of block, or nullptr
};

// below(10) picks the kind of value: 0–1 a number from 0 to 5000, 2 a decimal such as "42.7", 3 a
// map with two coordinates, 4–6 a monster list, 7 a chat reply, 8 an empty value, and 9 a map
// name, which is what the default case handles.
QString ConfigGenerator::value() {
    switch (below(10)) {
    case 0:
    case 1:
        return QString::number(between(0, 5000));
    case 2:
        return QString::number(between(0, 99)) + QLatin1Char('.') + QString::number(below(10));
    case 3:
        return QStringLiteral("%1 %2 %3")
            .arg(utf8(pick(kMaps)))
            .arg(between(20, 380))
            .arg(between(20, 380));
    case 4:
    case 5:
    case 6: {
        QStringList names;
        const int n = between(4, 10);
        for (int i = 0; i < n; ++i)
            names.append(utf8(pick(kMonsters)));
        return names.join(QStringLiteral(", "));
    }
    case 7:
        return utf8(pick(kChatReplies));
    case 8:
        return QString(); // the store's form of an empty value: key and one blank
    default:
        return utf8(pick(kMaps));
    }
}

// One phrase always, and a second one joined by ". " 60 percent of the time; each phrase is
// Cyrillic with a 60 percent chance.
QString ConfigGenerator::commentLine() {
    const auto phrase = [this] {
        return utf8(chance(60) ? pick(kRussianComments) : pick(kEnglishComments));
    };
    QString line = QStringLiteral("# ") + phrase();
    if (chance(60))
        line += QStringLiteral(". ") + phrase();
    return line;
}

// Writes 4 to 7 lines: the open line, 2 to 5 body lines and the closing brace. filler depends on
// this limit.
void ConfigGenerator::otherBlock(const char* head) {
    add(QStringLiteral("%1 %2 {").arg(utf8(head), utf8(pick(kMaps))));
    const int body = between(2, 5);
    for (int i = 0; i < body; ++i)
        add(QStringLiteral("\t%1 %2").arg(utf8(pick(kWords)), value()));
    add("}");
}

// Exactly `count` lines of settings the window does not show, comments, empty
// lines and the section's own blocks.
void ConfigGenerator::filler(qsizetype count, const Section& s) {
    // The end is fixed before the loop starts. Every branch adds exactly one line, except
    // otherBlock, which adds at most 7 and is chosen only when at least 7 lines are left. So the
    // loop stops exactly at count and never goes past it.
    const qsizetype end = m_out.size() + count;
    while (m_out.size() < end) {
        const qsizetype left = end - m_out.size();
        const int roll = below(100);
        // Out of 100 rolls, 27 give a comment and 5 an empty line. Rolls 32 to 35 give a block
        // only if the section has a block head and room for it; otherwise they fall through to a
        // setting, just like rolls 36 to 99.
        if (roll < 27) {
            add(commentLine());
        } else if (roll < 32) {
            add(QString());
        } else if (roll < 36 && s.blockHead && left >= 7) {
            otherBlock(s.blockHead);
        } else {
            // A stem plus a word, for example "route_" and "delay" giving "route_delay". The
            // section's stems never start one of the mapped keys, so filler does not create a
            // second line for a mapped key.
            QString key =
                utf8(s.stems[std::size_t(below(int(s.stems.size())))]) + utf8(pick(kWords));
            // m_serial only ever goes up during a generator's life, so no two numbered keys share
            // a number, even across sections.
            if (chance(50))
                key += QString::number(++m_serial);
            add(key + QLatin1Char(' ') + value());
        }
    }
}

// Writes 3 + fixed.size() + fillerLines lines, and the 3 includes the empty line that ends the
// section.
void ConfigGenerator::section(const Section& s, qsizetype fillerLines) {
    add(s.heading);
    add(s.description);
    for (const char* line : s.fixed)
        add(line);
    filler(fillerLines, s);
    add(QString());
}

// The budget counts from the anchor line, including the two header lines. The loop checks it only
// between blocks, so the area can run past the budget by up to one block of 4 to 12 lines.
void ConfigGenerator::skillArea(qsizetype budget) {
    const qsizetype start = m_out.size();
    add(blocks::info(blocks::Kind::Skill).anchor.toString());
    add("# Блоки умений");
    add(QString());
    bool smartHeal = false;
    while (m_out.size() - start < budget) {
        const Skill& skill = pick(kSkills);
        const int roll = below(100);
        // 70 percent of blocks get a Cyrillic heading, 20 percent an English one, and 10 percent
        // none.
        if (roll < 70)
            add(QStringLiteral("##### %1 #####").arg(utf8(skill.russian)));
        else if (roll < 90)
            add(QStringLiteral("##### %1 #####").arg(utf8(skill.name)));
        add(utf8(skill.prefix) + utf8(skill.name) + QStringLiteral(" {"));
        // Attributes in a random order, none twice.
        std::vector<const char*> attributes(std::begin(kSkillAttributes),
                                            std::end(kSkillAttributes));
        std::shuffle(attributes.begin(), attributes.end(), m_rng);
        const int body = between(3, 8);
        for (int i = 0; i < body; ++i)
            add(attributes[std::size_t(i)]);
        add("}");
        add(QString());
        ++m_skillBlocks;
        // The smart-heal switch the store keeps sits among the blocks.
        if (!smartHeal && m_out.size() - start >= budget / 2) {
            add("useSelf_skill_smartHeal 1");
            add(QString());
            smartHeal = true;
        }
    }
    if (!smartHeal) {
        add("useSelf_skill_smartHeal 1");
        add(QString());
    }
    // The area's count ends here, so the three autoSwitch lines and the empty line after them
    // count as ordinary lines.
    m_areaLines += m_out.size() - start;
    add("autoSwitch_default_rightHand Sword");
    add("autoSwitch_default_leftHand Guard");
    add("autoSwitch_default_arrow ");
    add(QString());
}

// Each block is 8 lines, or 9 with a heading. maxAmount is minAmount plus 1 to 40, so it is always
// larger.
void ConfigGenerator::buyArea(qsizetype budget) {
    const qsizetype start = m_out.size();
    add(blocks::info(blocks::Kind::Buy).anchor.toString());
    add(QString());
    while (m_out.size() - start < budget) {
        const Item& item = pick(kItems);
        if (chance(85))
            add(QStringLiteral("##### %1 #####").arg(utf8(chance(75) ? item.russian : item.name)));
        add(QStringLiteral("buyAuto %1 {").arg(utf8(item.name)));
        add(QStringLiteral("\tnpc ") + utf8(pick(kNpcs)));
        add("\tstandpoint ");
        add("\tdistance 5");
        const int min = between(1, 20);
        add(QStringLiteral("\tminAmount %1").arg(min));
        add(QStringLiteral("\tmaxAmount %1").arg(min + between(1, 40)));
        add("}");
        add(QString());
        ++m_buyBlocks;
    }
    m_areaLines += m_out.size() - start;
}

// This area has no anchor line. It opens with the relog setting, and each block is 7 lines, or 8
// with a heading.
void ConfigGenerator::storageArea(qsizetype budget) {
    const qsizetype start = m_out.size();
    add("relogAfterStorage 1");
    while (m_out.size() - start < budget) {
        const Item& item = pick(kItems);
        if (chance(85))
            add(QStringLiteral("##### %1 #####").arg(utf8(chance(75) ? item.russian : item.name)));
        add(QStringLiteral("getAuto %1 {").arg(utf8(item.name)));
        const int min = between(1, 20);
        add(QStringLiteral("\tminAmount %1").arg(min));
        add(QStringLiteral("\tmaxAmount %1").arg(min + between(1, 40)));
        add("\tpassive");
        add("}");
        add(QString());
        ++m_getBlocks;
    }
    m_areaLines += m_out.size() - start;
}

QStringList ConfigGenerator::generate() {
    // clang-format off
    const Section connection{"######## Connection ########", "# Настройки подключения к серверу",
        {"master Vardesh - Chaos", "server 1", "username hunter_mira", "password s3cretPass",
         "char 0", "serverType 0", "sessionID "},
        {"serverPort_", "clientVersion_", "secureLogin_", "reconnect_"}, nullptr};
    const Section attack{"######## Attack ########", "# Настройки атаки",
        {"attackAuto 2", "attackAuto_onlyWhenSafe 1", "attackAuto_inLockOnly 1",
         "attackAuto_notInTown 1", "attackDistance 1.5", "attackDistanceAuto 1",
         "attackMaxDistance 2.5", "attackMaxRouteDistance 100", "attackMinPlayerDistance 2",
         "attackUseWeapon 1", "attackCanSnipe 0", "attackChangeTarget 1", "runFromTarget 0",
         "runFromTarget_dist 6"},
        {"attackMonster_", "attackTimeout_", "attackLevel_", "runFromTarget_"}, "monsterAvoid"};
    const Section route{"######## Map and route ########", "# Карта для охоты и перемещение",
        {"lockMap pay_fild03", "lockMap_x ", "lockMap_y ", "route_randomWalk 1",
         "route_randomWalk_maxRouteTime 75", "route_maxNpcTries 5", "route_teleport 0",
         "route_step 15"},
        {"route_", "lockMap_", "portal_"}, nullptr};
    const Section items{"######## Items ########", "# Подбор предметов",
        {"itemsTakeAuto 2", "itemsGatherAuto 2", "itemsMaxWeight 89",
         "itemsMaxWeight_sellOrStore 48"},
        {"itemsGather_", "itemsMaxWeight_", "pickup_", "itemsImportant_"}, "items_control"};
    const Section party{"######## Party ########", "# Настройки группы",
        {"partyAuto 1", "partyAutoShare 1", "partyAutoCreate 0", "itemsTakeAuto_party 1",
         "attackAuto_party 1"},
        {"partyAutoShare_", "partyFollow_", "partyInvite_"}, nullptr};
    const Section hpsp{"######## HP/SP ########", "# Отдых и телепорт при низком здоровье",
        {"sitAuto_hp_lower 40", "sitAuto_hp_upper 95", "sitAuto_sp_lower 20",
         "sitAuto_sp_upper 90", "sitAuto_idle 1", "teleportAuto_hp 10", "teleportAuto_sp 0",
         "teleportAuto_idle 0", "teleportAuto_minAggressives 4", "teleportAuto_deadly 1"},
        {"sitAuto_", "teleportAuto_", "useSelf_item_"}, "useSelf_item"};
    const Section equipment{"######## Equipment ########", "# Автоматическая экипировка",
        {"equipAuto {", "\ttopHead ", "\tmidHead ", "\tleftHand Guard", "\trightHand Sword",
         "\tmonsters Orc Warrior, Orc Zombie", "\twhileSitting 0", "}"},
        {"equipAuto_", "autoSwitch_monster_", "autoSwitch_weapon_"}, "equipAuto"};
    const Section selling{nullptr, nullptr,
        {"sellAuto 1", "sellAuto_npc prontera 134 221", "sellAuto_distanceFromStoragePosition 5",
         "storageAuto 1", "storageAuto_npc prontera 146 86", "storageAuto_npc_type 1",
         "storageAuto_npc_steps c r1 n", "storageAuto_distanceFromStoragePosition 5",
         "storageAuto_keepOpen 0", "storageAuto_useChatCommand "},
        {"sellAuto_", "storageAuto_", "cartAuto_"}, nullptr};
    const Section follow{"######## Follow ########", "# Следование за игроком",
        {"follow 0", "followTarget Lirana", "followEmotion 1", "followEmotion_distance 4",
         "followFaceDirection 0", "followDistanceMax 6", "followDistanceMin 3",
         "followSitAuto 1"},
        {"followDistance_", "followEmotion_", "followLost_"}, nullptr};
    const Section routes{"######## Routes ########", "# Маршрут между картами",
        {"mapRoute pay_fild03 {", "\tvia payon 162 233", "\tvia pay_fild08 368 18",
         "\tmaxTime 300", "}"},
        {"route_cache_", "mapRoute_"}, "mapRoute"};
    const Section misc{"######## Misc ########", "# Прочие настройки",
        {"adminPassword admin4321", "dealAuto 1", "guildAutoDeny 1", "ignoreAll 0",
         "autoRestart 3600", "autoResponse 0", "avoidGM_near 1", "avoidGM_talk 1",
         "avoidGM_reconnect 1800", "dcOnDeath 0"},
        {"avoidGM_", "dealAuto_", "guildAuto_", "autoResponse_", "chatAuto_"}, "autoTalk"};
    const Section logging{"######## Logging ########", "# Журналы и вывод сообщений",
        {"verbose 1", "debug 0", "logChat 1", "logPrivateChat 1", "logPartyChat 1",
         "logAppendUsername 1"},
        {"log_", "verbose_", "debug_"}, nullptr};
    // clang-format on

    // About a third of the lines sit in the three block areas.
    const qsizetype skillBudget = m_target * 16 / 100;
    const qsizetype buyBudget = m_target * 10 / 100;
    const qsizetype getBudget = m_target * 7 / 100;
    const qsizetype fixedLines = 260; // headings, fixed lines and the area ends, rounded up
    // The max keeps the count at zero when the target is too small for the areas and fixed lines,
    // so sections still get their fixed lines but no filler.
    const qsizetype perSection =
        std::max<qsizetype>(0, (m_target - skillBudget - buyBudget - getBudget - fixedLines) / 12);

    add("# Файл настроек бота Talvik");
    add("# Talvik bot configuration file");
    add("# Формат: ключ, пробел, значение. Строки с # - комментарии.");
    add(QString());
    section(connection, perSection);
    section(attack, perSection);
    section(route, perSection);
    section(items, perSection);
    section(party, perSection);
    section(hpsp, perSection);
    // The skill area sits between the HP/SP and equipment sections, the buy area after equipment,
    // and the storage area after the selling lines, in the order the stores look for them.
    skillArea(skillBudget);
    section(equipment, perSection);
    buyArea(buyBudget);
    // Selling has no heading, and no empty line follows its filler, so the storage area's first
    // line comes straight after it.
    for (const char* line : selling.fixed)
        add(line);
    filler(perSection, selling);
    storageArea(getBudget);
    section(follow, perSection);
    section(routes, perSection);
    section(misc, perSection);
    // The last section takes up whatever is left, so the file has exactly the
    // requested number of lines.
    add(logging.heading);
    add(logging.description);
    for (const char* line : logging.fixed)
        add(line);
    // When earlier parts have already reached or passed m_target, the count is zero and the list
    // keeps its larger size.
    filler(std::max<qsizetype>(0, m_target - m_out.size()), logging);
    return m_out;
}
