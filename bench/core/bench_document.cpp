// Measures what a user waits for when a large configuration is opened and saved
// again: the whole document pipeline (load, conversion, the 27 setting reads,
// the three block areas copied out, the writes, the areas stored back, the
// conversion and the save) against a baseline that only reads, validates,
// splits, joins and writes the same bytes. The ratio tells how much the
// document layer adds on top of the unavoidable text handling; the scaling
// figure tells whether that cost grows linearly with the file.
//
// Usage: bench_document [lines] [repetitions]   (defaults: 100000 and 15; the
// best of 15 stays steady even while other work shares the machine)

#include "document/blocksections.h"
#include "document/configlines.h"
#include "document/configvalues.h"
#include "document/lumseterror.h"
#include "document/settingsmap.h"
#include "document/textcodec.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <array>
#include <cstdio>
#include <limits>
#include <optional>
#include <random>
#include <vector>

namespace {

// ---------------------------------------------------------------------------
// Configuration generator
//
// The file follows the bot's usual order (the sample configuration in
// sample/control/config.txt): sections with their headings, each key's own
// line ahead of every longer setting that begins with it, and the three block
// areas where the stores expect them. The bulk is made of settings the window
// does not show, comment lines and blocks, as a configuration that grew over
// years of use looks. A fixed seed keeps every run on the same text.
// ---------------------------------------------------------------------------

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

const char* const kNpcs[] = {
    "prontera 73 134", "payon 159 96", "geffen 43 85", "morocc 156 97",
    "alberta 117 37", "izlude 105 92", "aldebaran 165 107",
};

const char* const kMaps[] = {
    "prontera", "payon", "pay_fild03", "pay_fild08", "geffen", "gef_fild10", "morocc",
    "moc_fild02", "izlude", "alberta", "aldebaran", "mjolnir_05", "orcsdun01",
};

const char* const kMonsters[] = {
    "Poring", "Drops", "Poporing", "Lunatic", "Fabre", "Pupa", "Willow", "Rocker",
    "Orc Warrior", "Orc Zombie", "Spore", "Wolf", "Smokie", "Yoyo", "Skeleton",
};

const char* const kWords[] = {
    "minLevel", "maxLevel", "onHit", "delay", "timeout", "distance", "count", "retry",
    "enabled", "whenIdle", "inTown", "limit", "notify", "list", "ratio", "interval",
    "maxTries", "onDeath", "threshold", "random",
};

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

const char* const kChatReplies[] = {
    "привет, я занят, напиши позже", "не сейчас, охочусь на полях у Пайона", "brb",
    "afk, back in 10 minutes", "спасибо за помощь!", "no trade, sorry",
    "не продаю, ищи на рынке в Пронтере",
};
// clang-format on

QString utf8(const char* text) {
    return QString::fromUtf8(text);
}

// One section of the file: its fixed lines from the bot's usual file, and the
// stems of the further settings it grows. A stem is never one of the 27 keys
// followed by a blank, nor a block start or an area's end line.
struct Section {
    const char* heading;
    const char* description;
    std::vector<const char*> fixed;
    std::vector<const char*> stems;
    const char* blockHead; // the section's own kind of block, or nullptr
};

class ConfigGenerator {
public:
    ConfigGenerator(qsizetype lines, unsigned seed) : m_target(lines), m_rng(seed) {}

    QStringList generate();

