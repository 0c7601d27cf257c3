#pragma once

// What the picture sources have in common: the palette, small drawing helpers
// and one function per picture, which main() saves under its file name.

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPen>
#include <QtMath>

namespace art {

inline const QColor kInk("#1b1428"); // outlines and silhouettes
inline const QColor kGold("#f2c14e");
inline const QColor kGoldDark("#a8741a");

inline QImage canvas(int w, int h, const QColor& fill = Qt::transparent) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(fill);
    return img;
}

inline QLinearGradient vertical(qreal y0, qreal y1, const QColor& a, const QColor& b) {
    QLinearGradient g(0, y0, 0, y1);
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    return g;
}

inline QPen roundPen(const QColor& c, qreal w) {
    return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

inline QPainterPath starPath(QPointF c, int points, qreal outer, qreal inner, qreal rotDeg = -90) {
    QPainterPath s;
    for (int i = 0; i < points * 2; ++i) {
        const qreal a = qDegreesToRadians(rotDeg + i * 180.0 / points);
        const qreal r = (i % 2) ? inner : outer;
        const QPointF pt(c.x() + r * qCos(a), c.y() + r * qSin(a));
        i ? s.lineTo(pt) : s.moveTo(pt);
    }
    s.closeSubpath();
    return s;
}

// The heraldic outline of the program icon, also used by the shield skill.
QPainterPath shieldPath(const QRectF& r);

// icons.cpp
QImage appIcon(int size);
QImage appIconTiny();
QImage connectionIcon();
QImage eyeIcon(bool struck);

// illustrations.cpp
QImage attackArt();
QImage partyArt();
QImage followArt();
QImage skillsStrip();

} // namespace art
