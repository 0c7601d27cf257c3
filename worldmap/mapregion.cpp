/*
 * Turns mouse and key input into one clicked signal. A left press and release inside the widget,
 * or Space, Return or Enter, each emit it. It paints a dashed highlight frame one pixel inside its
 * edge only while it has focus.
 */
#include "mapregion.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

MapRegion::MapRegion(const QString& mapName, QWidget* parent)
    : QWidget(parent), m_mapName(mapName) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(mapName);
}

void MapRegion::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
        event->accept();
        emit clicked();
        return;
    }
    QWidget::keyPressEvent(event);
}

void MapRegion::paintEvent(QPaintEvent*) {
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::DashLine));
    painter.drawRect(rect().adjusted(1, 1, -1, -1));
}

void MapRegion::mousePressEvent(QMouseEvent* event) {
    // Only a left press arms the click; a press of any other button disarms a click already armed.
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void MapRegion::mouseReleaseEvent(QMouseEvent* event) {
    // A release outside the widget, or after a non-left press, clears the flag without a click.
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        emit clicked();
}