    qsizetype areaLines() const { return m_areaLines; }
    int skillBlocks() const { return m_skillBlocks; }
    int buyBlocks() const { return m_buyBlocks; }
    int getBlocks() const { return m_getBlocks; }

private:
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_rng); }
    int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_rng); }
    bool chance(int percent) { return below(100) < percent; }
    template <typename T, std::size_t N> const T& pick(const T (&list)[N]) {
        return list[below(int(N))];
    }

    void add(const QString& line) { m_out.append(line); }
    void add(const char* line) { m_out.append(utf8(line)); }

    QString value();
    QString commentLine();
    void otherBlock(const char* head);
    void filler(qsizetype count, const Section& section);
    void section(const Section& s, qsizetype fillerLines);

    void skillArea(qsizetype budget);
    void buyArea(qsizetype budget);
    void storageArea(qsizetype budget);

    qsizetype m_target;
    std::mt19937 m_rng;
    QStringList m_out;
    qsizetype m_areaLines = 0;
    int m_skillBlocks = 0;
    int m_buyBlocks = 0;
    int m_getBlocks = 0;
    int m_serial = 0;
};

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

QString ConfigGenerator::commentLine() {
    const auto phrase = [this] {
        return utf8(chance(60) ? pick(kRussianComments) : pick(kEnglishComments));
    };
    QString line = QStringLiteral("# ") + phrase();
    if (chance(60))
        line += QStringLiteral(". ") + phrase();
    return line;
}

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
    const qsizetype end = m_out.size() + count;
    while (m_out.size() < end) {
        const qsizetype left = end - m_out.size();
        const int roll = below(100);
        if (roll < 27) {
            add(commentLine());
        } else if (roll < 32) {
            add(QString());
        } else if (roll < 36 && s.blockHead && left >= 7) {
            otherBlock(s.blockHead);
        } else {
            QString key =
                utf8(s.stems[std::size_t(below(int(s.stems.size())))]) + utf8(pick(kWords));
            if (chance(50))
                key += QString::number(++m_serial);
            add(key + QLatin1Char(' ') + value());
        }
    }
}

void ConfigGenerator::section(const Section& s, qsizetype fillerLines) {
    add(s.heading);
    add(s.description);
    for (const char* line : s.fixed)
        add(line);
    filler(fillerLines, s);
    add(QString());
}

