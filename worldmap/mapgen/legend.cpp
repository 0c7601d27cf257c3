// The map's key and its compass: what a walled tile, a plain tile, a cave
// mouth and a chest mean, drawn in the empty sea of the picture's corners.

#include "terrain.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace mapgen {
// Declared here as well as in worldpicture.cpp, which calls both, so these signatures must match
// the definitions below or the link fails.
void drawLegend(QPainter& painter);
void drawCompass(QPainter& painter, QPointF centre);
} // namespace mapgen

void mapgen::drawLegend(QPainter& painter) {
    // Legend sits in the picture's lower-left corner. Four rows step 42 from top+22, so the last
    // row spans 148 to 178, inside the box's 190 height.
    const QRectF box(30, 1735, 700, 190);
    painter.setPen(QPen(palette::kCoast, 3));
    painter.setBrush(QColor(244, 234, 204, 235));
    painter.drawRoundedRect(box, 12, 12);

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(20);
    painter.setFont(font);
    const qreal left = box.left() + 24;
    // The icon column starts 24 px in and is 48 wide, so labels begin at 124, clear of every icon.
    const qreal textLeft = left + 70;
    const qreal rowStep = 42;
    qreal y = box.top() + 22;

    // A town.
    painter.setPen(QPen(QColor(128, 36, 30), 5));
    painter.setBrush(QColor(226, 208, 170));
    painter.drawRect(QRectF(left, y, 48, 30));
    painter.setPen(Qt::black);
    painter.drawText(QRectF(textLeft, y, 560, 30), Qt::AlignVCenter, QString::fromUtf8("город"));
    // A field.
    y += rowStep;
    painter.setPen(QPen(QColor(100, 130, 70), 2));
    painter.setBrush(QColor(150, 196, 104));
    painter.drawRoundedRect(QRectF(left, y, 48, 30), 6, 6);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(textLeft, y, 560, 30), Qt::AlignVCenter, QString::fromUtf8("поле"));
    // A dungeon entrance.
    y += rowStep;
    // Uses the same pen and brush as drawDungeonColumns, so the key matches the map's cave mouths.
    painter.setPen(QPen(palette::kDungeonGlow, 2));
    painter.setBrush(palette::kDungeon);
    // The 25-wide mouth at left+12 centres on the 48-wide icon column.
    painter.drawRoundedRect(QRectF(left + 12, y - 2, 25, 34), 8, 8);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(textLeft, y, 560, 30), Qt::AlignVCenter,
                     QString::fromUtf8("вход в подземелье (D1 … D6 — уровни)"));
    // A storage NPC.
    y += rowStep;
    // Same outline and fill as the chests drawStorageSpots puts under storage buttons.
    painter.setPen(QPen(QColor(60, 20, 10), 1.5));
    painter.setBrush(palette::kStorage);
    painter.drawRoundedRect(QRectF(left + 15, y + 7, 17, 15), 3, 3);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(textLeft, y, 560, 30), Qt::AlignVCenter,
                     QString::fromUtf8("склад Кафры (K)"));
}

void mapgen::drawCompass(QPainter& painter, QPointF centre) {
    const qreal radius = 70;
    painter.setPen(QPen(QColor(250, 240, 210), 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, radius * 0.75, radius * 0.75);
    // Four needles, one per quarter turn. Quarter 0 keeps the needle pointing up (negative y) and
    // is filled red, marking north.
    for (int quarter = 0; quarter < 4; ++quarter) {
        // save/restore stops translate and rotate from stacking across quarters.
        painter.save();
        painter.translate(centre);
        painter.rotate(90.0 * quarter);
        QPolygonF needle;
        needle << QPointF(0, -radius) << QPointF(12, 0) << QPointF(-12, 0);
        painter.setPen(Qt::NoPen);
        painter.setBrush(quarter == 0 ? QColor(200, 40, 30) : QColor(250, 240, 210));
        painter.drawPolygon(needle);
        painter.restore();
    }
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setBold(true);
    font.setPixelSize(26);
    painter.setFont(font);
    painter.setPen(QColor(250, 240, 210));
    // Box bottom is centre.y-74, so the letter sits just above the north tip at -70.
    painter.drawText(QRectF(centre.x() - 20, centre.y() - radius - 36, 40, 32), Qt::AlignCenter,
                     QString::fromUtf8("С"));
}
