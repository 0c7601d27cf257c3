/*
 * Drives the main window as a user would and reads its state back as text. Clicks go to the
 * indicator rectangle the widget's style reports, and typing goes key by key through QtTest.
 * `applyEdits` parses "Name=value" strings, makes current the tab page holding each control, then
 * acts by the control's type. `windowState` snapshots are compared by `checkStoppedWithBox`
 * together with the boxes shown. Failures go through QTest's qVerify, qCompare and qFail: these
 * mark the running test failed and return false.
 */
#include "userinput.h"

#include "mainwindow/tform1.h"

#include <QAction>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QtTest>

namespace {

// The option is filled from the button (rectangle, state, direction) so that `subElementRect`
// places the indicator where the button paints it. The point is in the button's own coordinates,
// as `mouseClick` expects.
QPoint indicatorCentre(QAbstractButton* button, QStyle::SubElement indicator) {
    QStyleOptionButton option;
    option.initFrom(button);
    return button->style()->subElementRect(indicator, &option, button).center();
}

} // namespace

void guitest::clickRadio(QRadioButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier,
                      indicatorCentre(button, QStyle::SE_RadioButtonIndicator));
}

void guitest::clickCheckBox(QCheckBox* box) {
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier,
                      indicatorCentre(box, QStyle::SE_CheckBoxIndicator));
}

void guitest::setChecked(QCheckBox* box, bool checked) {
    // A partly checked box (a kept value) becomes checked on the first click.
    const Qt::CheckState wanted = checked ? Qt::Checked : Qt::Unchecked;
    // Wanting off from partly checked takes two clicks (partly, checked, off). The bound of two
    // also ends the loop if clicks never reach the wanted state.
    for (int clicks = 0; clicks < 2 && box->checkState() != wanted; ++clicks)
        clickCheckBox(box);
}

void guitest::typeText(QWidget* widget, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // ASCII goes to `keyClick` as a char, which QtTest turns into a key code.
        if (c.unicode() < 0x80) {
            QTest::keyClick(widget, c.toLatin1());
            continue;
        }
        // A surrogate pair goes out as one event carrying both UTF-16 units, and `i` then skips
        // the low one. For "a" plus an emoji (3 units), 'a' is a key click, then i=1 sends units
        // 1..2. A high surrogate at the very end is sent alone.
        const qsizetype length = c.isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, text.mid(i, length),
                            Qt::NoModifier);
        i += length - 1;
    }
}

void guitest::typeInto(QLineEdit* field, const QString& text) {
    // Focus comes first so the keys act like a user's. Delete removes the selected text, so typing
    // replaces it rather than appending, and an empty `text` leaves the field empty.
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    typeText(field, text);
}

bool guitest::applyEdits(TForm1* window, const QStringList& edits) {
    for (const QString& edit : edits) {
        // Without '=', `eq` is -1, so `left(-1)` yields the whole string as the name and `mid(0)`
        // yields it again as the value.
        const qsizetype eq = edit.indexOf(QLatin1Char('='));
        const QString name = edit.left(eq);
        const QString value = edit.mid(eq + 1);
        QWidget* widget = window->findChild<QWidget*>(name);
        // On failure qVerify records the name as the message, and the remaining edits are not
        // applied.
        if (!QTest::qVerify(widget != nullptr, "widget", qPrintable(name), __FILE__, __LINE__))
            return false;
        // The user first turns to the page that holds the control.
        auto* pages = window->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
        // Every page is checked, and one containing the widget becomes current; a control on no
        // page leaves the current page unchanged.
        for (int i = 0; i < pages->count(); ++i) {
            if (pages->widget(i)->isAncestorOf(widget))
                pages->setCurrentIndex(i);
        }
        if (auto* box = qobject_cast<QCheckBox*>(widget)) {
            setChecked(box, value == QLatin1String("on"));
        } else if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
            // The value is not read here, so a radio edit always turns the named button on.
            clickRadio(radio);
        } else if (auto* list = qobject_cast<QComboBox*>(widget)) {
            // A drop-down list offers no way back to "nothing selected" but a
            // document; the index is set directly for that case.
            const bool none = value == QLatin1String("-");
            // `findText` gives -1 when no item matches; `none` tells the deliberate "-" apart from
            // that.
            const int index = none ? -1 : list->findText(value);
            if (!QTest::qVerify(none || index >= 0, "item", qPrintable(edit), __FILE__, __LINE__))
                return false;
            list->setCurrentIndex(index);
        } else if (auto* field = qobject_cast<QLineEdit*>(widget)) {
            typeInto(field, value);
        } else {
            QTest::qFail(qPrintable(QStringLiteral("no way to edit ") + name), __FILE__, __LINE__);
            return false;
        }
    }
    return true;
}

