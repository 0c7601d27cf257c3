#pragma once

#include <QString>

class TForm1;

// The program's windows: exactly one of each for the whole run, created in
// this order by startLumset() and reachable from everywhere.
extern TForm1* Form1;

// Creates the windows in their order and shows the main window. `programDir`
// is the folder of the executable (main() passes its own; tests pass a bot
// folder of their own).
void startLumset(const QString& programDir);

// Destroys the windows (tests start several runs in one process).
void stopLumset();

// The whole program: application set-up, windows, event loop.
int runLumset(int argc, char** argv);
