// The world map window on its own: every pick point through a real click,
// the hit rules where controls overlap, the two modes, the keyboard, closing
// without a pick, and the size and scroll position it keeps.

#include "mapdriver.h"
#include "worldmap/mappicture.h"

#include <QApplication>
#include <QImageReader>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using maptables::PickKind;
using maptables::PickPoint;
using maptest::Opening;

namespace {

// Mode values passed to `pick`. `modeDecidesTheShownPoints` shows that any non-zero value works as
// lock map.
constexpr int kLockMap = 1;
constexpr int kStorageNpc = 0;

// The text a single opening emitted, prefixed by the field it goes to:
// "EMap:<name>", "EStoreCapra:<npc>", "none", or "several:..." when more
// than one pick came out of it.
QString pickedText(const Opening& opening) {
    // Lock-map picks are listed before storage picks, so a "several:" text keeps that order rather
    // than the order they were emitted.
    QStringList picks;
    for (const QString& name : opening.lockMaps)
        picks << QLatin1String("EMap:") + name;
    for (const QString& npc : opening.storageNpcs)
        picks << QLatin1String("EStoreCapra:") + npc;
    if (picks.isEmpty())
        return QStringLiteral("none");
    return picks.size() == 1 ? picks.first() : QLatin1String("several:") + picks.join(u'|');
}

// `point` and `button` are captured by reference; `openMap` calls the action before it returns,
// while they still exist.
Opening clickAt(TFMap& map, int mode, QPoint point, Qt::MouseButton button = Qt::LeftButton) {
    return maptest::openMap(map, mode,
                            [&](TFMap& shown) { maptest::clickPicture(shown, point, button); });
}

} // namespace

class TestWorldMapWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void everyPickPointWritesItsText_data();
    void everyPickPointWritesItsText();
    void hitRules_data();
    void hitRules();
    void modeDecidesTheShownPoints();
    void regionsShowAPointingHand();
    void keyboardPicksAndEscCloses_data();
    void keyboardPicksAndEscCloses();
    void tabReachesRegions();
    void closeBoxPicksNothing();
    void firstPlacementThenKeptBetweenOpenings();
    void captionsAndSizes();
    void showsTheShippedPicture();

private:
    // Most tests share it, so each one finds the size, scroll position and mode left by the one
    // before.
    TFMap* m_map = nullptr;
};

// It is created before the first test and deleted only after the last, so every test using `m_map`
// runs on this one window.
void TestWorldMapWindow::initTestCase() {
    // One window for the whole run, as the program has.
    m_map = new TFMap();
}

void TestWorldMapWindow::cleanupTestCase() {
    delete m_map;
}

// There is one row per pick point of all three tables, named by its object name. Only storage
// buttons use storage mode, and `writesLockMap` chooses the field, so a dungeon button's text goes
// to EMap. A point without a spot of its own gets (-1,-1) and fails in the test with a message.
void TestWorldMapWindow::everyPickPointWritesItsText_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QString>("expected");
    auto addAll = [](const std::vector<PickPoint>& points) {
        for (const PickPoint& point : points) {
            const QPoint spot = maptest::spotOf(point);
            const int mode = point.kind == PickKind::Storage ? kStorageNpc : kLockMap;
            const QString field = maptables::writesLockMap(point.kind)
                                      ? QStringLiteral("EMap:")
                                      : QStringLiteral("EStoreCapra:");
            QTest::newRow(qPrintable(point.objectName)) << mode << spot << field + point.text;
        }
    };
    addAll(maptables::regions());
    addAll(maptables::storageButtons());
    addAll(maptables::dungeonButtons());
}

void TestWorldMapWindow::everyPickPointWritesItsText() {
    QFETCH(int, mode);
    QFETCH(QPoint, point);
    QFETCH(QString, expected);
    // This catches the (-1,-1) from `spotOf` before any click is sent outside the picture.
    QVERIFY2(point.x() >= 0, "no spot inside this pick point is its own");
    const Opening opening = clickAt(*m_map, mode, point);
    QVERIFY(opening.shown);
    QCOMPARE(pickedText(opening), expected);
    // A pick closes the window: the modal showing ends accepted.
    QCOMPARE(opening.result, int(QDialog::Accepted));
    QVERIFY(!opening.visibleAfter);
}

