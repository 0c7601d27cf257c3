// The editor's own start-up: the very entry point of the program, run from a
// copy of this executable placed in a bot folder (the program takes its own
// folder as the bot folder). The watcher in shownreport.cpp ends it once the
// main window is shown.
#include "shownreport.h"

#include "app/startup.h"
#include "guicommon/startuptrace.h"

int main(int argc, char** argv) {
    recordMark("main");
    guicommon::setStartupTraceHook(recordMark);
    return runLumset(argc, argv);
}
