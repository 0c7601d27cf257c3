#pragma once

#include <QString>
#include <functional>

class QDialog;
class QWidget;

// What every window shares at its command boundary: one way to run a modal
// dialog, one error box, and one place where a failed command ends.
namespace guicommon {

// Every modal dialog and message box of every window runs through the
// installed runner, so a test (or a second entry) can answer them; it
// returns the dialog's result code. The default runs dialog.exec(). It can be
// installed before any window exists; an empty runner restores the default.
using ModalRunner = std::function<int(QDialog&)>;
void setModalRunner(ModalRunner runner);
int runModal(QDialog& dialog);

// The error box: the application title, an error icon, one OK button, and
// the message with a period appended when it ends in a letter or digit.
void showErrorBox(QWidget* parent, const QString& message);

// Runs one command. Whatever it throws (the project's own error, a memory
// shortage, any other exception) ends here and is shown in the error box.
// Commands build their result first and make it visible in steps that
// cannot fail, so a failure leaves everything as it was.
void runCommand(QWidget* parent, const std::function<void()>& command);

// As runCommand, for work that runs on every move in a window's grids or
// every key in its search fields: of its failures while `window` stays open,
// only the first shows a box, so a broken table in the reference data does
// not bury the window under one box per move. The window's next showing
// shows the next failure again.
void runRepeatedCommand(QWidget* window, const std::function<void()>& command);

} // namespace guicommon
