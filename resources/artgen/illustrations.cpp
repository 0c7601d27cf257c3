// The illustrations of the window's pages and the strip of skill pictures.

#include "art.h"

#include <QPainter>
#include <QRadialGradient>

namespace art {

// -------------------------------------------------------------- illustrations

namespace {

// A sword drawn pointing "up" from the guard at `at`, then rotated by `angle`.
void drawSword(QPainter& p, QPointF at, qreal angle, qreal len, qreal w) {
    // The guard sits at the local origin with the blade toward negative y; save and restore keep
    // the translate, rotate, pen and brush from reaching the caller.
    p.save();
    p.translate(at);
    p.rotate(angle);
    QPainterPath blade;
    blade.moveTo(-w / 2, 0);
    // The point's taper starts 1.3 widths below the tip: with w = 5.5 and len = 38, as attackArt
    // passes, the tip is at y = -38 and the taper at -30.85.
    blade.lineTo(-w / 2, -len + w * 1.3);
    blade.lineTo(0, -len);
    blade.lineTo(w / 2, -len + w * 1.3);
    blade.lineTo(w / 2, 0);
    blade.closeSubpath();
    // Close stops at 0.48 and 0.52 make a sharp light-to-dark step down the blade's middle, which
    // reads as a ridge.
    QLinearGradient steel(-w / 2, 0, w / 2, 0);
    steel.setColorAt(0, QColor("#ffffff"));
    steel.setColorAt(0.48, QColor("#d5dde8"));
    steel.setColorAt(0.52, QColor("#9aa9bb"));
    steel.setColorAt(1, QColor("#73839a"));
    p.setPen(QPen(kInk, 0.9));
    p.setBrush(steel);
    p.drawPath(blade);
    p.setBrush(vertical(-w * 0.3, w * 0.5, QColor("#ffe28a"), kGoldDark));
    // The guard is 3.4 widths wide, from y = -0.25w to 0.45w; the grip runs from there to 2.05w,
    // and the pommel centred at 2.4w overlaps its end.
    p.drawRoundedRect(QRectF(-w * 1.7, -w * 0.25, w * 3.4, w * 0.7), w * 0.3, w * 0.3);
    p.setBrush(QColor("#7a4a2a"));
    p.drawRect(QRectF(-w * 0.3, w * 0.45, w * 0.6, w * 1.6));
    p.setBrush(kGold);
    p.drawEllipse(QPointF(0, w * 2.4), w * 0.42, w * 0.42);
    p.restore();
}

void drawSlime(QPainter& p, const QRectF& b) {
    const qreal l = b.left(), r = b.right(), t = b.top(), bt = b.bottom();
    const qreal w = b.width(), h = b.height(), cx = b.center().x();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    // Drawn first so the blob covers it; it reaches 2 px past each side of b and 3 px below its
    // bottom.
    p.drawEllipse(QRectF(l - 2, bt - 3, w + 4, 6));

    QPainterPath s;
    s.moveTo(l + w * 0.1, bt);
    s.cubicTo(l - w * 0.06, bt - h * 0.05, l, t + h * 0.4, l + w * 0.3, t + h * 0.18);
    s.cubicTo(cx - w * 0.08, t + h * 0.06, cx - w * 0.02, t - h * 0.04, cx + w * 0.06, t);
    s.cubicTo(r - w * 0.12, t + h * 0.1, r + w * 0.04, t + h * 0.5, r - w * 0.06, bt - h * 0.05);
    s.quadTo(r - w * 0.1, bt, r - w * 0.16, bt);
    s.closeSubpath();
    QRadialGradient jelly(l + w * 0.35, t + h * 0.3, w * 0.8);
    jelly.setColorAt(0, QColor("#b8f56a"));
    jelly.setColorAt(0.6, QColor("#5cc83b"));
    jelly.setColorAt(1, QColor("#2d7a2a"));
    p.setPen(QPen(QColor("#173d17"), 1.1));
    p.setBrush(jelly);
    p.drawPath(s);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawEllipse(QRectF(l + w * 0.2, t + h * 0.28, w * 0.14, h * 0.14));

    // Squeezed-shut ">  <" eyes: the blob has just been hit.
    const qreal ey = t + h * 0.55, ex = w * 0.15, s2 = h * 0.1;
    p.setPen(roundPen(QColor("#173d17"), 1.4));
    p.setBrush(Qt::NoBrush);
    // Each chevron points toward the middle; attackArt's 44 by 31 box gives ex = 6.6 and s2 = 3.1,
    // so the left vertex is 3.5 px left of centre and its arms reach 9.7 px left.
    p.drawPolyline(
        QPolygonF({{cx - ex - s2, ey - s2}, {cx - ex + s2, ey}, {cx - ex - s2, ey + s2}}));
    p.drawPolyline(
        QPolygonF({{cx + ex + s2, ey - s2}, {cx + ex - s2, ey}, {cx + ex + s2, ey + s2}}));
    // Angles are in sixteenths of a degree: 0 to 180 * 16 is the upper half of the 5 by 4 ellipse,
    // a small arch under the eyes.
    p.drawArc(QRectF(cx - 2.5, ey + s2 * 1.2, 5, 4), 0, 180 * 16);
}

} // namespace

QImage attackArt() {
    QImage img = canvas(65, 81);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(img.rect(), vertical(0, 81, QColor("#2a2350"), QColor("#6a4d8c")));
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(56, 81, QColor("#3f8a3a"), QColor("#1f4d25")));
    p.drawEllipse(QRectF(-30, 58, 125, 60));