// A name that is no list, check box or edit field, or that names nothing, is taken as a prefix of
// radio button names. It is matched case-insensitively over the whole window. For example, "Radio"
// with RadioA checked reads "RadioA", and several checked matches are joined with commas.
QString guitest::describeControl(const TForm1* window, const QString& name) {
    QWidget* widget = window->findChild<QWidget*>(name);
    if (auto* list = qobject_cast<QComboBox*>(widget)) {
        if (list->currentIndex() >= 0)
            return list->currentText();
        // With no selection the placeholder is added, so "-" and "-[text]" tell whether a hint is
        // shown.
        return list->placeholderText().isEmpty()
                   ? QStringLiteral("-")
                   : QStringLiteral("-[%1]").arg(list->placeholderText());
    }
    if (auto* box = qobject_cast<QCheckBox*>(widget)) {
        if (box->checkState() == Qt::PartiallyChecked)
            return QStringLiteral("partly");
        return box->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
    }
    if (auto* field = qobject_cast<QLineEdit*>(widget))
        return field->text();
    QStringList checked;
    const auto radios = window->findChildren<QRadioButton*>();
    for (QRadioButton* radio : radios) {
        if (radio->objectName().startsWith(name, Qt::CaseInsensitive) && radio->isChecked())
            checked << radio->objectName();
    }
    return checked.isEmpty() ? QStringLiteral("-") : checked.join(QLatin1Char(','));
}

// Each entry is a "key=value" line, so one QStringList comparison of two snapshots reports the
// first line that differs.
QStringList guitest::windowState(const TForm1* window) {
    QStringList state;
    const auto* n3 = window->findChild<QAction*>(QStringLiteral("N3"));
    const auto* n6 = window->findChild<QAction*>(QStringLiteral("N6"));
    state << QStringLiteral("caption=") + window->windowTitle()
          << QStringLiteral("file=") + window->documentFileName()
          << QStringLiteral("N3=%1 N6=%2").arg(n3->isEnabled()).arg(n6->isEnabled())
          << QStringLiteral("bom=%1").arg(window->configLines().hasByteOrderMark());
    for (const QString& line : window->configLines().lines())
        state << QStringLiteral("line:") + line;
    const auto* central = window->findChild<QWidget*>(QStringLiteral("centralwidget"));
    for (const QLineEdit* field : central->findChildren<QLineEdit*>())
        state << field->objectName() + QLatin1Char('=') + field->text();
    for (const QComboBox* list : central->findChildren<QComboBox*>()) {
        state << list->objectName() + QStringLiteral("=%1 [%2]")
                                          .arg(list->currentIndex())
                                          .arg(list->placeholderText());
    }
    // Only checkable buttons are listed. Check boxes give their three-way state (0, 1, 2) so
    // partly checked stays distinct; other buttons give 0 or 1.
    for (const QAbstractButton* button : central->findChildren<QAbstractButton*>()) {
        if (!button->isCheckable())
            continue;
        const auto* box = qobject_cast<const QCheckBox*>(button);
        state << button->objectName() + QStringLiteral("=%1").arg(box ? int(box->checkState())
                                                                      : int(button->isChecked()));
    }
    // Kept values are shown in the tool tips.
    for (const QWidget* widget : central->findChildren<QWidget*>()) {
        if (!widget->toolTip().isEmpty())
            state << widget->objectName() + QStringLiteral(" tip=") + widget->toolTip();
    }
    for (const QPlainTextEdit* memo : central->findChildren<QPlainTextEdit*>())
        state << memo->objectName() + QLatin1Char('=') + memo->toPlainText();
    return state;
}

bool guitest::checkStoppedWithBox(const QList<ShownBox>& shown, const QString& title,
                                  const QString& text, const QStringList& stateBefore,
                                  const QStringList& stateAfter, const QStringList& filesBefore,
                                  const QStringList& filesAfter) {
    // The question whether to replace an existing file, answered yes, is
    // part of saving under a name, not of the failure.
    QList<ShownBox> boxes;
    // Boxes named ReplaceQuestion are dropped first, and then exactly one box must remain.
    for (const ShownBox& box : shown) {
        if (box.objectName != QLatin1String("ReplaceQuestion"))
            boxes << box;
    }
    const char* file = __FILE__;
    // `&&` stops at the first failed comparison, so `boxes[0]` is read only once the size is known
    // to be 1, and only one failure is reported. `section` keeps the text up to the first blank
    // line; a text without one is compared whole.
    return QTest::qCompare(boxes.size(), qsizetype(1), "boxes", "1", file, __LINE__) &&
           QTest::qCompare(boxes[0].title, title, "title", "expected", file, __LINE__) &&
           QTest::qCompare(int(boxes[0].icon), int(QMessageBox::Critical), "icon", "Critical", file,
                           __LINE__) &&
           QTest::qCompare(boxes[0].text.section(QStringLiteral("\n\n"), 0, 0), text, "text",
                           "expected", file, __LINE__) &&
           QTest::qCompare(stateAfter, stateBefore, "stateAfter", "stateBefore", file, __LINE__) &&
           QTest::qCompare(filesAfter, filesBefore, "filesAfter", "filesBefore", file, __LINE__);
}