// Several rows probe a boundary one pixel apart, so an off-by-one in a rectangle's right or bottom
// edge shows up as a wrong name or "none".
void TestWorldMapWindow::hitRules_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QString>("expected");
    // Regions 80 (prt_fild03, from x 1715) and 82 (prt_fild02, to x 1716)
    // share two pixel columns; the higher number takes them.
    QTest::newRow("region overlap, higher number")
        << kLockMap << QPoint(1715, 900) << "EMap:prt_fild02";
    QTest::newRow("region overlap, last shared column")
        << kLockMap << QPoint(1716, 900) << "EMap:prt_fild02";
    QTest::newRow("past the higher region's edge")
        << kLockMap << QPoint(1717, 900) << "EMap:prt_fild03";
    // Region 83 prontera covers x 1475..1594; 1595 is no longer inside it.
    QTest::newRow("region's last column") << kLockMap << QPoint(1594, 1000) << "EMap:prontera";
    QTest::newRow("one past the region's last column") << kLockMap << QPoint(1595, 1000) << "none";
    // pay_fild03 and gef_fild05 each have two regions; a click in either one writes the same name.
    QTest::newRow("the pair of pay_fild03, region 47")
        << kLockMap << QPoint(1940, 1610) << "EMap:pay_fild03";
    QTest::newRow("the pair of pay_fild03, region 50")
        << kLockMap << QPoint(1680, 1500) << "EMap:pay_fild03";
    QTest::newRow("the pair of gef_fild05, region 93")
        << kLockMap << QPoint(950, 930) << "EMap:gef_fild05";
    QTest::newRow("the pair of gef_fild05, region 96")
        << kLockMap << QPoint(950, 800) << "EMap:gef_fild05";
    // The payon column: Button40 at y 1212..1228, Button41 from 1228.
    QTest::newRow("column, first button") << kLockMap << QPoint(1850, 1227) << "EMap:pay_dun00";
    QTest::newRow("column, shared row to the higher")
        << kLockMap << QPoint(1850, 1228) << "EMap:pay_dun01";
    QTest::newRow("column, last button's last row")
        << kLockMap << QPoint(1850, 1292) << "EMap:pay_dun04";
    // x 1858 is the button's last column and 1859 the first outside it, where the region
    // underneath takes the click.
    QTest::newRow("button's right edge") << kLockMap << QPoint(1858, 1215) << "EMap:pay_dun00";
    QTest::newRow("beside the button, the region")
        << kLockMap << QPoint(1859, 1215) << "EMap:pay_arche";
    QTest::newRow("below the column, the region")
        << kLockMap << QPoint(1850, 1293) << "EMap:pay_arche";
    QTest::newRow("two D1 buttons, the second")
        << kLockMap << QPoint(1026, 1130) << "EMap:orcsdun02";
    // A shown button lies above the region it stands on.
    QTest::newRow("dungeon button above geffen")
        << kLockMap << QPoint(1012, 870) << "EMap:gef_dun00";
    QTest::newRow("storage button above prontera")
        << kStorageNpc << QPoint(1536, 1057) << "EStoreCapra:prontera 146 86";
    // Nothing shown there: open sea, and in storage mode the hidden regions.
    QTest::newRow("sea, lock map") << kLockMap << QPoint(100, 100) << "none";
    QTest::newRow("sea, storage") << kStorageNpc << QPoint(100, 100) << "none";
    // 1500,1000 picks prontera in lock-map mode, so "none" here shows the region is hidden, not
    // that the point is empty.
    QTest::newRow("hidden region in storage mode") << kStorageNpc << QPoint(1500, 1000) << "none";
    QTest::newRow("hidden dungeon button in storage mode")
        << kStorageNpc << QPoint(1850, 1220) << "none";
    // The reverse case: the storage button is hidden in lock-map mode, so the region under it
    // takes the click.
    QTest::newRow("storage spot in lock-map mode is the region")
        << kLockMap << QPoint(1536, 1057) << "EMap:prontera";
}

