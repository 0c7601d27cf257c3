// The 27 mapped controls, read from and written into the settings through the
// one mapping table.
//
// A control writes only what it knows. A load gives a control the state that
// writes its value back exactly; a value that no state writes back ("cRO" as
// a server type, "partyAuto 0") is kept: the control shows a state the user
// cannot give it (a partly checked box, a list without a selection that shows
// the value as its placeholder, a radio group with no button on) with the
// value in its tool tip, and a save writes the value back unchanged. A save
// writes a control when its state differs from what the last load left it
// showing, however that came about; otherwise it writes the value the load
// gave, and nothing when the load gave none (its key was missing, or no load
// has run since start).
#include "document/loadsteps.h"
#include "mainwindow/controlssnapshot.h"
#include "mainwindow/tform1.h"

#include "ui_tform1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <array>

namespace formsettings {

// What a mapped control shows, in a form that compares: a list's index, a
// check box's check state, the number of a group's checked button (-1 for
// none), or an edit field's text.
struct ShownState {
    int number = -1;
    QString text;

    friend bool operator==(const ShownState& a, const ShownState& b) {
        return a.number == b.number && a.text == b.text;
    }
    friend bool operator!=(const ShownState& a, const ShownState& b) { return !(a == b); }
};

} // namespace formsettings

using formsettings::ShownState;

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

std::array<QRadioButton*, 3> radioGroup(const QWidget* window, const char* prefix) {
    return {radioButton(window, prefix, 0), radioButton(window, prefix, 1),
            radioButton(window, prefix, 2)};
}

bool isRadioGroup(Coding coding) {
    return coding == Coding::NumberByName || coding == Coding::NumberToFixedButtons;
}

bool isCheckBox(Coding coding) {
    return coding == Coding::Switch || coding == Coding::PartySwitch ||
           coding == Coding::StorageNpcType;
}

bool isList(Coding coding) {
    return coding == Coding::ChoiceByText || coding == Coding::Index;
}

template <typename T> T* control(const QWidget* window, const char* name) {
    T* widget = window->findChild<T*>(QString::fromLatin1(name));
    Q_ASSERT_X(widget, "control", name);
    return widget;
}

// The widgets that show one row: the control, or a group's three buttons.
QList<QWidget*> widgetsOf(const QWidget* window, const SettingMapping& row) {
    QList<QWidget*> widgets;
    if (isRadioGroup(row.coding)) {
        for (QRadioButton* button : radioGroup(window, row.control)) {
            if (button)
                widgets.append(button);
        }
    } else {
        widgets.append(control<QWidget>(window, row.control));
    }
    return widgets;
}

ShownState shownState(const QWidget* window, const SettingMapping& row) {
    ShownState state;
    if (isRadioGroup(row.coding)) {
        const auto buttons = radioGroup(window, row.control);
        for (int n = 0; n <= 2; ++n) {
            if (buttons[n] && buttons[n]->isChecked())
                state.number = n;
        }
    } else if (isList(row.coding)) {
        state.number = control<QComboBox>(window, row.control)->currentIndex();
    } else if (isCheckBox(row.coding)) {
        state.number = int(control<QCheckBox>(window, row.control)->checkState());
    } else {
        state.text = control<QLineEdit>(window, row.control)->text();
    }
    return state;
}

// The setting state a control's shown state stands for.
SettingState settingState(const QWidget* window, const SettingMapping& row,
                          const ShownState& shown) {
    SettingState state;
    state.index = shown.number;
    state.text = shown.text;
    if (isList(row.coding)) {
        const auto* list = control<QComboBox>(window, row.control);
        state.text = shown.number >= 0 ? list->itemText(shown.number) : QString();
    } else if (isCheckBox(row.coding)) {
        state.checked = shown.number == int(Qt::Checked);
    }
    return state;
}