    drawSlime(p, QRectF(9, 44, 44, 31));

    // Rotating the sword by `angle` points its tip along (angle - 90) degrees.
    const QPointF pivot(57, 9);
    // At reach 44 the swing's start (about 14.5, -2.4) is off the top edge and its end (about
    // 33.7, 46.3) lands on the blob, whose top is at y = 44.
    const qreal reach = 44, from = 285, to = 212;
    // Uses drawSword's convention, 0 straight up and growing clockwise on screen, so the trail and
    // stars line up with the rotated blade.
    auto onArc = [&](qreal angle, qreal radius) {
        const qreal a = qDegreesToRadians(angle - 90);
        return QPointF(pivot.x() + radius * qCos(a), pivot.y() + radius * qSin(a));
    };

    // Crescent trail left behind by the swing, strongest right behind the blade.
    QPolygonF trail;
    // The outer edge is walked out at radius 45, then the inner edge back with its radius going
    // from 35 at the blade to 45 at the start, so the band tapers from 10 px to nothing.
    for (int i = 0; i <= 24; ++i)
        trail << onArc(from + (to - from) * i / 24.0, reach + 1);
    for (int i = 24; i >= 0; --i)
        trail << onArc(from + (to - from) * i / 24.0, reach + 1 - 10 * i / 24.0);
    QLinearGradient fade(onArc(from, reach), onArc(to, reach));
    fade.setColorAt(0, QColor(255, 255, 255, 0));
    fade.setColorAt(1, QColor(235, 245, 255, 210));
    p.setPen(Qt::NoPen);
    p.setBrush(fade);
    p.drawPolygon(trail);

    // The tip at radius 38 lies inside the trail's 35 to 45 band at the blade; the grip falls on
    // the far side of the pivot.
    drawSword(p, pivot, to, reach - 6, 5.5);

    // Droplets knocked off the blob by the hit.
    p.setPen(QPen(QColor("#173d17"), 0.7));
    p.setBrush(QColor("#8fe05a"));
    p.drawEllipse(QPointF(48, 38), 2, 2.3);
    p.drawEllipse(QPointF(53, 44), 1.4, 1.5);
    p.drawEllipse(QPointF(14, 36), 1.6, 1.8);

