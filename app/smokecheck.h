#pragma once

class QWidget;

// A start that only proves the program can start: every window and the
// database as for a player, then the event loop ends as soon as the main
// window is on screen. Any dialog on the way (a missing database, a file
// that does not load) is written to standard error and answered, and the
// run then ends with a failure instead of waiting for a player who is not
// there.
namespace smokecheck {

// Installed before the windows are made, so the first dialog is caught too.
void answerDialogs();

// Ends the event loop with 0 once `window` is exposed and no dialog was
// seen, with 1 otherwise (or when it is not exposed within a minute).
void quitWhenShown(QWidget& window);

} // namespace smokecheck