// The load's state for a list row, when the list can show it.
std::optional<SettingState> listState(const QWidget* window, const SettingMapping& row,
                                      const SettingState& state) {
    const auto* list = control<QComboBox>(window, row.control);
    SettingState shown = state;
    if (row.coding == Coding::ChoiceByText) {
        shown.index = list->findText(state.text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        // Only the empty value is written by a list without a selection.
        if (shown.index < 0 && !state.text.isEmpty())
            return std::nullopt;
        return shown;
    }
    if (state.index >= list->count())
        return std::nullopt;
    return shown;
}

constexpr const char* kOwnToolTip = "lumsetOwnToolTip";

// A kept value as the window shows it: a value of any length is cut short,
// so that showing it costs nothing however long it is.
QString shortened(const QString& value) {
    constexpr qsizetype kShown = 200;
    return value.size() > kShown ? value.left(kShown) + QChar(0x2026) : value;
}

// Gives each widget of a row its own tool tip back, or its own tool tip and
// a note of the kept value.
void showKeptNote(const QList<QWidget*>& widgets, const std::optional<QString>& kept);

// Once the user changes a control that shows a kept value, the value is no
// longer what a save writes, so its note goes; the row's widgets share it.
void dropNoteOnChange(const QList<QWidget*>& widgets) {
    const auto drop = [widgets] { showKeptNote(widgets, std::nullopt); };
    for (QWidget* widget : widgets) {
        if (widget->property("lumsetNoteGuard").toBool())
            continue;
        widget->setProperty("lumsetNoteGuard", true);
        if (auto* box = qobject_cast<QCheckBox*>(widget))
            QObject::connect(box, &QCheckBox::stateChanged, box, drop);
        else if (auto* list = qobject_cast<QComboBox*>(widget))
            QObject::connect(list, &QComboBox::currentIndexChanged, list, drop);
        else if (auto* button = qobject_cast<QRadioButton*>(widget))
            QObject::connect(button, &QRadioButton::toggled, button, drop);
    }
}

void showKeptNote(const QList<QWidget*>& widgets, const std::optional<QString>& kept) {
    if (kept)
        dropNoteOnChange(widgets);
    for (QWidget* widget : widgets) {
        const QVariant own = widget->property(kOwnToolTip);
        if (!own.isValid() && !kept)
            continue;
        if (!own.isValid())
            widget->setProperty(kOwnToolTip, widget->toolTip());
        const QString ownTip = widget->property(kOwnToolTip).toString();
        if (!kept) {
            widget->setToolTip(ownTip);
            continue;
        }
        const QString value = shortened(*kept);
        QString tip = QStringLiteral("В файле: «%1». Это значение сохранится без изменений, "
                                     "пока вы не выберете другое.")
                          .arg(value)
                          .toHtmlEscaped();
        if (!ownTip.isEmpty())
            tip = ownTip.toHtmlEscaped() + QStringLiteral("<br>") + tip;
        widget->setToolTip(QStringLiteral("<p style='white-space:pre-wrap'>") + tip +
                           QStringLiteral("</p>"));
    }
}

// A check box shows a kept value partly checked; the user's clicks give it
// only the two states a save writes.
void showPartlyChecked(QCheckBox* box) {
    if (!box->property("lumsetTwoStateGuard").toBool()) {
        box->setProperty("lumsetTwoStateGuard", true);
        QObject::connect(box, &QCheckBox::stateChanged, box, [box](int state) {
            if (state != Qt::PartiallyChecked)
                box->setTristate(false);
        });
    }
    box->setCheckState(Qt::PartiallyChecked);
}

void uncheckGroup(const std::array<QRadioButton*, 3>& buttons) {
    for (QRadioButton* button : buttons) {
        if (!button || !button->isChecked())
            continue;
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
    }
}

void applyState(const QWidget* window, const SettingMapping& row, const SettingState& state) {
    switch (row.coding) {
    case Coding::ChoiceByText:
    case Coding::Index: {
        auto* list = control<QComboBox>(window, row.control);
        list->setPlaceholderText(QString());
        list->setCurrentIndex(state.index);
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
        control<QCheckBox>(window, row.control)
            ->setCheckState(state.checked ? Qt::Checked : Qt::Unchecked);
        break;
    }
}

void applyKept(const QWidget* window, const SettingMapping& row, const QString& value) {
    if (isList(row.coding)) {
        auto* list = control<QComboBox>(window, row.control);
        list->setCurrentIndex(-1);
        list->setPlaceholderText(shortened(value));
    } else if (isCheckBox(row.coding)) {
        showPartlyChecked(control<QCheckBox>(window, row.control));
    } else if (isRadioGroup(row.coding)) {
        uncheckGroup(radioGroup(window, row.control));
    }
}

// A load without the row's key: an edit field shows empty and a list no
// selection; a check box or radio group keeps what it shows, unless that is a
// kept value of an earlier document (a group showing one has no button on
// already).
void applyMissing(const QWidget* window, const SettingMapping& row) {
    if (row.coding == Coding::Text) {
        control<QLineEdit>(window, row.control)->clear();
    } else if (isList(row.coding)) {
        auto* list = control<QComboBox>(window, row.control);
        list->setPlaceholderText(QString());
        list->setCurrentIndex(-1);
    } else if (isCheckBox(row.coding)) {
        auto* box = control<QCheckBox>(window, row.control);
        if (box->checkState() == Qt::PartiallyChecked)
            box->setCheckState(Qt::Unchecked);
    }
}

} // namespace

struct TForm1::ShownSettings {
    // What each mapped control showed when the last load was done, and the
    // value the load gave it (none for a key the document lacked).
    std::array<ShownState, kSettingCount> shown;
    std::array<std::optional<QString>, kSettingCount> values;
};

void TForm1::showSettingHelp() {
    for (const SettingMapping& row : kSettingMappings) {
        for (QWidget* widget : widgetsOf(this, row)) {
            // A radio button writes its own number.
            QString key = QString::fromLatin1(row.key);
            if (isRadioGroup(row.coding))
                key += QLatin1Char(' ') + widget->objectName().right(1);
            const QString help = key + QStringLiteral(" — ") + QString::fromUtf8(row.help);
            const QString hint = widget->toolTip();
            widget->setToolTip(hint.isEmpty() ? help : hint + QLatin1Char('\n') + help);
        }
    }
}

namespace {

// What a control showed after the last load or save; before the first, the
// start state: nothing selected or checked, fields empty.
ShownState leftState(const std::shared_ptr<const TForm1::ShownSettings>& shown, int row) {
    if (shown)
        return shown->shown[size_t(row)];
    ShownState start;
    if (isCheckBox(kSettingMappings[size_t(row)].coding))
        start.number = int(Qt::Unchecked);
    return start;
}

} // namespace

void TForm1::ConfigToForm(const std::vector<LoadedSetting>& settings) {
    Q_ASSERT(settings.size() == kSettingMappings.size());
    // Decided first, so that what follows only shows it.
    std::array<std::optional<SettingState>, kSettingCount> states;
    auto record = std::make_shared<ShownSettings>();
    for (int row = 0; row < kSettingCount; ++row) {
        const LoadedSetting& loaded = settings[size_t(row)];
        if (!loaded.present)
            continue;
        record->values[size_t(row)] = loaded.value;
        if (loaded.state && isList(kSettingMappings[size_t(row)].coding))
            states[size_t(row)] = listState(this, kSettingMappings[size_t(row)], *loaded.state);
        else
            states[size_t(row)] = loaded.state;
    }

    for (int row = 0; row < kSettingCount; ++row) {
        const SettingMapping& mapping = kSettingMappings[size_t(row)];
        const LoadedSetting& loaded = settings[size_t(row)];
        loadsteps::reach((QByteArray("control ") + mapping.key).constData());
        const std::optional<QString> kept =
            loaded.present && !states[size_t(row)] ? std::optional(loaded.value) : std::nullopt;
        if (!loaded.present)
            applyMissing(this, mapping);
        else if (kept)
            applyKept(this, mapping, *kept);
        else
            applyState(this, mapping, *states[size_t(row)]);
        // After the state: a change of state takes a note away.
        showKeptNote(widgetsOf(this, mapping), kept);
    }
    for (int row = 0; row < kSettingCount; ++row)
        record->shown[size_t(row)] = shownState(this, kSettingMappings[size_t(row)]);
    m_shownSettings = std::move(record);
}

std::vector<std::optional<QString>> TForm1::settingValues(bool onlyChanged) const {
    std::vector<std::optional<QString>> values;
    values.reserve(kSettingMappings.size());
    for (int row = 0; row < kSettingCount; ++row) {
        const SettingMapping& mapping = kSettingMappings[size_t(row)];
        const ShownState now = shownState(this, mapping);
        if (now != leftState(m_shownSettings, row))
            values.push_back(encodeSetting(mapping.coding, settingState(this, mapping, now)));
        else if (m_shownSettings && !onlyChanged)
            values.push_back(m_shownSettings->values[size_t(row)]);
        else
            values.emplace_back(std::nullopt);
    }
    return values;
}

bool TForm1::controlsDiffer() const {
    for (int row = 0; row < kSettingCount; ++row) {
        if (shownState(this, kSettingMappings[size_t(row)]) != leftState(m_shownSettings, row))
            return true;
    }
    return false;
}

void TForm1::rememberSaved(const std::vector<std::optional<QString>>& written) {
    auto record = std::make_shared<ShownSettings>();
    for (int row = 0; row < kSettingCount; ++row) {
        record->shown[size_t(row)] = shownState(this, kSettingMappings[size_t(row)]);
        record->values[size_t(row)] = written[size_t(row)];
    }
    m_shownSettings = std::move(record);
    m_controlsChanged = false;
    rememberMemos();
}

bool TForm1::loadedDocument() const {
    return m_shownSettings != nullptr;
}

// Every widget of the mapped rows: check boxes with their tristate flag, lists
// with their placeholder, radio buttons, edit fields, and all their tool tips.
struct ControlsSnapshot::Shown {
    QWidget* widget = nullptr;
    int number = 0;
    bool flag = false;
    QString text;
    QString toolTip;
    QVariant ownToolTip;
};

ControlsSnapshot::ControlsSnapshot(const QWidget* window) {
    for (const SettingMapping& row : kSettingMappings) {
        for (QWidget* widget : widgetsOf(window, row)) {
            Shown shown;
            shown.widget = widget;
            shown.toolTip = widget->toolTip();
            shown.ownToolTip = widget->property(kOwnToolTip);
            if (auto* box = qobject_cast<QCheckBox*>(widget)) {
                shown.number = int(box->checkState());
                shown.flag = box->isTristate();
            } else if (auto* list = qobject_cast<QComboBox*>(widget)) {
                shown.number = list->currentIndex();
                shown.text = list->placeholderText();
            } else if (auto* button = qobject_cast<QRadioButton*>(widget)) {
                shown.flag = button->isChecked();
            } else if (auto* field = qobject_cast<QLineEdit*>(widget)) {
                shown.text = field->text();
            }
            m_shown.push_back(std::move(shown));
        }
    }
}

ControlsSnapshot::~ControlsSnapshot() = default;

void ControlsSnapshot::restore() const {
    // Buttons are unchecked first, so that checking one never unchecks
    // another that was on.
    for (const Shown& shown : m_shown) {
        if (auto* button = qobject_cast<QRadioButton*>(shown.widget))
            uncheckGroup({button, nullptr, nullptr});
    }
    for (const Shown& shown : m_shown) {
        QWidget* widget = shown.widget;
        if (auto* box = qobject_cast<QCheckBox*>(widget)) {
            box->setCheckState(Qt::CheckState(shown.number));
            box->setTristate(shown.flag);
        } else if (auto* list = qobject_cast<QComboBox*>(widget)) {
            list->setPlaceholderText(shown.text);
            list->setCurrentIndex(shown.number);
        } else if (auto* button = qobject_cast<QRadioButton*>(widget)) {
            if (shown.flag)
                button->setChecked(true);
        } else if (auto* field = qobject_cast<QLineEdit*>(widget)) {
            field->setText(shown.text);
        }
    }
    // The notes last: putting a state back takes a note away.
    for (const Shown& shown : m_shown) {
        shown.widget->setProperty(kOwnToolTip, shown.ownToolTip);
        shown.widget->setToolTip(shown.toolTip);
    }
}