    p.setPen(QPen(QColor("#8a5a00"), 0.6));
    p.setBrush(QColor("#fff3a0"));
    // Both stars mark the end of the swing, 1 px lower, the white one over the pale yellow one.
    p.drawPath(starPath(onArc(to, reach) + QPointF(0, 1), 4, 9, 2.2, -45));
    p.setBrush(QColor("#ffffff"));
    p.drawPath(starPath(onArc(to, reach) + QPointF(0, 1), 4, 4, 1.2, 0));
    return img;
}

namespace {

// Simple silhouette pieces shared by the party figures.
void limb(QPainter& p, QPointF a, QPointF b, qreal w) {
    p.setPen(roundPen(kInk, w));
    p.drawLine(a, b);
}

} // namespace

QImage partyArt() {
    QImage img = canvas(113, 57);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 50);
    sky.setColorAt(0, QColor("#3b2d6b"));
    sky.setColorAt(0.55, QColor("#c75b7a"));
    sky.setColorAt(1, QColor("#ffb25e"));
    p.fillRect(img.rect(), sky);
    // Beyond radius 22 the default pad spread repeats the transparent end colour, so filling the
    // whole image only adds a glow around (56, 44).
    QRadialGradient sun(56, 44, 22);
    sun.setColorAt(0, QColor(255, 240, 180, 255));
    sun.setColorAt(0.45, QColor(255, 220, 140, 200));
    sun.setColorAt(1, QColor(255, 200, 120, 0));
    p.fillRect(img.rect(), sun);
    p.setPen(Qt::NoPen);
    QPainterPath hills;
    hills.moveTo(0, 44);
    hills.cubicTo(20, 34, 35, 40, 50, 42);
    hills.cubicTo(70, 44, 85, 33, 113, 40);
    hills.lineTo(113, 57);
    hills.lineTo(0, 57);
    p.fillPath(hills, QColor("#6b3f6e"));
    // Covers the hills' lower part; the figures' feet at y = 50 stand on its top edge.
    p.fillRect(QRectF(0, 50, 113, 7), kInk);
    p.setBrush(kInk);

    // Warrior: horned helm, round shield, raised sword.
    p.drawEllipse(QPointF(24, 18), 4, 4.2);
    limb(p, {21, 15}, {18.5, 11}, 1.4);
    limb(p, {27, 15}, {29.5, 11}, 1.4);
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygonF({{17, 23}, {31, 23}, {28, 36}, {20, 36}}));
    limb(p, {22, 35}, {19, 50}, 3.4);
    limb(p, {26, 35}, {30, 50}, 3.4);
    limb(p, {30, 24}, {35, 18}, 3);
    // The blade continues from the hand at (35, 18) up to (41, 4); the next stroke crosses it as
    // the guard.
    limb(p, {35, 18}, {41, 4}, 1.8);
    limb(p, {32, 17}, {38, 20}, 1.6);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(16, 30), 6.5, 6.5);

    // Mage: pointed hat, long robe, staff with a glowing orb.
    p.drawEllipse(QPointF(56, 18), 3.8, 4);
    p.drawPolygon(QPolygonF({{48, 16}, {64, 16}, {57, 9}, {60, 2}, {53, 8}}));
    p.drawPolygon(QPolygonF({{52, 22}, {60, 22}, {66, 50}, {46, 50}}));
    limb(p, {59, 25}, {66, 29}, 2.8);
    limb(p, {67, 9}, {67, 50}, 1.6);
    // Painted after the staff so the orb covers the staff's top end at y = 9.
    QRadialGradient glow(67, 8, 7);
    glow.setColorAt(0, QColor(200, 255, 255, 255));
    glow.setColorAt(0.35, QColor(90, 220, 255, 220));
    glow.setColorAt(1, QColor(90, 220, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QPointF(67, 8), 7, 7);
    // The glow replaced the ink brush, and the archer's fills need it back.
    p.setBrush(kInk);

    // Archer: hood, quiver, drawn bow.
    p.drawEllipse(QPointF(88, 18), 3.8, 4);
    p.drawPolygon(QPolygonF({{84, 17}, {86, 12}, {90, 13}, {83, 22}}));
    p.drawPolygon(QPolygonF({{83, 23}, {93, 23}, {92, 36}, {84, 36}}));
    limb(p, {86, 35}, {82, 50}, 3.2);
    limb(p, {90, 35}, {94, 50}, 3.2);
    limb(p, {80, 21}, {86, 30}, 2.6);
    limb(p, {92, 25}, {101, 24}, 2.4);
    limb(p, {91, 25}, {93, 24}, 2.4);
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(kInk, 1.6));
    // Right half of the ellipse centred at (98, 24), from -75 to 75 degrees; its ends at about
    // (99.5, 11.4) and (99.5, 36.6) are where the two string lines start, meeting at the draw
    // point (93, 24).
    p.drawArc(QRectF(92, 11, 12, 26), -75 * 16, 150 * 16);
    p.setPen(QPen(kInk, 0.7));
    p.drawLine(QPointF(99.5, 11.5), QPointF(93, 24));
    p.drawLine(QPointF(93, 24), QPointF(99.5, 36.5));
    limb(p, {93, 24}, {108, 24}, 1);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawPolygon(QPolygonF({{111, 24}, {107, 22}, {107, 26}}));
    return img;
}

