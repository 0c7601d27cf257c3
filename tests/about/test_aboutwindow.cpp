// The about window on the offscreen platform, without its OpenGL view: the
// labels, links, underline rules, the middle-button message and the clocks
// that run only while the window is open.

#include "about/tfabout.h"
#include "aboutfixture.h"

#include <QLabel>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

using abouttest::Draws;
using abouttest::FakeClock;
using abouttest::ModalProbe;

namespace {

// The version text comes from the build's LUMSET_EXPECTED_VERSION macro; both the bold label and
// the mail subject are compared against it.
const QString kVersion = QStringLiteral(LUMSET_EXPECTED_VERSION);

// Counts the paint events of one window and its controls.
class PaintCounter : public QObject {
public:
    // The filter is installed on the application rather than on the window, so the paint events of
    // every child control pass through it too; the destructor removes it again.
    explicit PaintCounter(QWidget* window) : m_window(window) { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        // A widget counts only when its top-level window is the watched one; events of other
        // windows and of non-widget objects are ignored.
        if (event->type() == QEvent::Paint && widget && widget->window() == m_window)
            ++count;
        // Returning false lets every event reach its widget, so counting never changes painting.
        return false;
    }

private:
    QWidget* m_window;
};

} // namespace

class TestAboutWindow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowFrame();
    void labels_data();
    void labels();
    void links_data();
    void links();
    void middleButtonMessage_data();
    void middleButtonMessage();
    void underline_data();
    void underline();
    void clocksRunOnlyWhileOpen_data();
    void clocksRunOnlyWhileOpen();
    void reopeningGoesOnFromLastTurn();

private:
    // A point of the window, named as the rows name it: a control's centre, or
    // "surface" for a point of the bare window.
    QPoint pointOf(const QString& name) const;
    QLabel* label(const char* name) const {
        return m_about->findChild<QLabel*>(QLatin1String(name));
    }
    void showPlain();

    // The window is built afresh in init and destroyed in cleanup, so each test function and each
    // data row starts with an unshown window whose clocks have never run.
    std::unique_ptr<TFabout> m_about;
    // Holds the links the window asked to open, in order; setLinkOpener routes them here instead
    // of opening anything.
    QStringList m_opened;
};

void TestAboutWindow::init() {
    m_about = std::make_unique<TFabout>();
    m_opened.clear();
    m_about->setLinkOpener([this](const QString& link) { m_opened << link; });
}

void TestAboutWindow::cleanup() {
    m_about.reset();
}

void TestAboutWindow::showPlain() {
    m_about->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_about.get()));
}

QPoint TestAboutWindow::pointOf(const QString& name) const {
    if (name == QLatin1String("surface")) {
        // Between the 3-D view and the labels; the test checks it is bare.
        return QPoint(76, 2);
    }
    auto* control = m_about->findChild<QWidget*>(name);
    // qFatal stops the whole run when a row names a control that does not exist, rather than
    // returning a point that would test the wrong place.
    if (!control)
        qFatal("no control named %s", qPrintable(name));
    return control->geometry().center();
}

void TestAboutWindow::windowFrame() {
    QCOMPARE(m_about->windowTitle(), QStringLiteral("О программе..."));
    // Equal minimum and maximum sizes fix the window at 254 by 80; the label checks below measure
    // against that width.
    QCOMPARE(m_about->minimumSize(), QSize(254, 80));
    QCOMPARE(m_about->maximumSize(), QSize(254, 80));
    QCOMPARE(m_about->pos(), QPoint(474, 357));
    const Qt::WindowFlags flags = m_about->windowFlags();
    // Only the close button may be offered; the minimise, maximise and help buttons must all be
    // absent.
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                       Qt::WindowContextHelpButtonHint)));
    QCOMPARE(m_about->font().pixelSize(), 11);
    // The version text is four whole numbers joined by dots.
    QVERIFY(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+\\.\\d+$"))
                .match(kVersion)
                .hasMatch());
    auto* view = m_about->findChild<QWidget*>(QStringLiteral("GLSceneViewer1"));
    QVERIFY(view);
    QCOMPARE(view->geometry(), QRect(0, 0, 73, 73));
    // Nothing runs for the window before its first showing.
    QVERIFY(!m_about->GLCadencer1().isRunning());
    QVERIFY(!m_about->Timer1().isActive());
}

