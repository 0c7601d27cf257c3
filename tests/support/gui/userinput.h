#pragma once

// Driving the main window's controls the way a user does, and reading back
// everything a command may change.

#include "modalanswers.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QString>
#include <QStringList>

class TForm1;

namespace guitest {

// Clicks a radio button's or check box's indicator (its centre may lie
// beside the indicator).
void clickRadio(QRadioButton* button);
void clickCheckBox(QCheckBox* box);
void setChecked(QCheckBox* box, bool checked);

// Types text as key presses, one character (code point) at a time; letters
// outside ASCII arrive as key events carrying their text, as an input method
// delivers them.
void typeText(QWidget* widget, const QString& text);
// Replaces an edit field's text by typing.
void typeInto(QLineEdit* field, const QString& text);

// Applies a short list of user edits, "Name=value" each: check boxes take
// on/off, radio buttons "on", lists an item text or "-" for no selection,
// edit fields their new text. False (the test marked failed) when an edit
// cannot be made; callers check it: QVERIFY(applyEdits(...)).
[[nodiscard]] bool applyEdits(TForm1* window, const QStringList& edits);

// The state a reader sees in one control, or in a radio group given by its
// name prefix: the checked button's name, "-" for none. A check box reads
// "on", "off" or "partly"; a list its item, "-" for none, or "-[text]" for
// none with `text` as its placeholder.
QString describeControl(const TForm1* window, const QString& name);

// Everything a command may change: the document, every control of the
// window, the memos, the caption, the document file name and the two menu
// items that a load enables.
QStringList windowState(const TForm1* window);

// What a stopped command leaves: exactly one critical box with `title` and
// `text` (its first paragraph: a load's error adds the file, line and fault
// after an empty line), and the window and the files just as they were
// before it. False
// (the test marked failed) otherwise; callers check it with QVERIFY.
[[nodiscard]] bool checkStoppedWithBox(const QList<ShownBox>& boxes, const QString& title,
                                       const QString& text, const QStringList& stateBefore,
                                       const QStringList& stateAfter,
                                       const QStringList& filesBefore,
                                       const QStringList& filesAfter);

} // namespace guitest