namespace {

// A side-on walker; `stride` swings the legs and arms in opposite phases.
void drawWalker(QPainter& p, QPointF feet, qreal h, const QColor& cloak, const QColor& hair,
                qreal stride) {
    // Figure points use a 32-unit grid with y measured up from the feet; at() scales by u = h / 32
    // and flips y. With h = 26, u = 0.8125 and the head at 28.5 units is about 23.2 px above the
    // feet.
    const qreal u = h / 32.0;
    const QColor skin("#f1c29a"), boots("#3b2a22");
    auto at = [&](qreal x, qreal y) { return QPointF(feet.x() + x * u, feet.y() - y * u); };
    p.setPen(roundPen(boots, 3.4 * u));
    p.drawLine(at(0, 14), at(-stride, 0));
    p.drawLine(at(0, 14), at(stride, 0));
    p.setPen(QPen(kInk, 0.8));
    p.setBrush(vertical(feet.y() - 24 * u, feet.y() - 10 * u, cloak.lighter(125), cloak));
    p.drawPolygon(QPolygonF({at(-3, 25), at(3, 25), at(5.5, 11), at(-5.5, 11)}));
    p.setPen(roundPen(cloak.darker(130), 2.6 * u));
    p.drawLine(at(0, 23), at(stride * 0.8, 15));
    p.setPen(QPen(kInk, 0.8));
    p.setBrush(skin);
    p.drawEllipse(at(0.6, 28.5), 3.6 * u, 3.8 * u);
    p.setBrush(hair);
    // The corners are given top-left then bottom-right after the flip; the chord from 60 to 240
    // degrees covers the head's upper-left half, away from the eye at +2.6 units.
    p.drawChord(QRectF(at(-3.2, 32.6), at(4.4, 25)), 60 * 16, 180 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(at(2.6, 29), 0.6 * u, 0.6 * u);
}

} // namespace

// Painted back to front, ending with the far walker and then the near one, so nearer things
// overlap farther ones.
QImage followArt() {
    QImage img = canvas(105, 89);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(img.rect(), vertical(0, 34, QColor("#7fc4f0"), QColor("#d8f0ff")));
    p.setPen(Qt::NoPen);
    QPainterPath hills;
    hills.moveTo(0, 34);
    hills.lineTo(18, 20);
    hills.lineTo(30, 28);
    hills.lineTo(48, 14);
    hills.lineTo(66, 30);
    hills.lineTo(84, 19);
    hills.lineTo(105, 32);
    hills.lineTo(105, 40);
    hills.lineTo(0, 40);
    p.fillPath(hills, QColor("#8d9bc4"));
    // The grass from y = 33 covers the lower part of the hills, whose fill reaches y = 40.
    p.fillRect(QRectF(0, 33, 105, 56), vertical(33, 89, QColor("#8fd16a"), QColor("#3f8f3e")));
    p.setBrush(QColor(255, 255, 255, 230));
    for (const QRectF& puff : {QRectF(8, 6, 14, 7), QRectF(15, 3, 12, 9), QRectF(23, 6, 12, 7)})
        p.drawEllipse(puff);

    // A lone tree on the far side of the track sets the scale.
    p.fillRect(QRectF(57, 34, 2.4, 9), QColor("#6b4424"));
    p.setBrush(QColor("#2f7a35"));
    p.drawEllipse(QRectF(51.5, 23, 13, 14));
    p.setBrush(QColor("#4fa04a"));
    p.drawEllipse(QRectF(53.5, 24.5, 7, 7));

    // Dirt track running from the foreground to the distance.
    QPainterPath track;
    // The track is 40 px wide along the bottom (x = -10 to 30) but only 8 px tall where it leaves
    // the right edge (y = 42 to 50).
    track.moveTo(-10, 89);
    track.cubicTo(30, 70, 60, 56, 105, 42);
    track.lineTo(105, 50);
    track.cubicTo(70, 62, 45, 78, 30, 89);
    track.closeSubpath();
    p.fillPath(track, vertical(42, 89, QColor("#d9c08a"), QColor("#c49a5c")));

    // Footprints along the middle of the track, shrinking with distance.
    for (int i = 0; i < 7; ++i) {
        const qreal t = i / 6.0;
        const QPointF c(30 + t * 48, 77 - t * 23);
        const qreal s = 1.3 - t * 0.5;
        const qreal side = (i % 2) ? 2.0 : -2.0;
        p.save();
        // For the first print, side -2 and s = 1.3 shift it by (-1.04, -2.6); the -25 degree turn
        // roughly follows the slope between the first and last centres, and restore undoes both.
        p.translate(c + QPointF(side * 0.4, side) * s);
        p.rotate(-25);
        p.setBrush(QColor("#7a5226"));
        p.drawEllipse(QRectF(-2.4 * s, -1.1 * s, 3.4 * s, 2.2 * s));
        p.drawEllipse(QRectF(1.4 * s, -0.9 * s, 1.6 * s, 1.8 * s));
        p.restore();
    }

    // Each shadow is centred on the feet later passed to drawWalker, (82, 52) and (22, 80).
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawEllipse(QRectF(75, 50.5, 14, 3));
    p.drawEllipse(QRectF(12, 78, 20, 4));
    drawWalker(p, {82, 52}, 26, QColor("#3f6fd8"), QColor("#6b3a1f"), 3.2);
    drawWalker(p, {22, 80}, 36, QColor("#d84a3f"), QColor("#f0d060"), 4);
    return img;
}

// ------------------------------------------------------------------- skills

namespace {

using SkillDraw = void (*)(QPainter&, const QRectF&);

// flame(s) is the outline around the cell centre scaled by s; at s = 1 it runs from 11 above to 10
// below the centre.
void skillFire(QPainter& p, const QRectF& r) {
    const QPointF c = r.center();
    auto flame = [&](qreal s) {
        QPainterPath f;
        f.moveTo(c.x(), c.y() + 10 * s);
        f.cubicTo(c.x() - 9 * s, c.y() + 10 * s, c.x() - 9 * s, c.y() - 2 * s, c.x() - 3 * s,
                  c.y() - 11 * s);
        f.cubicTo(c.x() - 2 * s, c.y() - 5 * s, c.x() + 1 * s, c.y() - 4 * s, c.x() + 2 * s,
                  c.y() - 7 * s);
        f.cubicTo(c.x() + 5 * s, c.y() - 3 * s, c.x() + 9 * s, c.y() + 2 * s, c.x() + 7 * s,
                  c.y() + 6 * s);
        f.cubicTo(c.x() + 6 * s, c.y() + 9 * s, c.x() + 3 * s, c.y() + 10 * s, c.x(),
                  c.y() + 10 * s);
        return f;
    };
    p.setPen(QPen(QColor("#6e1500"), 0.9));
    p.setBrush(vertical(r.top() + 4, r.bottom() - 4, QColor("#ff9a2a"), QColor("#e8360f")));
    p.drawPath(flame(1.0));
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(r.top() + 10, r.bottom() - 4, QColor("#fff6a8"), QColor("#ffc93a")));
    // The half-size flame would end 5 below the centre; shifted 4.5 down its base is at 9.5, just
    // inside the outer flame's base at 10.
    p.drawPath(flame(0.5).translated(0, 4.5));
}

void skillIce(QPainter& p, const QRectF& r) {
    const QPointF c = r.center();
    // Pass 0 strokes every arm thick and dark, pass 1 strokes it again thin and light on top, so
    // each line gets a dark outline; the pass order matters.
    for (int pass = 0; pass < 2; ++pass) {
        p.setPen(roundPen(pass ? QColor("#f2fbff") : QColor("#1d4f86"), pass ? 1.6 : 3.2));
        for (int i = 0; i < 6; ++i) {
            p.save();
            p.translate(c);
            p.rotate(i * 60);
            p.drawLine(QPointF(0, 0), QPointF(0, -11));
            p.drawLine(QPointF(0, -6.5), QPointF(-3.2, -9.5));
            p.drawLine(QPointF(0, -6.5), QPointF(3.2, -9.5));
            p.restore();
        }
    }
}

void skillHeal(QPainter& p, const QRectF& r) {
    QPainterPath cross;
    const QPointF c = r.center();
    cross.addRoundedRect(QRectF(c.x() - 3.5, c.y() - 10, 7, 20), 1.5, 1.5);
    cross.addRoundedRect(QRectF(c.x() - 10, c.y() - 3.5, 20, 7), 1.5, 1.5);
    // Winding fill plus simplified() merges the overlapping bars into one outline, so the stroke
    // traces the cross's edge and not both rectangles.
    cross.setFillRule(Qt::WindingFill);
    cross = cross.simplified();
    p.fillPath(cross.translated(1, 1), QColor(0, 60, 20, 120));
    p.setPen(QPen(QColor("#1d6b34"), 0.9));
    p.setBrush(vertical(c.y() - 10, c.y() + 10, Qt::white, QColor("#d6ffe0")));
    p.drawPath(cross);
}

void skillLightning(QPainter& p, const QRectF& r) {
    const QPointF o = r.topLeft();
    // The points are relative to the cell's top-left, spanning x = 8 to 23 and y = 3 to 28, sized
    // for the 31 px cells.
    QPolygonF bolt({{18, 3}, {8, 17}, {14.5, 17}, {11, 28}, {23, 12}, {16.5, 12}, {20, 3}});
    bolt.translate(o);
    p.setPen(QPen(QColor("#5a3a00"), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(vertical(r.top() + 3, r.bottom() - 3, QColor("#fffbd0"), QColor("#ffc400")));
    p.drawPolygon(bolt);
}

void skillShield(QPainter& p, const QRectF& r) {
    // The red face below is the same shield shape inset 3 px per side, 11 by 15, with the star at
    // its centre.
    const QRectF sr(r.left() + 7, r.top() + 5, 17, 21);
    p.setPen(QPen(kInk, 1));
    p.setBrush(vertical(sr.top(), sr.bottom(), QColor("#eef3f8"), QColor("#8593a6")));
    p.drawPath(shieldPath(sr));
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(sr.top(), sr.bottom(), QColor("#e04848"), QColor("#8c1d1d")));
    p.drawPath(shieldPath(sr.adjusted(3, 3, -3, -3)));
    p.setBrush(kGold);
    p.drawPath(starPath(sr.center() + QPointF(0, -0.5), 4, 3.5, 1.2));
}

void skillArrow(QPainter& p, const QRectF& r) {
    p.save();
    p.translate(r.center());
    // Rotating by -45 degrees turns +x up and to the right, so the head at x = 12.5 points to the
    // cell's upper-right corner.
    p.rotate(-45);
    // The shaft is stroked twice, dark and wide then light and narrow, giving it an outline.
    p.setPen(roundPen(QColor("#3b2410"), 3.2));
    p.drawLine(QPointF(-10, 0), QPointF(8, 0));
    p.setPen(roundPen(QColor("#c8955a"), 1.6));
    p.drawLine(QPointF(-10, 0), QPointF(8, 0));
    p.setPen(QPen(kInk, 0.8));
    p.setBrush(vertical(-4, 4, QColor("#f0f4f8"), QColor("#8593a6")));
    p.drawPolygon(QPolygonF({{12.5, 0}, {6, -4}, {7.5, 0}, {6, 4}}));
    p.setBrush(QColor("#d84a3f"));
    for (int s : {-1, 1})
        p.drawPolygon(QPolygonF({{-6, 0}, {-9, 4.0 * s}, {-12.5, 4.0 * s}, {-10, 0}}));
    p.restore();
}

void skillStar(QPainter& p, const QRectF& r) {
    const QPainterPath star = starPath(r.center() + QPointF(0, 1), 5, 11.5, 4.8);
    p.fillPath(star.translated(0.8, 0.8), QColor(0, 0, 0, 110));
    p.setPen(QPen(QColor("#7a4a00"), 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(vertical(r.top() + 4, r.bottom() - 4, QColor("#fff2a0"), QColor("#f0a020")));
    p.drawPath(star);
}

} // namespace

// Each Skill pairs a drawing function with the top and bottom colours of its cell's background
// gradient.
QImage skillsStrip() {
    struct Skill {
        SkillDraw draw;
        const char* top;
        const char* bottom;
    };
    const Skill skills[] = {
        {skillFire, "#6a1f14", "#2d0a08"},   {skillIce, "#2f7fc4", "#10335c"},
        {skillHeal, "#3fae5a", "#145028"},   {skillLightning, "#6b3fb0", "#2a1250"},
        {skillShield, "#5d6b7e", "#262e3a"}, {skillArrow, "#7e8f3a", "#334016"},
        {skillStar, "#2b3f8f", "#101a40"},
    };
    QImage img = canvas(233, 34, QColor("#15121d"));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // 7 cells of 31 px with 2 px gaps leave a 2 px margin on either side.
    for (int i = 0; i < 7; ++i) {
        // Cell i starts at x = 2 + 33i: the last, i = 6, covers x = 200 to 231, leaving 2 px to
        // the 233 px edge.
        const QRectF cell(2 + i * 33, 1, 31, 31);
        p.setPen(QPen(QColor("#0a0810"), 1));
        p.setBrush(
            vertical(cell.top(), cell.bottom(), QColor(skills[i].top), QColor(skills[i].bottom)));
        // The half-pixel inset puts the 1 px border on whole pixels inside the cell; the faint
        // line at 1.5 px gives a bevel.
        p.drawRoundedRect(cell.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
        p.setPen(QPen(QColor(255, 255, 255, 60), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(cell.adjusted(1.5, 1.5, -1.5, -1.5), 3, 3);
        p.save();
        // The clip stops a picture from painting over the outer border or the next cell; restore
        // drops it along with any pen or brush the drawing function set.
        p.setClipRect(cell.adjusted(1, 1, -1, -1));
        skills[i].draw(p, cell);
        p.restore();
    }
    return img;
}

} // namespace art
