#include "mapregion.h"

#include <QMouseEvent>

MapRegion::MapRegion(const QString& mapName, QWidget* parent)
    : QWidget(parent), m_mapName(mapName) {
    setCursor(Qt::PointingHandCursor);
}

void MapRegion::mousePressEvent(QMouseEvent* event) {
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void MapRegion::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        emit clicked();
}
