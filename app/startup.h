#pragma once

#include "about/cubescene.h"

#include <QString>

class TForm1;
class TFabout;
class TFMap;
class TFDB;
class TFSkillConf;
class TDM;

// The program's windows: exactly one of each for the whole run, created in
// this order by startLumset() and reachable from everywhere.
extern TForm1* Form1;
extern TFMap* FMap;
extern TFabout* Fabout;
extern TFDB* FDB;
extern TFSkillConf* FSkillConf;
extern TDM* DM;

// What a start needs to know. main() fills it from the program itself; a
// test gives a bot folder and a database of its own.
struct StartupOptions {
    // The folder the bot's files are found below (BaseDir): the
    // executable's own folder for the program.
    QString programDir;
    // The reference database; empty looks for "Data/vodb.db" below the
    // working directory, then below programDir.
    QString databasePath;
    // A settings file to load once the main window shows; empty loads none.
    QString documentPath;
    // Where the main window's size and place and the recent files are kept
    // between runs; empty keeps nothing.
    QString preferencesPath;
    // Makes the about window's 3-D view; the program passes the OpenGL view.
    // Without it the about window has an empty place instead, so a program
    // without OpenGL (the offscreen tests) neither links nor loads it.
    SceneViewFactory sceneViewFactory;
};

// Creates the windows in their order and shows the main window; what keeps
// a part of the program from working (no reference database) is said then.
// Modal dialogs run through guicommon's modal runner, which a test installs
// before calling this.
void startLumset(const StartupOptions& options);

// Destroys the windows (tests start several runs in one process).
void stopLumset();

// The whole program: application set-up, windows, event loop.
int runLumset(int argc, char** argv, SceneViewFactory sceneViewFactory = {});
