#pragma once

#include <QString>
#include <QStringList>

// What the command line asks for: `lumset [--bot-folder DIR] [FILE]`.
struct CommandLine {
    // The bot folder to work in; empty means the executable's own folder.
    QString botFolder;
    // A settings file to load at start, as "Загрузить..." loads one.
    QString documentPath;
    // --smoke: start as usual, then quit once the main window is shown, with
    // status 0 when nothing went wrong on the way (the build's start check).
    bool smoke = false;
    // Set when the program should only print `message` and end: the help
    // text, or what is wrong with the arguments (then `failed` is set too).
    bool stop = false;
    bool failed = false;
    QString message;
};

// Reads the arguments (the program's name first, as QCoreApplication gives
// them).
CommandLine parseCommandLine(const QStringList& arguments);
