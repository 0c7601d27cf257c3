#include "worldpicture.h"

#include "terrain.h"
#include "worldmap/tables/maptables.h"

#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

using maptables::PickPoint;

namespace mapgen {
void drawLegend(QPainter& painter);
void drawCompass(QPainter& painter, QPointF centre);
} // namespace mapgen

namespace {

// Sea with a faint swell, so open water reads as water and not as a gap.
void drawSea(QPainter& painter) {
    const QRect all(QPoint(0, 0), maptables::kPictureSize);
    QLinearGradient gradient(0, 0, all.width(), all.height());
    gradient.setColorAt(0, mapgen::palette::kShallowSea);
    gradient.setColorAt(1, mapgen::palette::kDeepSea);
    painter.fillRect(all, gradient);
    // A fixed seed keeps every build's picture the same.
    QRandomGenerator random(1949);
    painter.setPen(QPen(QColor(255, 255, 255, 40), 2));
    for (int i = 0; i < 900; ++i) {
        const int x = random.bounded(all.width());
        const int y = random.bounded(all.height());
        painter.drawArc(x, y, 16, 8, 20 * 16, 140 * 16);
    }
}

// Land is every region grown by a margin and rounded: neighbouring maps
// merge into continents, distant ones stay islands.
QPainterPath landShape(int margin) {
    QPainterPath land;
    land.setFillRule(Qt::WindingFill);
    for (const PickPoint& region : maptables::regions()) {
        const QRectF grown = QRectF(region.rect).adjusted(-margin, -margin, margin, margin);
        land.addRoundedRect(grown, margin * 1.5, margin * 1.5);
    }
    return land.simplified();
}

void drawLand(QPainter& painter) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 50));
    painter.drawPath(landShape(34)); // the surf
    painter.setPen(QPen(mapgen::palette::kCoast, 3));
    painter.setBrush(mapgen::palette::kLand);
    painter.drawPath(landShape(22));
}

std::vector<QRect> buttonSquares() {
    std::vector<QRect> squares;
    for (const auto* list : {&maptables::storageButtons(), &maptables::dungeonButtons()}) {
        for (const PickPoint& button : *list)
            squares.push_back(button.rect.adjusted(-2, -2, 2, 2));
    }
    return squares;
}

bool coversButton(const QRect& box, const std::vector<QRect>& squares) {
    for (const QRect& square : squares) {
        if (box.intersects(square))
            return true;
    }
    return false;
}

// Where a label of `size` can stand in `region` without lying under a
// button: the top of the tile, its middle or its bottom; then any spot inside
// the tile (reaching a few pixels past its sides), nearest the middle first;
// then on its top or bottom edge like a banner.
std::optional<QRect> freeSpot(const QRect& region, QSize size, const std::vector<QRect>& squares) {
    const QRect inner = region.adjusted(5, 4, -5, -4);
    const int centred = inner.center().x() - size.width() / 2;
    std::vector<QPoint> spots = {{centred, inner.top() + 2},
                                 {centred, inner.center().y() - size.height() / 2},
                                 {centred, inner.bottom() - size.height() - 1}};
    std::vector<int> lefts;
    for (int left = region.left() - 6; left + size.width() <= region.right() + 6; left += 2)
        lefts.push_back(left);
    std::stable_sort(lefts.begin(), lefts.end(), [centred](int a, int b) {
        return std::abs(a - centred) < std::abs(b - centred);
    });
    for (int top = inner.top(); top + size.height() <= inner.bottom(); top += 2) {
        for (int left : lefts)
            spots.emplace_back(left, top);
    }
    spots.emplace_back(centred, region.top() - size.height() / 2);
    spots.emplace_back(centred, region.bottom() - size.height() / 2);
    for (const QPoint& spot : spots) {
        const QRect box(spot, size);
        if (!coversButton(box, squares))
            return box;
    }
    return std::nullopt;
}

// The label: the font shrinks until the name fits the tile and a spot free
// of buttons is found. Returns false when no spot is free even at the
// smallest size (the label then stands at the top, partly hidden).
bool drawLabel(QPainter& painter, const PickPoint& region, const mapgen::Terrain& terrain,
               const std::vector<QRect>& squares) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    const int innerWidth = region.rect.width() - 10;
    constexpr int kSmallest = 8;
    int pixels = terrain.kind == mapgen::PlaceKind::Town ? 15 : 12;
    std::optional<QRect> box;
    QSize size;
    for (; pixels >= kSmallest; --pixels) {
        font.setPixelSize(pixels);
        const QFontMetrics metrics(font);
        const int textWidth = metrics.horizontalAdvance(region.text);
        if (textWidth > innerWidth && pixels > kSmallest)
            continue;
        size = QSize(textWidth + 6, metrics.height() + 2);
        box = freeSpot(region.rect, size, squares);
        if (box)
            break;
    }
    if (!box) {
        font.setPixelSize(kSmallest);
        box =
            QRect(QPoint(region.rect.center().x() - size.width() / 2, region.rect.top() + 6), size);
    }
    painter.setFont(font);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, terrain.kind == mapgen::PlaceKind::Town ? 200 : 130));
    painter.drawRoundedRect(*box, 4, 4);
    painter.setPen(terrain.ink);
    painter.drawText(*box, Qt::AlignCenter, region.text);
    return pixels >= kSmallest;
}

