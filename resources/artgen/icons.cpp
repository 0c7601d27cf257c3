// The program icon at every size, and the small icons of the window.

#include "art.h"

#include <QFont>
#include <QPainter>
#include <QRadialGradient>

namespace art {

// ---------------------------------------------------------------- program icon

QPainterPath shieldPath(const QRectF& r) {
    QPainterPath s;
    const qreal cx = r.center().x();
    s.moveTo(r.left(), r.top());
    s.quadTo(cx, r.top() + r.height() * 0.08, r.right(), r.top());
    s.lineTo(r.right(), r.top() + r.height() * 0.5);
    s.cubicTo(r.right(), r.top() + r.height() * 0.78, cx + r.width() * 0.2,
              r.bottom() - r.height() * 0.08, cx, r.bottom());
    s.cubicTo(cx - r.width() * 0.2, r.bottom() - r.height() * 0.08, r.left(),
              r.top() + r.height() * 0.78, r.left(), r.top() + r.height() * 0.5);
    s.closeSubpath();
    return s;
}

namespace {

QPainterPath gearPath(QPointF c, int teeth, qreal root, qreal tip, qreal hole) {
    QPainterPath g;
    const qreal step = 360.0 / teeth;
    for (int i = 0; i < teeth; ++i) {
        const qreal a = i * step;
        // A tooth is narrower at the tip than at the root, like a real gear.
        const qreal angles[] = {a - step * 0.28, a - step * 0.17, a + step * 0.17, a + step * 0.28};
        const qreal radii[] = {root, tip, tip, root};
        for (int k = 0; k < 4; ++k) {
            const qreal rad = qDegreesToRadians(angles[k] - 90);
            const QPointF pt(c.x() + radii[k] * qCos(rad), c.y() + radii[k] * qSin(rad));
            (i == 0 && k == 0) ? g.moveTo(pt) : g.lineTo(pt);
        }
    }
    g.closeSubpath();
    QPainterPath h;
    h.addEllipse(c, hole, hole);
    return g.subtracted(h);
}

} // namespace

// The full design lives in a 128-unit square and is scaled to the target size.
QImage appIcon(int size) {
    QImage img = canvas(size, size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 128.0, size / 128.0);
    const qreal line = size <= 32 ? 7 : size <= 48 ? 5 : 3.5; // keep outlines visible when shrunk

    const int teeth = size <= 32 ? 8 : 10;
    QLinearGradient steel(0, 4, 0, 124);
    steel.setColorAt(0, QColor("#c9d2de"));
    steel.setColorAt(1, QColor("#5d6a7c"));
    p.setPen(QPen(kInk, line * 0.8));
    p.setBrush(steel);
    p.drawPath(gearPath({64, 64}, teeth, 49, 62, 30));

    const QRectF sr(28, 22, 72, 92);
    QLinearGradient blue(0, sr.top(), 0, sr.bottom());
    blue.setColorAt(0, QColor("#4f8ef7"));
    blue.setColorAt(1, QColor("#1c3c96"));
    p.setPen(QPen(kInk, line + 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(blue);
    p.drawPath(shieldPath(sr));
    p.setPen(QPen(kGold, line + 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shieldPath(sr.adjusted(2, 2, -2, -2)));

    // A soft sheen on the upper left half gives the shield some volume.
    QPainterPath sheen = shieldPath(sr.adjusted(8, 8, -8, -8)).intersected(QPainterPath([] {
        QPainterPath t;
        t.addRect(0, 0, 64, 128);
        return t;
    }()));
    p.fillPath(sheen, QColor(255, 255, 255, 40));

    // A bold serif capital reads as "heraldic"; centre it on the shield's field.
    QFont serif(QStringLiteral("DejaVu Serif"));
    serif.setBold(true);
    serif.setPixelSize(66);
    QPainterPath letter;
    letter.addText(0, 0, serif, QStringLiteral("L"));
    const QRectF lb = letter.boundingRect();
    letter.translate(QPointF(64, 63) - lb.center());
    p.fillPath(letter.translated(3, 3), QColor(0, 0, 0, 90));
    QLinearGradient goldFill(0, 38, 0, 90);
    goldFill.setColorAt(0, QColor("#fff1b8"));
    goldFill.setColorAt(1, kGold);
    p.setPen(QPen(kGoldDark, line * 0.6));
    p.setBrush(goldFill);
    p.drawPath(letter);
    return img;
}

// At 16 px the gear turns into noise, so the small icon is the shield alone,
// with the letter snapped to whole pixels.
QImage appIconTiny() {
    QImage img = canvas(16, 16);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF sr(1.5, 0.5, 13, 15);
    p.setPen(QPen(kInk, 1));
    p.setBrush(vertical(0, 16, QColor("#4f8ef7"), QColor("#1c3c96")));
    p.drawPath(shieldPath(sr));
    p.setPen(QPen(kGold, 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shieldPath(sr.adjusted(1, 1, -1, -1)));
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(6, 4, 2, 7, QColor("#fff1b8"));
    p.fillRect(6, 9, 5, 2, QColor("#fff1b8"));
    return img;
}

// ------------------------------------------------------------- small icons

QImage connectionIcon() {
    QImage img = canvas(32, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(12.5, 19.5);
    const qreal r = 11;
    QRadialGradient sea(c.x() - 4, c.y() - 4, r * 1.6);
    sea.setColorAt(0, QColor("#8fd0ff"));
    sea.setColorAt(1, QColor("#1f5fb8"));
    p.setPen(QPen(QColor("#123a70"), 1.2));
    p.setBrush(sea);
    p.drawEllipse(c, r, r);

    p.save();
    QPainterPath clip;
    clip.addEllipse(c, r - 0.6, r - 0.6);
    p.setClipPath(clip);
    p.setPen(QPen(QColor(255, 255, 255, 150), 0.9));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r * 0.45, r); // meridians
    p.drawLine(QPointF(c.x(), c.y() - r), QPointF(c.x(), c.y() + r));
    p.drawLine(QPointF(c.x() - r, c.y()), QPointF(c.x() + r, c.y()));
    p.drawEllipse(QRectF(c.x() - r, c.y() - r * 0.55 - 2.5, 2 * r, 5)); // northern parallel
    p.drawEllipse(QRectF(c.x() - r, c.y() + r * 0.55 - 2.5, 2 * r, 5)); // southern parallel
    p.restore();

    // Signal waves leaving the globe towards the upper right.
    const QPointF o(c.x() + r * 0.62, c.y() - r * 0.62);
    p.setBrush(QColor("#3ddc84"));
    p.setPen(QPen(QColor("#0f6b3a"), 0.8));
    p.drawEllipse(o, 2.2, 2.2);
    for (qreal rr : {6.0, 10.5}) {
        QRectF arc(o.x() - rr, o.y() - rr, 2 * rr, 2 * rr);
        p.setPen(roundPen(QColor("#0f6b3a"), 3.4));
        p.drawArc(arc, 5 * 16, 80 * 16);
        p.setPen(roundPen(QColor("#3ddc84"), 2));
        p.drawArc(arc, 5 * 16, 80 * 16);
    }
    return img;
}

QImage eyeIcon(bool struck) {
    QImage img = canvas(16, 16);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor grey("#3c3f44");
    QPainterPath lid;
    lid.moveTo(1, 8);
    lid.quadTo(8, 0.5, 15, 8);
    lid.quadTo(8, 15.5, 1, 8);
    p.setPen(roundPen(grey, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(lid);
    p.setPen(Qt::NoPen);
    p.setBrush(grey);
    p.drawEllipse(QPointF(8, 8), 2.6, 2.6);
    if (struck) {
        // Clear a gap around the slash so it stays readable against the lid.
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.setPen(roundPen(Qt::black, 3.6));
        p.drawLine(QPointF(2.5, 2.5), QPointF(13.5, 13.5));
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p.setPen(roundPen(grey, 1.5));
        p.drawLine(QPointF(2.5, 2.5), QPointF(13.5, 13.5));
    }
    return img;
}

} // namespace art
