#pragma once

#include <QPixmap>
#include <QString>

namespace guicommon {

// Decodes a picture of a known format ("PNG", "JPEG"). Without a known
// format Qt loads every image plugin to ask each whether it reads the file;
// with one, a PNG needs no plugin and a JPEG only the JPEG plugin.
QPixmap readPicture(const QString& path, const char* format);

} // namespace guicommon
