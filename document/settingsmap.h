#pragma once

#include "document/configlines.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

// How a setting's value maps onto its control.
enum class Coding {
    ChoiceByText,         // drop-down list, item chosen by its text
    Index,                // drop-down list, value is the item index
    Text,                 // edit field, value verbatim
    NumberByName,         // radio group: 0..2 checks <prefix><n>
    Switch,               // check box: 0 / 1
    PartySwitch,          // check box: 0 and 1 unchecked, 2 checked
    NumberToFixedButtons, // radio group addressed as RadioButton0..2
    StorageNpcType,       // check box: 1 unchecked, 2 checked
};

struct SettingMapping {
    const char* key;
    // Object name of the control; for a radio group the name prefix, the
    // buttons being <prefix>0..2 looked up without regard to letter case.
    const char* control;
    Coding coding;
    int writeRank; // position in the writing order, 0-based
    // What the window calls the control (UTF-8), for messages.
    const char* caption;
    // What the bot does with the setting, in one line of Russian; the
    // control's tool tip names the key before it.
    const char* help;
};

inline constexpr int kSettingCount = 27;

// The mappings, in reading order.
extern const std::array<SettingMapping, kSettingCount> kSettingMappings;

// The state of one mapped control, as the window shows it.
//  - text:    the edit field's text, or the chosen list item's text
//  - index:   the list's selected index, or the checked radio button's number;
//             -1 for none
//  - checked: a check box's state
struct SettingState {
    QString text;
    int index = -1;
    bool checked = false;

    friend bool operator==(const SettingState& a, const SettingState& b) {
        return a.text == b.text && a.index == b.index && a.checked == b.checked;
    }
};

// What a load gives one control.
struct LoadedSetting {
    // Whether the document has the key's line; a control whose key is
    // missing gets no value and writes nothing until the user changes it.
    bool present = false;
    // The value as it stands in the document.
    QString value;
    // The control state that writes exactly `value` back, when the coding has
    // one; none for a value the control cannot show ("cRO" as an index,
    // "partyAuto 0", an empty switch, a trailing blank): the window keeps such
    // a value and writes it back unchanged. For ChoiceByText and Index the
    // window still checks that its list holds the item.
    std::optional<SettingState> state;
};

// Reads the 27 settings, in reading order, without changing the document.
// Never fails: a value outside its coding is kept, not refused.
std::vector<LoadedSetting> loadSettings(const ConfigLines& lines);

// The state of `coding` that writes exactly `value`, if there is one.
std::optional<SettingState> decodeSetting(Coding coding, const QString& value);

// The value written for one control state; nullopt when the key is not
// written at all (a radio group with no button checked).
std::optional<QString> encodeSetting(Coding coding, const SettingState& state);

// Writes the 27 values (indexed as kSettingMappings) in writing order; a row
// without a value is not written. A value holding a line break would write a
// line of its own, which the bot would read as a setting: such a value raises
// an error naming the control and its key, and nothing is written.
void writeSettingValues(ConfigLines& lines, const std::vector<std::optional<QString>>& values);
