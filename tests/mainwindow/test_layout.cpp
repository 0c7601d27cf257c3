// The main window on the screen: placed where it was designed to open when
// that is all visible, moved (never shrunk) onto the screen otherwise; it
// grows with its memos but never below its designed size, and opens again
// with the size and place it had, where they fit the screen; no caption or
// list item cut off.

#include "guicommon/screenplacement.h"
#include "support/core/botfolder.h"
#include "support/gui/session.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QTabWidget>
#include <QtTest>

using namespace guitest;

class TestLayout : public QObject {
    Q_OBJECT

private slots:
    void placeWithin_data();
    void placeWithin();
    void windowFitsItsScreen();
    void restoredGeometry_data();
    void restoredGeometry();
    void growsWithItsMemos();
    void sizeAndPlaceKept();
    void noTextClipped();
};

// A frame that is off the screen is moved just far enough, never resized. On the 1366 x 768 screen
// a bottom at 106 + 690 = 796 gives y = 768 - 690 = 78. A right edge at 1200 + 267 = 1467 gives x
// = 1366 - 267 = 1099. When the frame is taller than the screen (690 > 600) the top wins and y =
// 0, while x = 191 stays because 191 + 267 fits in 800.
void TestLayout::placeWithin_data() {
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QPoint>("place");

    // A single screen whose available area starts at the origin.
    const QRect wide(0, 0, 1366, 768);
    // The designed place, 191/106, with the window's frame around 265 x 680.
    QTest::newRow("fits: stays") << QRect(191, 106, 267, 600) << wide << QPoint(191, 106);
    QTest::newRow("bottom below the edge: moved up")
        << QRect(191, 106, 267, 690) << wide << QPoint(191, 78);
    QTest::newRow("right of the edge: moved left")
        << QRect(1200, 10, 267, 600) << wide << QPoint(1099, 10);
    QTest::newRow("above and left: moved in") << QRect(-50, -20, 267, 600) << wide << QPoint(0, 0);
    // The available area starts at y = 30, so a frame at y = 10 goes down to 30, not to 0.
    QTest::newRow("panel at the top: below it")
        << QRect(191, 10, 267, 600) << QRect(0, 30, 1366, 738) << QPoint(191, 30);
    // The screen's area starts at x = 1366, so x = 191 becomes 1366. The height, 106 + 690 = 796,
    // fits in 800, so y stays 106.
    QTest::newRow("second screen to the right")
        << QRect(191, 106, 267, 690) << QRect(1366, 0, 1280, 800) << QPoint(1366, 106);
    QTest::newRow("taller than the screen: top left corner shows")
        << QRect(191, 106, 267, 690) << QRect(0, 0, 800, 600) << QPoint(191, 0);
    QTest::newRow("larger than the screen both ways")
        << QRect(191, 106, 900, 690) << QRect(0, 0, 800, 600) << QPoint(0, 0);
}

void TestLayout::placeWithin() {
    QFETCH(QRect, frame);
    QFETCH(QRect, screen);
    QFETCH(QPoint, place);
    // Only the new top-left corner is returned; the frame's size is not part of the result.
    QCOMPARE(guicommon::placeWithin(frame, screen), place);
}

void TestLayout::windowFitsItsScreen() {
    // The test runs on a small virtual screen (see main below): the window
    // fits on it, but at its designed place it would reach below the bottom
    // edge.
    BotFolder bot;
    Session s(bot);
    QVERIFY(QTest::qWaitForWindowExposed(s.window));
    const QRect available = s.window->screen()->availableGeometry();
    // 700 is the height of the only screen set up in main.
    QCOMPARE(available.height(), 700);
    const int height = s.window->frameGeometry().height();
    // This is the precondition of the test: the frame fits the screen's height, but starting at
    // the designed y = 106 its bottom would pass 700.
    QVERIFY(height <= 700 && 106 + height > 700);
    QVERIFY2(available.contains(s.window->frameGeometry()),
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(s.window->frameGeometry().x())
                            .arg(s.window->frameGeometry().y())
                            .arg(s.window->frameGeometry().width())
                            .arg(s.window->frameGeometry().height())));
    // The bottom edge sits on the screen's bottom, so the window moved up only as far as it had
    // to.
    QCOMPARE(s.window->frameGeometry().bottom(), available.bottom());
    // Moved, not resized: the window keeps its designed size.
    QCOMPARE(s.window->minimumSize(), s.window->size());
}

