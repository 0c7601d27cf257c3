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

// The arguments as the system gives them, taken as file names: any bytes a
// file system holds survive (see fileio::decodeName), where the
// application's own list would turn bytes that are not UTF-8 into
// replacement characters and name a file that does not exist.
QStringList argumentsOf(int argc, char** argv);

// Reads the arguments (the program's name first).
CommandLine parseCommandLine(const QStringList& arguments);