// Fields are plain tiles; towns have a wall, a square and a keep, so a
// player spots them at a glance; special places get a dashed rim.
void drawTile(QPainter& painter, const PickPoint& region, const mapgen::Terrain& terrain) {
    const QRectF tile = QRectF(region.rect).adjusted(1.5, 1.5, -1.5, -1.5);
    switch (terrain.kind) {
    case mapgen::PlaceKind::Field:
        painter.setPen(QPen(terrain.edge, 2));
        painter.setBrush(terrain.ground);
        painter.drawRoundedRect(tile, 6, 6);
        painter.setPen(QPen(terrain.edge.lighter(120), 1, Qt::DotLine));
        painter.drawLine(tile.center() - QPointF(tile.width() / 3, 0),
                         tile.center() + QPointF(tile.width() / 3, 0));
        break;
    case mapgen::PlaceKind::Town: {
        painter.setPen(QPen(terrain.edge, 5));
        painter.setBrush(terrain.ground);
        painter.drawRect(tile.adjusted(2, 2, -2, -2));
        painter.setPen(QPen(terrain.edge.lighter(140), 1));
        painter.setBrush(terrain.ground.darker(108));
        const QRectF square(tile.center() - QPointF(14, 14), QSizeF(28, 28));
        painter.drawEllipse(square);
        painter.setBrush(terrain.edge);
        for (const QPointF& corner :
             {tile.topLeft(), tile.topRight(), tile.bottomLeft(), tile.bottomRight()})
            painter.drawRect(QRectF(corner - QPointF(5, 5), QSizeF(10, 10)));
        break;
    }
    case mapgen::PlaceKind::Special:
        painter.setPen(QPen(terrain.edge, 2, Qt::DashLine));
        painter.setBrush(terrain.ground);
        painter.drawRoundedRect(tile, 10, 10);
        break;
    }
}

// A cave mouth behind each dungeon column, so the entrance shows even while
// the buttons are hidden.
void drawDungeonColumns(QPainter& painter) {
    QRect column;
    int current = -1;
    auto flush = [&] {
        if (current < 0)
            return;
        const QRectF mouth = QRectF(column).adjusted(-4, -4, 4, 4);
        painter.setPen(QPen(mapgen::palette::kDungeonGlow, 2));
        painter.setBrush(mapgen::palette::kDungeon);
        painter.drawRoundedRect(mouth, 8, 8);
    };
    for (const PickPoint& button : maptables::dungeonButtons()) {
        if (button.column != current) {
            flush();
            current = button.column;
            column = button.rect;
        } else {
            column = column.united(button.rect);
        }
    }
    flush();
}

// A chest where each storage NPC stands, under its button.
void drawStorageSpots(QPainter& painter) {
    for (const PickPoint& button : maptables::storageButtons()) {
        const QRectF chest = QRectF(button.rect).adjusted(1, 3, -1, -1);
        painter.setPen(QPen(QColor(60, 20, 10), 1.5));
        painter.setBrush(mapgen::palette::kStorage);
        painter.drawRoundedRect(chest, 3, 3);
        painter.setPen(QPen(QColor(250, 210, 80), 2));
        painter.drawLine(QPointF(chest.left(), chest.center().y()),
                         QPointF(chest.right(), chest.center().y()));
    }
}

void drawTitle(QPainter& painter) {
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setBold(true);
    font.setPixelSize(54);
    painter.setFont(font);
    painter.setPen(QColor(250, 240, 210));
    painter.drawText(QRect(60, 40, 1100, 80), Qt::AlignLeft | Qt::AlignVCenter,
                     QString::fromUtf8("Вардеш Онлайн"));
    font.setPixelSize(24);
    font.setBold(false);
    painter.setFont(font);
    painter.drawText(QRect(64, 112, 1100, 40), Qt::AlignLeft | Qt::AlignVCenter,
                     QString::fromUtf8("Карта локаций"));
}

} // namespace

QImage mapgen::drawWorldMap() {
    QImage picture(maptables::kPictureSize, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    drawSea(painter);
    drawLand(painter);
    // In number order, so where tiles overlap the higher number lies on top,
    // as it takes the click there.
    for (const PickPoint& region : maptables::regions())
        drawTile(painter, region, terrainOf(region.text));
    drawDungeonColumns(painter);
    drawStorageSpots(painter);
    const std::vector<QRect> squares = buttonSquares();
    for (const PickPoint& region : maptables::regions()) {
        if (!drawLabel(painter, region, terrainOf(region.text), squares))
            std::fprintf(stderr, "lumset_mapgen: a button hides the label of %s\n",
                         qPrintable(region.objectName));
    }
    drawTitle(painter);
    drawCompass(painter, QPointF(2620, 180));
    drawLegend(painter);
    painter.end();
    return picture;
}