// Cases on a 1024 x 700 screen. Partly off: 900 + 600 = 1500 > 1024 gives x = 424, and 400 + 650 =
// 1050 > 700 gives y = 50. Gone: x = 1024 - 400 = 624 and y = 700 - 680 = 20. An empty rectangle,
// or one wider than 1024, falls back to the designed rectangle.
void TestLayout::restoredGeometry_data() {
    QTest::addColumn<QRect>("saved");
    QTest::addColumn<QRect>("restored");
    const QRect designed(191, 106, 265, 680);
    QTest::newRow("nothing kept") << QRect() << designed;
    QTest::newRow("on the screen: as kept") << QRect(300, 20, 600, 650) << QRect(300, 20, 600, 650);
    QTest::newRow("partly off: moved on, same size")
        << QRect(900, 400, 600, 650) << QRect(424, 50, 600, 650);
    QTest::newRow("on a screen that is gone: moved on")
        << QRect(2000, 100, 400, 680) << QRect(624, 20, 400, 680);
    QTest::newRow("larger than the screen: as designed") << QRect(0, 0, 1200, 650) << designed;
}

void TestLayout::restoredGeometry() {
    QFETCH(QRect, saved);
    QFETCH(QRect, restored);
    // The arguments are the saved rectangle, the screen's available area and the designed
    // rectangle, in that order.
    QCOMPARE(guicommon::restoredGeometry(saved, QRect(0, 0, 1024, 700), QRect(191, 106, 265, 680)),
             restored);
}

// The designed sizes are recorded before any resize. After widening by 300 and heightening by 40,
// MSkills takes all 40 of the height, while MBUY and MSTORE take only 20 of it.
void TestLayout::growsWithItsMemos() {
    BotFolder bot;
    Session s(bot);
    QVERIFY(QTest::qWaitForWindowExposed(s.window));
    auto* tabs = s.get<QTabWidget>("PageControl1");
    const QStringList memos{QStringLiteral("MSkills"), QStringLiteral("MBUY"),
                            QStringLiteral("MSTORE")};
    QMap<QString, QSize> designed;
    for (const QString& name : memos)
        designed[name] = child<QWidget>(s.window, name)->size();
    const QSize minimum = s.window->minimumSize();

    s.window->resize(minimum + QSize(300, 40));
    QTRY_COMPARE(s.window->size(), minimum + QSize(300, 40));
    // Pages 2 and 3 are shown in turn, and pending events are let run, so their memos hold their
    // current sizes before they are measured.
    for (int page : {2, 3}) {
        tabs->setCurrentIndex(page);
        QCoreApplication::processEvents();
    }
    QCOMPARE(child<QWidget>(s.window, QStringLiteral("MSkills"))->size(),
             designed[QStringLiteral("MSkills")] + QSize(300, 40));
    for (const QString& name : {QStringLiteral("MBUY"), QStringLiteral("MSTORE")})
        QCOMPARE(child<QWidget>(s.window, name)->size(), designed[name] + QSize(300, 20));
    // The buttons under the memos follow them, and nothing leaves its page.
    for (const char* name : {"BSkillAdd", "Button4", "Button6", "Button2"}) {
        auto* button = child<QWidget>(s.window, QString::fromLatin1(name));
        // The button and the tab widget are both mapped to the window's coordinates, so a button
        // pushed past the page's edge fails the containment check.
        const QRect onPage(button->mapTo(button->window(), QPoint()), button->size());
        QVERIFY2(QRect(tabs->mapTo(s.window, QPoint()), tabs->size()).contains(onPage), name);
        QVERIFY2(button->x() > 300, name);
    }
    // Button4's bottom, in its parent's coordinates, stays above the top of MSTORE mapped into
    // TabSheet4.
    QVERIFY(child<QWidget>(s.window, QStringLiteral("Button4"))->geometry().bottom() <
            child<QWidget>(s.window, QStringLiteral("MSTORE"))
                ->mapTo(child<QWidget>(s.window, QStringLiteral("TabSheet4")), QPoint())
                .y());

    // Never below the designed size; back there, every memo as designed.
    s.window->resize(100, 100);
    // Resizing goes through the platform, so the size is polled until it settles at the minimum
    // rather than at 100 x 100.
    QTRY_COMPARE(s.window->size(), minimum);
    for (const QString& name : memos)
        QCOMPARE(child<QWidget>(s.window, name)->size(), designed[name]);
}