void ConfigGenerator::skillArea(qsizetype budget) {
    const qsizetype start = m_out.size();
    add(blocks::kSkillAnchor.toString());
    add("# Блоки умений");
    add(QString());
    bool smartHeal = false;
    while (m_out.size() - start < budget) {
        const Skill& skill = pick(kSkills);
        const int roll = below(100);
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
    m_areaLines += m_out.size() - start;
    add("autoSwitch_default_rightHand Sword");
    add("autoSwitch_default_leftHand Guard");
    add("autoSwitch_default_arrow ");
    add(QString());
}

void ConfigGenerator::buyArea(qsizetype budget) {
    const qsizetype start = m_out.size();
    add(blocks::kBuyAnchor.toString());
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
    skillArea(skillBudget);
    section(equipment, perSection);
    buyArea(buyBudget);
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
    filler(std::max<qsizetype>(0, m_target - m_out.size()), logging);
    return m_out;
}

// ---------------------------------------------------------------------------
// Timed runs
// ---------------------------------------------------------------------------

enum PipelineStage {
    PRead,
    PDecode,
    PConvertFrom,
    PReadSettings,
    PLoadBlocks,
    PWriteSettings,
    PStoreBlocks,
    PConvertTo,
    PEncode,
    PWrite,
    PStageCount
};

const char* const kPipelineStageNames[PStageCount] = {
    "readFileBytes",           "decode (UTF-8 check, split)", "ConvertConfigEncoding from",
    "readSettings (27 reads)", "LoadSkill/TradeBlocks",       "writeSettings (27 writes)",
    "StoreSkill/TradeBlocks",  "ConvertConfigEncoding to",    "encode",
    "writeFileAtomically",
};

enum BaselineStage { BRead, BDecode, BSplit, BJoin, BEncode, BWrite, BStageCount };

const char* const kBaselineStageNames[BStageCount] = {
    "readFileBytes", "validate + fromUtf8", "splitLines", "text (join CR LF)",
    "toUtf8",        "writeFileAtomically",
};

template <int N> struct Timing {
    std::array<qint64, N> stage{};
    qint64 total = 0;
};

class Lap {
public:
    Lap() { m_timer.start(); }
    qint64 next() {
        const qint64 now = m_timer.nsecsElapsed();
        const qint64 spent = now - m_last;
        m_last = now;
        return spent;
    }
    qint64 total() const { return m_timer.nsecsElapsed(); }

private:
    QElapsedTimer m_timer;
    qint64 m_last = 0;
};

// The load and save of the editor, step by step. Returns the document as it
// stands right before the write, which is what the file must hold afterwards.
ConfigLines runPipeline(const QString& input, const QString& output, Timing<PStageCount>& timing) {
    Lap lap;
    const QByteArray bytes = ConfigLines::readFileBytes(input);
    timing.stage[PRead] = lap.next();
    ConfigLines doc = ConfigLines::decode(bytes, input);
    timing.stage[PDecode] = lap.next();
    ConvertConfigEncoding(doc, QStringLiteral("from"));
    timing.stage[PConvertFrom] = lap.next();
    const std::vector<std::optional<SettingState>> read = readSettings(doc);
    timing.stage[PReadSettings] = lap.next();
    const QString skillsMemo = LoadSkillBlocks(doc);
    const TradeMemos tradeMemos = LoadTradeBlocks(doc);
    timing.stage[PLoadBlocks] = lap.next();
    // The window hands back the states it was given; a control left as it
    // was shows its default state.
    std::vector<SettingState> states;
    states.reserve(read.size());
    for (const std::optional<SettingState>& state : read)
        states.push_back(state.value_or(SettingState{}));
    writeSettings(doc, states);
    timing.stage[PWriteSettings] = lap.next();
    StoreSkillBlocks(doc, skillsMemo);
    StoreTradeBlocks(doc, tradeMemos.buy, tradeMemos.store);
    timing.stage[PStoreBlocks] = lap.next();
    ConvertConfigEncoding(doc, QStringLiteral("to"));
    timing.stage[PConvertTo] = lap.next();
    const QByteArray out = doc.encode();
    timing.stage[PEncode] = lap.next();
    ConfigLines::writeFileAtomically(output, out);
    timing.stage[PWrite] = lap.next();
    timing.total = lap.total();
    return doc;
}

// The least any load and save of the same text must do.
ConfigLines runBaseline(const QString& input, const QString& output, Timing<BStageCount>& timing) {
    Lap lap;
    const QByteArray bytes = ConfigLines::readFileBytes(input);
    timing.stage[BRead] = lap.next();
    // Each intermediate text is released as soon as it has been used, as the
    // document's own load and save do, so both hold the same amount of memory.
    ConfigLines doc;
    {
        if (textcodec::firstInvalidUtf8(bytes.constData(), bytes.size()) >= 0)
            throw LumsetError(QStringLiteral("generated file is not valid UTF-8"));
        const QString text = QString::fromUtf8(bytes);
        timing.stage[BDecode] = lap.next();
        doc = ConfigLines(ConfigLines::splitLines(text));
    }
    timing.stage[BSplit] = lap.next();
    QByteArray out;
    {
        const QString joined = doc.text();
        timing.stage[BJoin] = lap.next();
        out = joined.toUtf8();
    }
    timing.stage[BEncode] = lap.next();
    ConfigLines::writeFileAtomically(output, out);
    timing.stage[BWrite] = lap.next();
    timing.total = lap.total();
    return doc;
}

// Per stage and in total, the fastest of the repetitions: the figure least
// disturbed by the rest of the machine.
template <int N> Timing<N> bestOf(const std::vector<Timing<N>>& runs) {
    Timing<N> best;
    best.stage.fill(std::numeric_limits<qint64>::max());
    best.total = std::numeric_limits<qint64>::max();
    for (const Timing<N>& run : runs) {
        for (int i = 0; i < N; ++i)
            best.stage[i] = std::min(best.stage[i], run.stage[i]);
        best.total = std::min(best.total, run.total);
    }
    return best;
}

double ms(qint64 ns) {
    return double(ns) / 1e6;
}

template <int N>
void printTable(const char* title, const Timing<N>& best, const char* const (&names)[N]) {
    qint64 sum = 0;
    for (const qint64 ns : best.stage)
        sum += ns;
    std::printf("%s\n", title);
    std::printf("  %-30s %10s %7s\n", "stage", "best ms", "share");
    for (int i = 0; i < N; ++i) {
        std::printf("  %-30s %10.3f %6.1f%%\n", names[i], ms(best.stage[i]),
                    sum > 0 ? 100.0 * double(best.stage[i]) / double(sum) : 0.0);
    }
    // The bests of the stages come from different runs; their sum is what a
    // run undisturbed throughout would take, and next to the best whole run it
    // shows how much the machine interfered.
    std::printf("  %-30s %10.3f\n", "sum of the stage bests", ms(sum));
    std::printf("  %-30s %10.3f\n", "total (best run)", ms(best.total));
}

struct Generated {
    QString path;
    qsizetype lines = 0;
    qsizetype bytes = 0;
};

Generated writeConfig(const QString& path, qsizetype lines, ConfigGenerator& generator) {
    const QStringList text = generator.generate();
    // Every line ends in CR LF, as the bot's own files do.
    const QByteArray bytes = ConfigLines(text).text().toUtf8();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw LumsetError(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
    file.close();
    if (text.size() != lines)
        std::printf("note: generated %lld lines instead of %lld\n", (long long)text.size(),
                    (long long)lines);
    return {path, text.size(), bytes.size()};
}

struct Measured {
    Timing<PStageCount> pipeline;
    Timing<BStageCount> baseline;
    ConfigLines document; // the pipeline's document of its last run
};

// Pipeline and baseline runs alternate, and which of the two goes first
// alternates as well: what one run leaves in the allocator (freed blocks that
// the next run reuses, or a heap that has to grow again, page by page) then
// favours neither side.
Measured measure(const QString& input, const QString& output, int repetitions) {
    std::vector<Timing<PStageCount>> pipelineRuns(static_cast<std::size_t>(repetitions));
    std::vector<Timing<BStageCount>> baselineRuns(static_cast<std::size_t>(repetitions));
    Measured result;
    for (int i = 0; i < repetitions; ++i) {
        const auto pipelineRun = [&] {
            result.document = runPipeline(input, output, pipelineRuns[std::size_t(i)]);
        };
        const auto baselineRun = [&] {
            runBaseline(input, output + QStringLiteral(".baseline"), baselineRuns[std::size_t(i)]);
        };
        if (i % 2 == 0) {
            pipelineRun();
            baselineRun();
        } else {
            baselineRun();
            pipelineRun();
        }
    }
    result.pipeline = bestOf(pipelineRuns);
    result.baseline = bestOf(baselineRuns);
    return result;
}

int run(qsizetype lines, int repetitions) {
    QTemporaryDir dir;
    if (!dir.isValid())
        throw LumsetError(QStringLiteral("cannot create a temporary folder"));

    ConfigGenerator bigGenerator(lines, 20240611u);
    const Generated big =
        writeConfig(dir.filePath(QStringLiteral("config-large.txt")), lines, bigGenerator);
    const qsizetype smallLines = lines / 10;
    ConfigGenerator littleGenerator(smallLines, 20240611u);
    const Generated little =
        writeConfig(dir.filePath(QStringLiteral("config-small.txt")), smallLines, littleGenerator);

    std::printf("configuration: %lld lines, %.2f MB UTF-8 with CR LF\n", (long long)big.lines,
                double(big.bytes) / 1e6);
    std::printf("block areas: %lld lines (%.1f%%): %d skill blocks, %d buy blocks, %d get "
                "requests\n",
                (long long)bigGenerator.areaLines(),
                100.0 * double(bigGenerator.areaLines()) / double(big.lines),
                bigGenerator.skillBlocks(), bigGenerator.buyBlocks(), bigGenerator.getBlocks());

    // Every mapped key must be present and read as a value, so that the run
    // exercises all 27 reads and writes rather than early exits.
    {
        ConfigLines probe = ConfigLines::decode(ConfigLines::readFileBytes(big.path), big.path);
        int missing = 0;
        for (const SettingMapping& row : kSettingMappings) {
            if (findConfigLine(probe, QString::fromLatin1(row.key)) < 0)
                ++missing;
        }
        const auto read = readSettings(probe);
        const auto empty = std::count(read.begin(), read.end(), std::nullopt);
        std::printf("mapped keys: %d of %d present, %lld without a state\n",
                    kSettingCount - missing, kSettingCount, (long long)empty);
    }
    std::printf("repetitions: %d (best of)\n\n", repetitions);

    const QString saved = dir.filePath(QStringLiteral("saved-large.txt"));
    const Measured bigRuns = measure(big.path, saved, repetitions);
    const Timing<PStageCount>& pipeline = bigRuns.pipeline;
    const Timing<BStageCount>& baseline = bigRuns.baseline;
    const ConfigLines& pipelineDoc = bigRuns.document;

    // The small file's runs are short, so more of them are needed for a
    // steady best. The baseline runs between them keep the allocator in the
    // same kind of state as for the large file.
    const qint64 smallBest =
        measure(little.path, dir.filePath(QStringLiteral("saved-small.txt")), repetitions * 3)
            .pipeline.total;

    char title[128];
    std::snprintf(title, sizeof title, "pipeline at %lld lines:", (long long)big.lines);
    printTable(title, pipeline, kPipelineStageNames);
    std::printf("\n");
    std::snprintf(title, sizeof title, "baseline at %lld lines:", (long long)big.lines);
    printTable(title, baseline, kBaselineStageNames);
    std::printf("\npipeline at %lld lines: %.3f ms (best of %d)\n\n", (long long)little.lines,
                ms(smallBest), repetitions * 3);

    // Not timed: what was saved must load back into the very document the
    // pipeline wrote.
    const ConfigLines reloaded = ConfigLines::decode(ConfigLines::readFileBytes(saved), saved);
    if (!(reloaded == pipelineDoc)) {
        std::printf("round trip: FAILED (saved %lld lines, document %lld lines)\n",
                    (long long)reloaded.count(), (long long)pipelineDoc.count());
        return 1;
    }
    std::printf("round trip: ok\n");

    std::printf("ratio pipeline/baseline at %lld lines: %.2f (target <= 2.00)\n",
                (long long)big.lines, double(pipeline.total) / double(baseline.total));
    std::printf("scaling %lld/%lld lines: %.2f (target <= 12.00)\n", (long long)big.lines,
                (long long)little.lines, double(pipeline.total) / double(smallBest));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
#ifdef __GLIBC__
    // Freed memory stays with the process, so a run reuses pages an earlier
    // run touched instead of mapping and faulting in fresh ones. Page faults
    // are slow and erratic on virtual machines and would swamp the work being
    // compared; with this, both sides are measured on the same warm heap.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
#endif
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    qsizetype lines = 100000;
    int repetitions = 15;
    bool ok = true;
    if (args.size() > 1)
        lines = args.at(1).toLongLong(&ok);
    if (ok && args.size() > 2)
        repetitions = args.at(2).toInt(&ok);
    if (!ok || lines < 10000 || repetitions < 1) {
        std::fprintf(stderr, "usage: bench_document [lines >= 10000] [repetitions >= 1]\n");
        return 2;
    }
    try {
        return run(lines, repetitions);
    } catch (const LumsetError& error) {
        std::fprintf(stderr, "bench_document: %s\n", qPrintable(error.message()));
        return 1;
    }
}
