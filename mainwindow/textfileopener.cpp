/*
 * Tries the desktop opener and then a list of text editors in turn, launching the first one found
 * on PATH that the launcher reports as started.
 */
#include "mainwindow/textfileopener.h"

#include <QProcess>
#include <QStandardPaths>

bool startDetachedProgram(const QString& program, const QStringList& args, const QString& dir) {
    return QProcess::startDetached(program, args, dir);
}

QString openTextFile(const QString& path, const QString& workingDir,
                     const ProgramLauncher& launch) {
    static const char* const kCandidates[] = {"xdg-open",   "gnome-text-editor", "gedit", "kate",
                                              "kwrite",     "mousepad",          "xed",   "pluma",
                                              "featherpad", "leafpad",           "geany"};
    for (const char* name : kCandidates) {
        QString program = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (program.isEmpty())
            continue;
        // A false from the launcher moves on to the next candidate, so an editor that fails to
        // start does not end the search.
        if (launch(program, {path}, workingDir))
            return program;
    }
    return QString();
}
