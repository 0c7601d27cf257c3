// The main window on the screen: placed where it was designed to open when
// that is all visible, moved (never shrunk) onto the screen otherwise, and no
// caption or list item cut off.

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
#include <QTabWidget>
#include <QtTest>

using namespace guitest;

class TestLayout : public QObject {
    Q_OBJECT

private slots:
    void placeWithin_data();
    void placeWithin();
    void windowFitsItsScreen();
    void noTextClipped();
};

void TestLayout::placeWithin_data() {
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QPoint>("place");

    const QRect wide(0, 0, 1366, 768);
    // The designed place, 191/106, with the window's frame around 265 x 680.
    QTest::newRow("fits: stays") << QRect(191, 106, 267, 600) << wide << QPoint(191, 106);
    QTest::newRow("bottom below the edge: moved up")
        << QRect(191, 106, 267, 690) << wide << QPoint(191, 78);
    QTest::newRow("right of the edge: moved left")
        << QRect(1200, 10, 267, 600) << wide << QPoint(1099, 10);
    QTest::newRow("above and left: moved in") << QRect(-50, -20, 267, 600) << wide << QPoint(0, 0);
    QTest::newRow("panel at the top: below it")
        << QRect(191, 10, 267, 600) << QRect(0, 30, 1366, 738) << QPoint(191, 30);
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
    QCOMPARE(available.height(), 700);
    const int height = s.window->frameGeometry().height();
    QVERIFY(height <= 700 && 106 + height > 700);
    QVERIFY2(available.contains(s.window->frameGeometry()),
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(s.window->frameGeometry().x())
                            .arg(s.window->frameGeometry().y())
                            .arg(s.window->frameGeometry().width())
                            .arg(s.window->frameGeometry().height())));
    QCOMPARE(s.window->frameGeometry().bottom(), available.bottom());
    // Moved, not resized: the window keeps its fixed size.
    QCOMPARE(s.window->minimumSize(), s.window->size());
}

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

int main(int argc, char** argv) {
    // A 1024 x 700 screen, smaller than the window's designed place needs.
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(R"({"screens":[{"name":"small","x":0,"y":0,"width":1024,"height":700,)"
                   R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})") < 0)
        return 1;
    file.close();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QFile::encodeName(config));
    QApplication app(argc, argv);
    TestLayout test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_layout.moc"