void TestLayout::sizeAndPlaceKept() {
    BotFolder bot;
    QTemporaryDir dir;
    const QString preferences = dir.filePath(QStringLiteral("lumset.ini"));
    QRect kept;
    {
        Session s(bot, preferences);
        QVERIFY(QTest::qWaitForWindowExposed(s.window));
        // A height of minimumHeight keeps the rectangle at or above the designed minimum, and the
        // place sits inside the 1024 x 700 screen so nothing has to move it.
        kept = QRect(120, 10, 520, s.window->minimumHeight());
        s.window->setGeometry(kept);
        QTRY_COMPARE(s.window->geometry(), kept);
        // Each session closes its window before the next one opens on the same preferences file.
        s.window->close();
    }
    {
        Session s(bot, preferences);
        QVERIFY(QTest::qWaitForWindowExposed(s.window));
        QCOMPARE(s.window->geometry(), kept);
        s.window->showMaximized();
        QTRY_VERIFY(s.window->isMaximized());
        s.window->close();
    }
    // Maximised again, and back to the kept size when restored.
    {
        Session s(bot, preferences);
        QVERIFY(QTest::qWaitForWindowExposed(s.window));
        QVERIFY(s.window->isMaximized());
        s.window->showNormal();
        QTRY_COMPARE(s.window->geometry(), kept);
        s.window->close();
    }
    // Kept off the screen (a screen that is gone): the same size, on the
    // screen.
    {
        // The scope ends the QSettings object, which writes the file before the next session reads
        // it.
        QSettings file(preferences, QSettings::IniFormat);
        file.setValue(QStringLiteral("window/geometry"), QRect(QPoint(3000, 2000), kept.size()));
    }
    Session s(bot, preferences);
    QVERIFY(QTest::qWaitForWindowExposed(s.window));
    QCOMPARE(s.window->size(), kept.size());
    QVERIFY(s.window->screen()->availableGeometry().contains(s.window->frameGeometry()));
}

// Pages are walked one at a time because only the current page's widgets are visible. Each kind of
// widget has its own measure of the width it needs.
void TestLayout::noTextClipped() {
    BotFolder bot;
    Session s(bot);
    auto* tabs = s.get<QTabWidget>("PageControl1");
    QStringList clipped;
    for (int page = 0; page < tabs->count(); ++page) {
        tabs->setCurrentIndex(page);
        for (QWidget* widget : tabs->widget(page)->findChildren<QWidget*>()) {
            if (!widget->isVisible())
                continue;
            int needed = 0;
            if (auto* list = qobject_cast<QComboBox*>(widget)) {
                // Every item, shown as the current one.
                needed = list->sizeHint().width();
            } else if (qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget)) {
                needed = widget->sizeHint().width();
            } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
                // A push button needs the width of its caption plus 8 pixels.
                needed = button->fontMetrics().horizontalAdvance(button->text()) + 8;
            } else if (auto* label = qobject_cast<QLabel*>(widget)) {
                if (label->text().isEmpty())
                    continue;
                needed = label->sizeHint().width();
            } else {
                continue;
            }
            // The widget's own width, and what its parent leaves visible.
            const int visible =
                qMin(widget->width(), widget->parentWidget()->width() - widget->x());
            if (needed > visible)
                clipped << QStringLiteral("%1 needs %2, has %3")
                               .arg(widget->objectName())
                               .arg(needed)
                               .arg(visible);
        }
    }
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
}

// The platform is chosen through the environment, so main must set it before the QApplication
// exists, which QTEST_MAIN would not allow. The temporary directory lives until main returns, so
// the screen file outlives the application.
int main(int argc, char** argv) {
    // A 1024 x 700 screen, smaller than the window's designed place needs.
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    // If the screen file cannot be written, the test returns 1 before any test runs.
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(R"({"screens":[{"name":"small","x":0,"y":0,"width":1024,"height":700,)"
                   R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})") < 0)
        return 1;
    // Closing the file flushes it, so the platform reads the whole description when the
    // application starts.
    file.close();
    // The offscreen platform takes its screens from the JSON file named by configfile. Here that
    // is one screen, 1024 x 700 at 96 dpi.
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QFile::encodeName(config));
    QApplication app(argc, argv);
    TestLayout test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_layout.moc"