void TestAboutWindow::labels_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("link");
    // Label4 is blue with a pointing cursor, while Label2 stays black yet also shows the pointing
    // cursor. Label2 shows the mailto form of kMailAddress.
    QTest::newRow("Label5") << "Label5" << QPoint(107, 0) << QStringLiteral("Lumset v") + kVersion
                            << true << QColor(Qt::black) << false;
    QTest::newRow("Label6") << "Label6" << QPoint(96, 16) << QStringLiteral("Конфигуратор Talvik")
                            << false << QColor(Qt::black) << false;
    QTest::newRow("Label1") << "Label1" << QPoint(120, 32) << QStringLiteral("Сайт проекта:")
                            << false << QColor(Qt::black) << false;
    QTest::newRow("Label4") << "Label4" << QPoint(80, 48) << TFabout::kWebPage << false
                            << QColor(Qt::blue) << true;
    QTest::newRow("Label2") << "Label2" << QPoint(96, 64)
                            << QStringLiteral("mailto:") + TFabout::kMailAddress << false
                            << QColor(Qt::black) << true;
}

void TestAboutWindow::labels() {
    QFETCH(QString, name);
    QFETCH(QPoint, position);
    QFETCH(QString, text);
    QFETCH(bool, bold);
    QFETCH(QColor, colour);
    QFETCH(bool, link);
    auto* shown = m_about->findChild<QLabel*>(name);
    QVERIFY(shown);
    QCOMPARE(shown->pos(), position);
    QCOMPARE(shown->text(), text);
    QCOMPARE(shown->font().bold(), bold);
    QCOMPARE(shown->font().pixelSize(), 11);
    // No label starts underlined; the underline appears only under the pointer, as the underline
    // test shows.
    QVERIFY(!shown->font().underline());
    QCOMPARE(shown->palette().color(QPalette::WindowText), colour);
    QCOMPARE(shown->cursor().shape(), link ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // Each label fits its text, and the text fits the window.
    QVERIFY(shown->width() >= shown->fontMetrics().horizontalAdvance(text));
    QVERIFY2(shown->geometry().right() < 254,
             qPrintable(QString::number(shown->geometry().right())));
}

void TestAboutWindow::links_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QStringList>("opened");
    // Only a left click on one of the two link labels opens anything; a right click on a link, or
    // a click on a plain label, leaves the list empty.
    QTest::newRow("web page") << "Label4" << Qt::LeftButton << QStringList{TFabout::kWebPage};
    // The blanks stay as they are: before the question mark and in the
    // subject, which is the bold label's text.
    QTest::newRow("mail link") << "Label2" << Qt::LeftButton
                               << QStringList{QStringLiteral("mailto:") + TFabout::kMailAddress +
                                              QStringLiteral(" ?subject=Lumset v") + kVersion};
    QTest::newRow("right button") << "Label4" << Qt::RightButton << QStringList{};
    QTest::newRow("another label") << "Label1" << Qt::LeftButton << QStringList{};
}

void TestAboutWindow::links() {
    QFETCH(QString, target);
    QFETCH(Qt::MouseButton, button);
    QFETCH(QStringList, opened);
    showPlain();
    // The click goes to the window handle at the control's centre, so it reaches whatever widget
    // lies there, as a real click would.
    QTest::mouseClick(m_about->windowHandle(), button, {}, pointOf(target));
    QCOMPARE(m_opened, opened);
}

void TestAboutWindow::middleButtonMessage_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("message");
    QTest::newRow("middle on the view") << "GLSceneViewer1" << Qt::MiddleButton << true;
    QTest::newRow("left on the view") << "GLSceneViewer1" << Qt::LeftButton << false;
    QTest::newRow("right on the view") << "GLSceneViewer1" << Qt::RightButton << false;
    QTest::newRow("middle on a label") << "Label6" << Qt::MiddleButton << false;
    QTest::newRow("middle on the surface") << "surface" << Qt::MiddleButton << false;
}

