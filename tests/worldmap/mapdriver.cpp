/*
 * Helpers for driving the world map window. `openMap` replaces the modal seam for one `pick` call
 * with a runner that shows the map without a nested loop and runs the test's action. It then
 * returns the result that action left, plus what signal spies caught. `clickPicture` scrolls a
 * picture point into view and sends the click at the matching window position. `spotOf` finds,
 * from the tables alone, a point that only one pick point covers. `shownPoints` reads back which
 * pick points are visible.
 */
#include "mapdriver.h"

#include "guicommon/commandboundary.h"

#include <QApplication>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>

maptest::Opening maptest::openMap(TFMap& map, int mode, const std::function<void(TFMap&)>& action) {
    Opening opening;
    QSignalSpy lockSpy(&map, &TFMap::lockMapPicked);
    QSignalSpy storageSpy(&map, &TFMap::storageNpcPicked);
    // The runner captures locals by reference; it is removed right after `pick` returns, while
    // they still exist.
    guicommon::setModalRunner([&](QDialog& dialog) {
        if (&dialog != &map) {
            qWarning("an unexpected dialog was shown: %s", qPrintable(dialog.objectName()));
            return int(QDialog::Rejected);
        }
        // Stand-in for exec(): the same showing, without a nested loop.
        dialog.setResult(-1);
        dialog.show();
        // If the window is never exposed the action is skipped, and `shown` stays false for the
        // test to check.
        opening.shown = QTest::qWaitForWindowExposed(&dialog);
        if (opening.shown)
            action(map);
        return dialog.result();
    });
    map.pick(mode);
    guicommon::setModalRunner({});
    opening.result = map.result();
    opening.visibleAfter = map.isVisible();
    for (const QList<QVariant>& args : lockSpy)
        opening.lockMaps << args.at(0).toString();
    for (const QList<QVariant>& args : storageSpy)
        opening.storageNpcs << args.at(0).toString();
    // A window the test left open is closed, as the next opening expects.
    map.hide();
    return opening;
}

bool maptest::activate(QWidget& window) {
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        return false;
    // `qWaitForWindowActive` can succeed while the widget is still not Qt's active window. The
    // deprecated setter then makes it so, and the last check reports the outcome.
    if (!window.isActiveWindow()) {
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        QApplication::setActiveWindow(&window);
        QT_WARNING_POP
    }
    return window.isActiveWindow();
}

void maptest::clickPicture(TFMap& map, QPoint picturePoint, Qt::MouseButton button) {
    auto* area = map.findChild<QScrollArea*>(QStringLiteral("ScrollBox1"));
    QWidget* picture = map.findChild<QWidget*>(QStringLiteral("WorldMap"));
    QVERIFY(area && picture);
    // The 40 px margins leave room around the point. The check that follows fails the test if the
    // scroll range cannot bring the point into the viewport.
    area->ensureVisible(picturePoint.x(), picturePoint.y(), 40, 40);
    const QPoint inViewport = picture->mapTo(area->viewport(), picturePoint);
    QVERIFY2(area->viewport()->rect().contains(inViewport), "point not scrolled into view");
    const QPoint inWindow = picture->mapTo(&map, picturePoint);
    // The click goes to the window handle at window coordinates, not to a widget, so whichever
    // child lies topmost there receives it.
    QTest::mouseClick(map.windowHandle(), button, Qt::NoModifier, inWindow);
}

namespace {

bool coveredByOther(const maptables::PickPoint& point, QPoint spot) {
    using maptables::PickKind;
    // For a region, every higher-numbered region and every dungeon button counts as covering it. A
    // button is checked only against buttons of its own family with a different number.
    if (point.kind == PickKind::Region) {
        for (const auto& other : maptables::regions()) {
            if (other.number > point.number && other.rect.contains(spot))
                return true;
        }
        for (const auto& button : maptables::dungeonButtons()) {
            if (button.rect.contains(spot))
                return true;
        }
        return false;
    }
    const auto& family =
        point.kind == PickKind::Storage ? maptables::storageButtons() : maptables::dungeonButtons();
    for (const auto& other : family) {
        if (other.number != point.number && other.rect.contains(spot))
            return true;
    }
    return false;
}

} // namespace

QPoint maptest::spotOf(const maptables::PickPoint& point) {
    const QRect rect = point.rect;
    // The centre is tried first; the rings are searched only when it is covered.
    if (!coveredByOther(point, rect.center()))
        return rect.center();
    // Rings around the centre, nearest first, keeping 2 pixels off the edge.
    for (int ring = 1; ring < qMax(rect.width(), rect.height()); ++ring) {
        // Each ring is the square outline at distance `ring`, and the test below skips the cells
        // inside it. Ring 1 tries the 8 neighbours of the centre, ring 2 the next 16. Spots within
        // 2 px of the edge are rejected.
        for (int dy = -ring; dy <= ring; ++dy) {
            for (int dx = -ring; dx <= ring; ++dx) {
                if (qMax(qAbs(dx), qAbs(dy)) != ring)
                    continue;
                const QPoint spot = rect.center() + QPoint(dx, dy);
                if (rect.adjusted(2, 2, -2, -2).contains(spot) && !coveredByOther(point, spot))
                    return spot;
            }
        }
    }
    // (-1,-1) means every spot was covered or too near the edge; callers check x >= 0.
    return QPoint(-1, -1);
}

QString maptest::shownPoints(const TFMap& map) {
    QStringList states;
    auto add = [&](const std::vector<maptables::PickPoint>& points) {
        for (const auto& point : points) {
            const QWidget* widget = map.findChild<QWidget*>(point.objectName);
            // A pick point with no widget of that name reads "=missing" instead of stopping, so
            // the comparison names it.
            states << point.objectName + (widget ? (widget->isVisible() ? QLatin1String("=1")
                                                                        : QLatin1String("=0"))
                                                 : QLatin1String("=missing"));
        }
    };
    add(maptables::regions());
    add(maptables::storageButtons());
    add(maptables::dungeonButtons());
    return states.join(QLatin1Char(' '));
}
