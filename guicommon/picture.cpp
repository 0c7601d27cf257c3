/*
 * Reads with only the given format, skipping detection; a failed read yields a null pixmap.
 */
#include "guicommon/picture.h"

#include <QImageReader>

QPixmap guicommon::readPicture(const QString& path, const char* format) {
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}
