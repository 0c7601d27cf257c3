/*
 * Maps each of the bot's 27 settings to a window control and converts values between the
 * document's text and the control's state. Each row of kSettingMappings gives a key, a control, a
 * coding, a rank in the writing order, a caption for messages and a help line. loadSettings reads
 * every key through findConfigLine and decodeSetting, which is built so that a state it gives
 * encodes back to the same text. writeSettingValues checks every value for line breaks first and
 * only then writes, in writeRank order, so the rows' writeRank fields must hold each number from 0
 * to 26 exactly once.
 */
#include "document/settingsmap.h"

#include "document/configvalues.h"
#include "document/lumseterror.h"

#include <algorithm>

// clang-format off
const std::array<SettingMapping, kSettingCount> kSettingMappings = {{
    {"master",                  "CBMasterServ",  Coding::ChoiceByText,          0, "Мастер",
     "мастер-сервер, к которому бот подключается"},
    {"server",                  "CBServName",    Coding::Index,                 1, "Сервер",
     "номер сервера в списке мастер-сервера, на который бот заходит (0 — первый)"},
    {"username",                "Edit3",         Coding::Text,                  2, "Логин",
     "логин аккаунта, с которым бот входит в игру"},
    {"password",                "Edit4",         Coding::Text,                  3, "Пароль",
     "пароль аккаунта"},
    {"char",                    "CBCharNr",      Coding::Index,                 4, "№ чара",
     "номер персонажа на аккаунте, которым играет бот (0 — первый)"},
    {"serverType",              "CBServType",    Coding::Index,                 5, "Тип Сервера",
     "тип сервера: от него зависит, как бот разговаривает с сервером"},
    {"attackAuto",              "RB1_",          Coding::NumberByName,          6, "Атаковать",
     "кого бот атакует сам: 2 — всех монстров, 1 — только напавших на него, 0 — никого"},
    {"attackAuto_onlyWhenSafe", "CheckBox1",     Coding::Switch,                7, "Если никто не наблюдаяет",
     "1 — бот нападает, только когда рядом нет других игроков, кроме членов партии"},
    {"attackDistanceAuto",      "CheckBox10",    Coding::Switch,                8, "Автоподбор дистанции атаки",
     "1 — бот сам подбирает дистанцию атаки по своему оружию"},
    {"runFromTarget",           "CheckBox2",     Coding::Switch,                9, "Убегать от цели",
     "1 — бот отходит от цели, держа дистанцию атаки"},
    {"attackCanSnipe",          "CheckBox9",     Coding::Switch,               10, "Атаковать из укрытия",
     "1 — бот атакует из-за препятствий, через которые цель к нему не подойдёт"},
    {"lockMap",                 "EMap",          Coding::Text,                 11, "Привязка к карте",
     "карта, на которой бот охотится; оказавшись на другой, он возвращается на эту"},
    {"itemsTakeAuto",           "RB2_",          Coding::NumberByName,         12, "Лут с монстра",
     "лут с убитых монстров: 2 — подбирать даже под атакой, "
     "1 — когда атакующих не осталось, 0 — не подбирать"},
    {"partyAuto",               "CheckBox4",     Coding::PartySwitch,          13, "Принимать приглашения в партию",
     "2 — бот принимает приглашения в партию, 0 или 1 — отклоняет"},
    {"itemsTakeAuto_party",     "CheckBox3",     Coding::Switch,               14, "Собирать лут членов партии",
     "1 — бот подбирает и лут монстров, убитых членами партии"},
    {"attackAuto_party",        "Radiobutton",   Coding::NumberToFixedButtons, 15, "Партия: атаковать",
     "атака в партии: 2 — всех монстров, 1 — тех, кого атакуют сопартийцы, 0 — никого"},
    {"follow",                  "CheckBox5",     Coding::Switch,               16, "Следовать за",
     "1 — бот следует за игроком, названным в followTarget"},
    {"followTarget",            "Edit1",         Coding::Text,                 17, "Ник игрока",
     "ник игрока, за которым следует бот"},
    {"followEmotion",           "CheckBox6",     Coding::Switch,               18, "Повторять эмоции игрока",
     "1 — бот повторяет эмоции игрока, за которым следует"},
    {"followFaceDirection",     "CheckBox7",     Coding::Switch,               19, "Смотреть на игрока",
     "1 — бот смотрит туда же, куда игрок, за которым следует"},
    {"followSitAuto",           "CheckBox8",     Coding::Switch,               20, "Стоять/Сидеть как игрок",
     "1 — бот садится и встаёт вместе с игроком, за которым следует"},
    {"adminPassword",           "EAdmin",        Coding::Text,                 21, "Пароль для управления ботом с клиента",
     "пароль, с которым ботом можно управлять из игрового клиента"},
    // The two NPC fields are written before their switches.
    {"sellAuto",                "CBSellLoot",    Coding::Switch,               24, "Продавать лут",
     "1 — бот идёт продавать лут торговцу из sellAuto_npc, когда нагрузка велика"},
    {"sellAuto_npc",            "ESellNPC",      Coding::Text,                 22, "NPC, которому продавать лут",
     "торговец, которому бот продаёт лут: карта и координаты X Y"},
    {"storageAuto",             "CBStoreCapra",  Coding::Switch,               25, "Выкладывать в Кафру",
     "1 — бот относит лут на склад Кафры из storageAuto_npc и берёт оттуда вещи"},
    {"storageAuto_npc",         "EStoreCapra",   Coding::Text,                 23, "Кафра, для приема/сдачи лута",
     "Кафра, у которой бот сдаёт и берёт вещи: карта и координаты X Y"},
    {"storageAuto_npc_type",    "CBComodoCapra", Coding::StorageNpcType,       26, "Кафра с локации Comodo?",
     "2 — Кафра с локации Comodo (с ней бот говорит иначе), 1 — обычная Кафра"},
}};
// clang-format on