void TestWorldMapWindow::hitRules() {
    QFETCH(int, mode);
    QFETCH(QPoint, point);
    QFETCH(QString, expected);
    const Opening opening = clickAt(*m_map, mode, point);
    QCOMPARE(pickedText(opening), expected);
    // A click that picks nothing leaves the window open.
    QCOMPARE(opening.visibleAfter, expected == QLatin1String("none"));
}

void TestWorldMapWindow::modeDecidesTheShownPoints() {
    auto expectedFor = [](int mode) {
        // Any non-zero mode means lock map, so mode 2 expects the same as mode 1.
        const bool lockMap = mode != 0;
        QStringList states;
        for (const auto& point : maptables::regions())
            states << point.objectName + (lockMap ? "=1" : "=0");
        for (const auto& point : maptables::storageButtons())
            states << point.objectName + (lockMap ? "=0" : "=1");
        for (const auto& point : maptables::dungeonButtons())
            states << point.objectName + (lockMap ? "=1" : "=0");
        return states.join(u' ');
    };
    // Alternating openings, as from the two buttons of the main window; any
    // mode other than 0 picks the lock map.
    for (int mode : {kLockMap, kStorageNpc, kLockMap, kStorageNpc, 2}) {
        // Every pick point is compared in each opening, so one left with the previous mode's
        // visibility fails the comparison.
        QString shown;
        const Opening opening =
            maptest::openMap(*m_map, mode, [&](TFMap& map) { shown = maptest::shownPoints(map); });
        QCOMPARE(shown, expectedFor(mode));
        // The window keeps the mode as given, so 2 reads back as 2, not as 1.
        QCOMPARE(m_map->mapPickMode(), mode);
        QCOMPARE(pickedText(opening), QStringLiteral("none"));
    }
    // The picture stays in both modes.
    QVERIFY(m_map->findChild<QWidget*>(QStringLiteral("WorldMap"))->isVisibleTo(m_map));
}

// These are checked without opening the window, since a widget's cursor and tool tip can be read
// while it is hidden.
void TestWorldMapWindow::regionsShowAPointingHand() {
    QWidget* picture = m_map->findChild<QWidget*>(QStringLiteral("WorldMap"));
    QCOMPARE(picture->cursor().shape(), Qt::ArrowCursor);
    for (const auto& point : maptables::regions()) {
        const QWidget* region = m_map->findChild<QWidget*>(point.objectName);
        QCOMPARE(region->cursor().shape(), Qt::PointingHandCursor);
        // The carried texts are not tool tips.
        QVERIFY(region->toolTip().isEmpty());
    }
    // Storage buttons are checked only for an empty tool tip; their cursor is not checked.
    for (const auto& point : maptables::storageButtons())
        QVERIFY(m_map->findChild<QWidget*>(point.objectName)->toolTip().isEmpty());
}

// Each row gives the mode, the control to focus (empty means the scroll area), the key, and the
// pick and result expected. Return on the scroll area picks nothing and leaves the window open, so
// the result stays at the -1 preset by `openMap`; Escape rejects.
void TestWorldMapWindow::keyboardPicksAndEscCloses_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("result");
    QTest::newRow("Space on a dungeon button") << kLockMap << "Button41" << int(Qt::Key_Space)
                                               << "EMap:pay_dun01" << int(QDialog::Accepted);
    QTest::newRow("Return on a dungeon button") << kLockMap << "Button50" << int(Qt::Key_Return)
                                                << "EMap:orcsdun02" << int(QDialog::Accepted);
    QTest::newRow("Enter on a storage button")
        << kStorageNpc << "Button7" << int(Qt::Key_Enter) << "EStoreCapra:prontera 146 86"
        << int(QDialog::Accepted);
    QTest::newRow("Esc on a storage button")
        << kStorageNpc << "Button7" << int(Qt::Key_Escape) << "none" << int(QDialog::Rejected);
    // The expected names come from the first and second table entries, which these rows take to be
    // Image1 and Image2.
    QTest::newRow("Return on a region")
        << kLockMap << "Image1" << int(Qt::Key_Return)
        << "EMap:" + maptables::regions().front().text << int(QDialog::Accepted);
    QTest::newRow("Space on a region")
        << kLockMap << "Image2" << int(Qt::Key_Space) << "EMap:" + maptables::regions().at(1).text
        << int(QDialog::Accepted);
    // A Return that picks nothing leaves the window open, so `openMap` reports the -1 it preset.
    QTest::newRow("Return on the scrolled picture")
        << kLockMap << "" << int(Qt::Key_Return) << "none" << -1;
    QTest::newRow("Esc on the scrolled picture")
        << kLockMap << "" << int(Qt::Key_Escape) << "none" << int(QDialog::Rejected);
}

