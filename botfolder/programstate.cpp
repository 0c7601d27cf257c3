/*
 * Defines the two program-wide path globals and turns an executable's folder into a base folder
 * ending in '/'.
 */
#include "botfolder/programstate.h"

#include <QDir>
#include <QFileInfo>

QString BaseDir;
QString ConfigPath;

QString baseDirOf(const QString& executableDir) {
    QString dir = QDir::cleanPath(QFileInfo(executableDir).absoluteFilePath());
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir;
}