void TestAboutWindow::middleButtonMessage() {
    QFETCH(QString, target);
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, message);
    // The probe must exist before the clicks so that it catches the message box the middle button
    // raises.
    ModalProbe probe;
    showPlain();
    QTest::mousePress(m_about->windowHandle(), button, {}, pointOf(target));
    QTest::mouseRelease(m_about->windowHandle(), button, {}, pointOf(target));
    // Only the middle button on GLSceneViewer1 yields a box. A label, the bare surface, or another
    // button on the view yields none.
    QCOMPARE(probe.boxes.size(), message ? 1 : 0);
    if (message) {
        QCOMPARE(probe.boxes[0].title, QStringLiteral("LUMSET"));
        QCOMPARE(probe.boxes[0].text, QStringLiteral("ээээ... это зачем? =)"));
        QCOMPARE(probe.boxes[0].icon, QMessageBox::NoIcon);
        QCOMPARE(probe.boxes[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
}

void TestAboutWindow::underline_data() {
    QTest::addColumn<QStringList>("moves");
    QTest::addColumn<bool>("webUnderlined");
    QTest::addColumn<bool>("mailUnderlined");
    // Across the rows, an underline stays while the pointer moves on to any control, whether the
    // 3-D view, the bold label or the other link. Underlines go only when the pointer reaches the
    // bare surface.
    QTest::newRow("onto the web link") << QStringList{"surface", "Label4"} << true << false;
    QTest::newRow("onto the mail link") << QStringList{"surface", "Label2"} << false << true;
    QTest::newRow("both links") << QStringList{"Label4", "Label2"} << true << true;
    QTest::newRow("both, then the surface")
        << QStringList{"Label4", "Label2", "surface"} << false << false;
    QTest::newRow("link, then the 3-D view")
        << QStringList{"Label4", "GLSceneViewer1"} << true << false;
    QTest::newRow("link, then another label") << QStringList{"Label2", "Label6"} << false << true;
    QTest::newRow("link, then the bold label") << QStringList{"Label4", "Label5"} << true << false;
}

void TestAboutWindow::underline() {
    QFETCH(QStringList, moves);
    QFETCH(bool, webUnderlined);
    QFETCH(bool, mailUnderlined);
    showPlain();
    // Confirms that no child lies under the surface point; the rows that end on surface rely on
    // this.
    QCOMPARE(m_about->childAt(pointOf(QStringLiteral("surface"))), nullptr);
    for (const QString& target : moves)
        QTest::mouseMove(m_about->windowHandle(), pointOf(target));
    QCOMPARE(label("Label4")->font().underline(), webUnderlined);
    QCOMPARE(label("Label2")->font().underline(), mailUnderlined);
    // The underline changes nothing else of the font.
    QCOMPARE(label("Label4")->font().pixelSize(), 11);
    QVERIFY(!label("Label4")->font().bold());
}

void TestAboutWindow::clocksRunOnlyWhileOpen_data() {
    QTest::addColumn<QString>("closeBy");
    QTest::newRow("close box") << "close";
    QTest::newRow("Escape") << "escape";
}

void TestAboutWindow::clocksRunOnlyWhileOpen() {
    QFETCH(QString, closeBy);
    // The spies attach before the showing so that the frames and ticks of the open window are
    // counted.
    QSignalSpy frames(&m_about->GLCadencer1(), &SpinClock::progressed);
    QSignalSpy ticks(&m_about->Timer1(), &QTimer::timeout);
    ModalProbe probe;
    bool ranWhileShown = false;
    probe.whileShown = [&](QDialog& dialog) {
        QVERIFY(m_about->GLCadencer1().isRunning());
        QVERIFY(m_about->Timer1().isActive());
        // Waits until there have been at least three steps and three ticks, so the colour cycle
        // has moved before its values are compared.
        QTRY_VERIFY(frames.count() >= 3 && ticks.count() >= 3);
        // The colour timer's steps reach the cube.
        const std::array<float, 4> diffuse{m_about->colourCycle().value(0),
                                           m_about->colourCycle().value(1),
                                           m_about->colourCycle().value(2), 1.0f};
        // The scene's diffuse colour must be the first three colourCycle values with an alpha of
        // 1.
        QCOMPARE(m_about->scene().diffuse, diffuse);
        // The close box and Escape must both stop the same clocks.
        if (closeBy == QLatin1String("close"))
            dialog.close();
        else
            QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        ranWhileShown = true;
    };
    m_about->showModally();
    QCOMPARE(probe.shownWindows, 1);
    QVERIFY(ranWhileShown);

    // Closed: no step, no tick, no redraw.
    QVERIFY(!m_about->GLCadencer1().isRunning());
    QVERIFY(!m_about->Timer1().isActive());
    // Clearing the spies after closing, and counting paints only from here, means anything counted
    // below happened with the window closed.
    frames.clear();
    ticks.clear();
    PaintCounter paints(m_about.get());
    const double turned = m_about->scene().turnAngle;
    // 150 ms would leave room for steps and ticks if either clock were still running.
    QTest::qWait(150);
    QCOMPARE(frames.count(), 0);
    QCOMPARE(ticks.count(), 0);
    QCOMPARE(paints.count, 0);
    // An unchanged turnAngle confirms the cube did not move while the window was closed.
    QCOMPARE(m_about->scene().turnAngle, turned);
}

void TestAboutWindow::reopeningGoesOnFromLastTurn() {
    // The fake clock is the cadencer's time source here, so the cube turns only when advanceMs is
    // called and the angles come out exact.
    FakeClock time;
    m_about->GLCadencer1().setClock(time.clock());
    Draws draws;
    // Draws supplies the random values, and each add queues the draws that one showing uses.
    m_about->setRandomDraw(draws.draw());
    QSignalSpy frames(&m_about->GLCadencer1(), &SpinClock::progressed);
    ModalProbe probe;

    // First showing: new colours, then 0.2 s of turning.
    draws.add({1, 2, 0, 5, 1, 0});
    probe.whileShown = [&](QDialog&) {
        QCOMPARE(m_about->colourCycle().value(0), 0.5f);
        QCOMPARE(m_about->colourCycle().value(1), 0.0f);
        QCOMPARE(m_about->colourCycle().value(2), 1.0f);
        time.advanceMs(200);
        // Clearing the spy and then waiting for one progressed signal makes sure the cadencer has
        // applied the advanced time before the angles are read.
        frames.clear();
        QVERIFY(frames.wait(1000));
    };
    m_about->showModally();
    // 0.2 s gives a turn of 10 and a roll of 7, that is 50 and 35 per second.
    QCOMPARE(m_about->scene().turnAngle, 10.0);
    QCOMPARE(m_about->scene().rollAngle, 7.0);

    // A minute closed, then another showing: fresh colours, the same
    // orientation, and only the open time turns the cube.
    time.advanceMs(60'000);
    draws.add({1, 4, 1, 1, 0, 3});
    probe.whileShown = [&](QDialog&) {
        QCOMPARE(m_about->colourCycle().value(0), 0.25f);
        QCOMPARE(m_about->colourCycle().value(1), 1.0f);
        QCOMPARE(m_about->colourCycle().value(2), 0.0f);
        frames.clear();
        // The first step after reopening must leave turnAngle at 10, so the minute spent closed
        // adds nothing.
        QVERIFY(frames.wait(1000));
        QCOMPARE(m_about->scene().turnAngle, 10.0);
        time.advanceMs(100);
        frames.clear();
        QVERIFY(frames.wait(1000));
    };
    m_about->showModally();
    QCOMPARE(probe.shownWindows, 2);
    // At the same rates, 0.1 s more adds 5 and 3.5: 10 + 5 = 15 and 7 + 3.5 = 10.5.
    QCOMPARE(m_about->scene().turnAngle, 15.0);
    QCOMPARE(m_about->scene().rollAngle, 10.5);
    // misused is checked only after both showings have drawn their values.
    QVERIFY(!draws.misused);
}

QTEST_MAIN(TestAboutWindow)
#include "test_aboutwindow.moc"