void TestWorldMapWindow::keyboardPicksAndEscCloses() {
    QFETCH(int, mode);
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(QString, expected);
    QFETCH(int, result);
    const Opening opening = maptest::openMap(*m_map, mode, [&](TFMap& map) {
        QWidget* target = button.isEmpty() ? map.findChild<QWidget*>(QStringLiteral("ScrollBox1"))
                                           : map.findChild<QWidget*>(button);
        QVERIFY(target);
        // Activation and focus are each verified, so failing to take focus is reported as such
        // rather than as a wrong pick.
        QVERIFY(maptest::activate(map));
        target->setFocus(Qt::TabFocusReason);
        QVERIFY(target->hasFocus());
        // A QVERIFY failing inside the lambda returns only from the lambda. The key is then not
        // sent and the opening ends with no pick, after the failure is already recorded.
        QTest::keyClick(target, Qt::Key(key));
    });
    QCOMPARE(pickedText(opening), expected);
    QCOMPARE(opening.result, result);
}

// From the picture Tab goes to the regions, each scrolled into view, and
// Return picks the one that has the focus.
void TestWorldMapWindow::tabReachesRegions() {
    QString focused;
    const Opening opening = maptest::openMap(*m_map, kLockMap, [&](TFMap& map) {
        auto* area = map.findChild<QScrollArea*>(QStringLiteral("ScrollBox1"));
        QVERIFY(maptest::activate(map));
        area->setFocus(Qt::TabFocusReason);
        // Five Tabs from the scroll area must land on a region. Which region is not fixed, so its
        // name is read back and looked up in the table.
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* region = QApplication::focusWidget();
        QVERIFY(region && region->objectName().startsWith(QStringLiteral("Image")));
        // The region's rectangle in viewport coordinates must overlap the viewport, which shows
        // that focusing it scrolled it at least partly into view.
        const QRect shown(region->mapTo(area->viewport(), QPoint()), region->size());
        QVERIFY(area->viewport()->rect().intersects(shown));
        focused = region->objectName();
        QTest::keyClick(region, Qt::Key_Return);
    });
    QVERIFY(!focused.isEmpty());
    // If the focused name is not in the table, `name` stays empty and the expected text is just
    // "EMap:", which a real pick does not match.
    QString name;
    for (const auto& point : maptables::regions())
        if (point.objectName == focused)
            name = point.text;
    QCOMPARE(pickedText(opening), QStringLiteral("EMap:") + name);
}

void TestWorldMapWindow::closeBoxPicksNothing() {
    const Opening opening =
        maptest::openMap(*m_map, kLockMap, [](TFMap& map) { QVERIFY(map.close()); });
    QCOMPARE(pickedText(opening), QStringLiteral("none"));
    QCOMPARE(opening.result, int(QDialog::Rejected));
    QVERIFY(!opening.visibleAfter);
    // Closing hides the window; it is not destroyed and opens again.
    const Opening again = clickAt(*m_map, kLockMap, QPoint(1500, 1000));
    QCOMPARE(pickedText(again), QStringLiteral("EMap:prontera"));
}

