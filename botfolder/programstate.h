#pragma once

#include <QString>

// Program-wide paths, set when the main window is created.
//  BaseDir:    the folder of the program's executable, ending in a separator;
//              every data file of the bot is found below it.
//  ConfigPath: the bot's configuration file; relative until a command that
//              works on control/config.txt makes it absolute.
extern QString BaseDir;
extern QString ConfigPath;

// Title of the program's message and error boxes.
inline constexpr char kAppTitle[] = "LUMSET";

// Relative paths inside the bot folder, joined with '/' (Qt's separator on
// every platform).
inline constexpr char kConfigRelPath[] = "control/config.txt";
inline constexpr char kServersRelPath[] = "tables/servers.txt";
inline constexpr char kItemsControlRelPath[] = "control/items_control.txt";

// `executableDir` made absolute and clean, with a trailing separator.
QString baseDirOf(const QString& executableDir);
