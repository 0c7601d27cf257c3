#pragma once

#include <QString>
#include <QStringList>
#include <functional>

using ProgramLauncher =
    std::function<bool(const QString& program, const QStringList& args, const QString& dir)>;

// Starts `program` detached, with `args` passed as they are (no shell).
bool startDetachedProgram(const QString& program, const QStringList& args, const QString& dir);

// Opens a text file in the desktop's handler for it, or else in the first text
// editor found on the system. The path is always one argument, so blanks and
// shell characters in it are harmless. Nothing is reported when no program can
// be started. Returns the program that was started, or an empty text.
QString openTextFile(const QString& path, const QString& workingDir, const ProgramLauncher& launch);
