// The 27 mapped controls, read from and written into the settings through the
// one mapping table.
#include "mainwindow/tform1.h"

#include "ui_tform1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// Radio groups are addressed by a prefix and a digit; the composed name is
// matched without regard to letter case ("Radiobutton0" finds RadioButton0).
QRadioButton* radioButton(const QWidget* window, const char* prefix, int n) {
    const QString name = QString::fromLatin1(prefix) + QString::number(n);
    const auto buttons = window->findChildren<QRadioButton*>();
    for (QRadioButton* button : buttons) {
        if (button->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return button;
    }
    return nullptr;
}

bool isRadioGroup(Coding coding) {
    return coding == Coding::NumberByName || coding == Coding::NumberToFixedButtons;
}

template <typename T> T* control(const QWidget* window, const char* name) {
    T* widget = window->findChild<T*>(QString::fromLatin1(name));
    Q_ASSERT_X(widget, "control", name);
    return widget;
}

void applyState(const QWidget* window, const SettingMapping& row, const SettingState& state) {
    switch (row.coding) {
    case Coding::ChoiceByText: {
        auto* list = control<QComboBox>(window, row.control);
        list->setCurrentIndex(
            list->findText(state.text, Qt::MatchExactly | Qt::MatchCaseSensitive));
        break;
    }
    case Coding::Index: {
        auto* list = control<QComboBox>(window, row.control);
        list->setCurrentIndex(state.index >= 0 && state.index < list->count() ? state.index : -1);
        break;
    }
    case Coding::Text:
        control<QLineEdit>(window, row.control)->setText(state.text);
        break;
    case Coding::NumberByName:
    case Coding::NumberToFixedButtons:
        if (QRadioButton* button = radioButton(window, row.control, state.index))
            button->setChecked(true);
        break;
    case Coding::Switch:
    case Coding::PartySwitch:
    case Coding::StorageNpcType:
        control<QCheckBox>(window, row.control)->setChecked(state.checked);
        break;
    }
}

SettingState readState(const QWidget* window, const SettingMapping& row) {
    SettingState state;
    if (isRadioGroup(row.coding)) {
        for (int n = 0; n <= 2; ++n) {
            const QRadioButton* button = radioButton(window, row.control, n);
            if (button && button->isChecked())
                state.index = n;
        }
        return state;
    }
    switch (row.coding) {
    case Coding::ChoiceByText:
    case Coding::Index: {
        const auto* list = control<QComboBox>(window, row.control);
        state.index = list->currentIndex();
        state.text = state.index >= 0 ? list->itemText(state.index) : QString();
        break;
    }
    case Coding::Text:
        state.text = control<QLineEdit>(window, row.control)->text();
        break;
    default:
        state.checked = control<QCheckBox>(window, row.control)->isChecked();
        break;
    }
    return state;
}

} // namespace

void TForm1::FormToConfig(ConfigLines& lines) const {
    writeSettings(lines, settingStates());
}

void TForm1::ConfigToForm(const std::vector<std::optional<SettingState>>& states) {
    for (std::size_t row = 0; row < kSettingMappings.size(); ++row) {
        if (states[row])
            applyState(this, kSettingMappings[row], *states[row]);
    }
}

std::vector<SettingState> TForm1::settingStates() const {
    std::vector<SettingState> states;
    states.reserve(kSettingMappings.size());
    for (const SettingMapping& row : kSettingMappings)
        states.push_back(readState(this, row));
    return states;
}