namespace {

// Decimal digits without a sign, blanks or leading zero: the form in which
// an index is written.
bool isPlainNumber(const QString& value) {
    // "0" and "12" pass. "" fails, "07" fails on its leading zero, and "-1", "+1" or " 1" fail on
    // a character outside 0..9. These are the forms QString::number writes for a non-negative
    // number.
    if (value.isEmpty() || (value.size() > 1 && value.front() == QLatin1Char('0')))
        return false;
    for (const QChar c : value) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

} // namespace

// Gives one entry per row in table order, so entry i belongs to kSettingMappings[i]. A key without
// a line leaves present false, value empty and no state.
std::vector<LoadedSetting> loadSettings(const ConfigLines& lines) {
    std::vector<LoadedSetting> result;
    result.reserve(kSettingCount);
    for (const SettingMapping& row : kSettingMappings) {
        const QString key = QString::fromLatin1(row.key);
        LoadedSetting loaded;
        // A negative index means the document has no line for the key.
        const qsizetype index = findConfigLine(lines, key);
        loaded.present = index >= 0;
        if (loaded.present) {
            // As GetConfigValue reads it: the text after the key's separator.
            loaded.value = lines.at(index).mid(key.size() + 1);
            loaded.state = decodeSetting(row.coding, loaded.value);
        }
        result.push_back(std::move(loaded));
    }
    return result;
}

std::optional<SettingState> decodeSetting(Coding coding, const QString& value) {
    SettingState state;
    switch (coding) {
    case Coding::ChoiceByText:
    case Coding::Text:
        state.text = value;
        return state;
    case Coding::Index: {
        // Only the plain decimal form of an index writes itself back; the
        // empty value is the list without a selection.
        if (value.isEmpty())
            return state;
        // A value such as "03" or "cRO" gives no state, so the window keeps the raw text and
        // writes it back as it was.
        if (!isPlainNumber(value))
            return std::nullopt;
        const std::optional<int> n = parseConfigInteger(value);
        // There is also no state when parseConfigInteger cannot read the digits as an integer.
        if (!n)
            return std::nullopt;
        state.index = *n;
        return state;
    }
    case Coding::NumberByName:
    case Coding::NumberToFixedButtons:
        // Only the exact texts "0", "1" and "2" select a button; " 1" or "3" give no state.
        for (int n = 0; n <= 2; ++n) {
            if (value == QString::number(n)) {
                state.index = n;
                return state;
            }
        }
        return std::nullopt;
    case Coding::Switch:
    case Coding::PartySwitch:
    case Coding::StorageNpcType:
        // Tries both check states through encodeSetting and keeps the one whose text equals the
        // value, so decoding matches encoding by construction. For PartySwitch, "2" gives checked
        // and "1" unchecked, while "0" matches neither and gives no state, as an empty switch
        // value does.
        for (const bool checked : {false, true}) {
            state.checked = checked;
            if (encodeSetting(coding, state) == value)
                return state;
        }
        return std::nullopt;
    }
    // Reached only for a Coding value outside the enumerators, which has no state.
    return std::nullopt;
}

std::optional<QString> encodeSetting(Coding coding, const SettingState& state) {
    switch (coding) {
    case Coding::ChoiceByText:
    case Coding::Text:
        return state.text;
    case Coding::Index:
        // An Index with no selection still writes its key with an empty value, which decodeSetting
        // reads back as index -1.
        return state.index < 0 ? QString() : QString::number(state.index);
    case Coding::NumberByName:
    case Coding::NumberToFixedButtons:
        // A radio group with no button checked (index -1), or an index past 2, writes no line for
        // its key.
        if (state.index < 0 || state.index > 2)
            return std::nullopt;
        return QString::number(state.index);
    case Coding::Switch:
        return state.checked ? QStringLiteral("1") : QStringLiteral("0");
    case Coding::PartySwitch:
    case Coding::StorageNpcType:
        // These check boxes never write 0: unchecked is 1 and checked is 2.
        return state.checked ? QStringLiteral("2") : QStringLiteral("1");
    }
    return std::nullopt;
}

void writeSettingValues(ConfigLines& lines, const std::vector<std::optional<QString>>& values) {
    Q_ASSERT(values.size() == kSettingMappings.size());
    // Checked before the first value is written, so a refusal changes nothing.
    for (int row = 0; row < kSettingCount; ++row) {
        const std::optional<QString>& value = values[row];
        // A row without a value is never written, so only present values are tested, and the test
        // looks only for CR and LF.
        if (!value || (!value->contains(QLatin1Char('\n')) && !value->contains(QLatin1Char('\r'))))
            continue;
        throw LumsetError(QStringLiteral("Значение поля «%1» (%2) содержит перевод строки: в файл "
                                         "попала бы лишняя строка, которую бот прочёл бы как "
                                         "настройку. Ничего не сохранено")
                              .arg(QString::fromUtf8(kSettingMappings[row].caption),
                                   QString::fromLatin1(kSettingMappings[row].key)));
    }
    // Inverts writeRank, so that order[rank] is the row written at that position. sellAuto_npc
    // (rank 22) and storageAuto_npc (23) are written before their switches sellAuto (24) and
    // storageAuto (25), though the table lists the switches first. If a rank were missing, its
    // zero-initialised slot would send row 0 again.
    std::array<int, kSettingCount> order{};
    for (int row = 0; row < kSettingCount; ++row)
        order[kSettingMappings[row].writeRank] = row;
    for (const int row : order) {
        // A nullopt row is not passed to SetConfigValue at all.
        if (values[row])
            SetConfigValue(lines, QString::fromLatin1(kSettingMappings[row].key), *values[row]);
    }
}