void TestWorldMapWindow::firstPlacementThenKeptBetweenOpenings() {
    // A fresh window, not `m_map`, so this opening really is its first.
    TFMap map;
    auto scroll = [](TFMap& shown) {
        auto* area = shown.findChild<QScrollArea*>(QStringLiteral("ScrollBox1"));
        return QPoint(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value());
    };
    QPoint first;
    QSize firstSize;
    maptest::openMap(map, kLockMap, [&](TFMap& shown) {
        first = scroll(shown);
        // `frameGeometry` includes the frame, so 715x614 is the outer size; the later check
        // compares `size()`, the inner size, with the 900x700 set by `resize`.
        firstSize = shown.frameGeometry().size();
        // The player looks elsewhere and makes the window larger.
        auto* area = shown.findChild<QScrollArea*>(QStringLiteral("ScrollBox1"));
        area->horizontalScrollBar()->setValue(300);
        area->verticalScrollBar()->setValue(1200);
        shown.resize(900, 700);
    });
    // `kFirstScroll` is where the first opening must place the scroll bars.
    QCOMPARE(first, maptables::kFirstScroll);
    QCOMPARE(firstSize, QSize(715, 614));
    // A pick in another mode keeps both: the next opening shows the same part.
    QPoint later;
    QSize laterSize;
    maptest::openMap(map, kStorageNpc, [&](TFMap& shown) {
        later = scroll(shown);
        laterSize = shown.size();
    });
    QCOMPARE(later, QPoint(300, 1200));
    QCOMPARE(laterSize, QSize(900, 700));
}

void TestWorldMapWindow::captionsAndSizes() {
    QCOMPARE(m_map->objectName(), QStringLiteral("FMap"));
    QCOMPARE(m_map->windowTitle(), QString::fromUtf8("lumset: Карта локаций Вардеш Онлайн"));
    QCOMPARE(m_map->findChild<QWidget*>(QStringLiteral("WorldMap"))->size(),
             maptables::kPictureSize);
    // Every storage and dungeon button must exist as a push button with the table's caption and
    // exactly the table's rectangle as its geometry.
    for (const auto* family : {&maptables::storageButtons(), &maptables::dungeonButtons()}) {
        for (const PickPoint& point : *family) {
            const auto* button = m_map->findChild<QPushButton*>(point.objectName);
            QVERIFY2(button, qPrintable(point.objectName));
            QCOMPARE(button->text(), point.caption);
            QCOMPARE(button->geometry(), point.rect);
        }
    }
}

// The picture ships inside the program as a JPEG of the world's size, and
// the window shows it pixel for pixel where no button stands.
void TestWorldMapWindow::showsTheShippedPicture() {
    // The format and size come from the resource's header without decoding; `MapPicture::decode`
    // must then give an image of that same size.
    QImageReader reader(QStringLiteral(":/worldmap/worldmap.jpg"));
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    QCOMPARE(reader.size(), maptables::kPictureSize);
    const QImage image = MapPicture::decode();
    QCOMPARE(image.size(), maptables::kPictureSize);

    QImage shown;
    QPoint origin;
    maptest::openMap(*m_map, kLockMap, [&](TFMap& map) {
        auto* area = map.findChild<QScrollArea*>(QStringLiteral("ScrollBox1"));
        origin = QPoint(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value());
        // The viewport grab is in viewport pixels, so pixel x,y shows picture point origin + (x,
        // y), where origin is the scroll position.
        shown = area->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    });
    QVERIFY(shown.width() > 100 && shown.height() > 100);
    const QImage expected = image.convertToFormat(QImage::Format_RGB32);
    int compared = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QPoint point = origin + QPoint(x, y);
            bool underButton = false;
            // Only pixels under dungeon buttons are skipped. Pixels under regions are compared, so
            // regions must not paint over the picture.
            for (const PickPoint& button : maptables::dungeonButtons())
                underButton = underButton || button.rect.contains(point);
            if (underButton)
                continue;
            // Equality is exact, so the image must be shown unscaled and unfiltered. The first
            // differing pixel fails the test with its picture coordinates.
            if (shown.pixel(x, y) != expected.pixel(point))
                QFAIL(qPrintable(
                    QStringLiteral("picture point %1,%2 differs").arg(point.x()).arg(point.y())));
            ++compared;
        }
    }
    // More than half of the viewport must have been compared, so a view mostly covered by buttons
    // cannot pass on a few pixels.
    QVERIFY(compared > shown.width() * shown.height() / 2);
}

QTEST_MAIN(TestWorldMapWindow)
#include "test_worldmap_window.moc"
