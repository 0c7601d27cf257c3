// The 27 mapped controls, read from and written into the settings through the
// one mapping table, and the memo texts of the three block memos.
#include "mainwindow/tform1.h"

#include "ui_tform1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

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

QString TForm1::memoText(const QPlainTextEdit* memo) {
    // The raw text keeps every character as typed (the plain-text view would
    // turn no-break spaces into blanks); paragraph ends and the line
    // separators setMemoText uses both end a line.
    QString text = memo->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text;
}

void TForm1::setMemoText(QPlainTextEdit* memo, const QString& text) {
    // A text document pays for every paragraph it holds far more than for
    // its characters, so the lines of one block share a paragraph, held
    // apart by line separators; an empty line (the gap between two blocks)
    // and every 64th line start a new paragraph, which keeps each one short
    // to lay out. The memo shows the same lines either way.
    constexpr int kLinesPerParagraph = 64;
    const QStringList lines = ConfigLines::splitLines(text);
    const bool endsWithBreak =
        !text.isEmpty() && (text.back() == QLatin1Char('\n') || text.back() == QLatin1Char('\r'));
    QString plain;
    plain.reserve(text.size());
    int linesInParagraph = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        plain += lines.at(i);
        if (i + 1 == lines.size() && !endsWithBreak)
            break;
        if (lines.at(i).isEmpty() || ++linesInParagraph == kLinesPerParagraph) {
            plain += QLatin1Char('\n');
            linesInParagraph = 0;
        } else {
            plain += QChar(QChar::LineSeparator);
        }
    }
    memo->setPlainText(plain);
}

void TForm1::appendMemoText(QPlainTextEdit* memo, const QString& text) {
    QString plain = text;
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QTextCursor cursor(memo->document());
    cursor.movePosition(QTextCursor::End);
    // A memo the user left without a final break gets one, so the appended
    // lines start on a line of their own.
    const QString lastParagraph = cursor.block().text();
    if (!lastParagraph.isEmpty() && !lastParagraph.endsWith(QChar(QChar::LineSeparator)))
        plain.prepend(QLatin1Char('\n'));
    cursor.insertText(plain);
}
