#include "mappicture.h"

#include "worldmap/tables/maptables.h"

#include <QImageReader>
#include <QPaintEvent>
#include <QPainter>

MapPicture::MapPicture(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("WorldMap"));
    setFixedSize(maptables::kPictureSize);
    // Every pixel is painted from the image; nothing needs clearing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

MapPicture::~MapPicture() {
    // A worker still decoding must not outlive the widget it decodes for.
    if (m_decoding.valid())
        m_decoding.wait();
}

QImage MapPicture::decode() {
    // Named format and no probing: only the JPEG plugin is loaded.
    QImageReader reader(QStringLiteral(":/worldmap/worldmap.jpg"), "jpg");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

void MapPicture::startDecoding() {
    if (m_decoded || m_decoding.valid())
        return;
    m_decoding = std::async(std::launch::async, &MapPicture::decode);
}

void MapPicture::finishDecoding() {
    if (m_decoded)
        return;
    m_image = m_decoding.valid() ? m_decoding.get() : decode();
    m_decoded = true;
}

void MapPicture::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect exposed = event->rect();
    if (m_image.isNull()) {
        painter.fillRect(exposed, palette().color(QPalette::Window));
        return;
    }
    painter.drawImage(exposed.topLeft(), m_image, exposed);
}
