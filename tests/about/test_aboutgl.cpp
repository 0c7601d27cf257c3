// The about window's cube drawn by OpenGL, on an X display with Mesa's
// software renderer: the frame shows the lit cube on the window's face
// colour, the view takes the place of the placeholder, and the main window's
// closing frees it.

#include "about/gl/glsceneviewer.h"
#include "about/tfabout.h"
#include "aboutfixture.h"
#include "support/gui/session.h"

#include <QAction>
#include <QOpenGLContext>
#include <QOpenGLWidget>
#include <QSignalSpy>
#include <QtTest>

using abouttest::Draws;
using abouttest::ModalProbe;

namespace {

// Sums the absolute red, green and blue differences and ignores alpha; for example (200,200,200)
// against (197,202,200) gives 3 + 2 + 0 = 5, which is within the corner tolerance of 6 used below.
int colourDistance(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
           std::abs(a.blue() - b.blue());
}

} // namespace

class TestAboutGl : public QObject {
    Q_OBJECT

private slots:
    void frameShowsCube_data();
    void frameShowsCube();
    void middleButtonOnView();
    void closingMainWindowFreesContext();
};

// Each row is the net spin time before the checked frame. 7.3 s takes the cube well past the start
// orientation, so the corner and centre checks must hold at any orientation.
void TestAboutGl::frameShowsCube_data() {
    QTest::addColumn<double>("spinSeconds");
    QTest::newRow("start orientation") << 0.0;
    QTest::newRow("turned and rolled") << 0.9;
    QTest::newRow("far round") << 7.3;
}

void TestAboutGl::frameShowsCube() {
    QFETCH(double, spinSeconds);
    TFabout about(GLSceneViewer::create);
    // Zeros throughout: a black cube (lit only by the ambient light) that
    // stands out against the light face colour.
    Draws zeros;
    about.setRandomDraw(zeros.draw());
    ModalProbe probe;
    QImage first;
    QImage turned;
    // whileShown runs while the dialog is modal, so every check on the view happens with the
    // window on screen and its context alive.
    probe.whileShown = [&](QDialog&) {
        auto* view = about.findChild<QOpenGLWidget*>(QStringLiteral("GLSceneViewer1"));
        QVERIFY(view);
        QCOMPARE(view->geometry(), QRect(0, 0, 73, 73));
        // isValid becomes true only once the context exists, and that needs the window exposed;
        // QTRY_VERIFY polls until then.
        QTRY_VERIFY(view->isValid());
        QVERIFY(view->context()->format().profile() != QSurfaceFormat::CoreProfile);
        // Stopping the cadencer freezes the spin, so from here only the explicit advance calls
        // move the cube and the grabbed frames repeat from run to run.
        about.GLCadencer1().stop();
        first = view->grabFramebuffer();
        // Advancing by spinSeconds + 0.5 and then by -0.5 leaves the net spin at spinSeconds; for
        // the 0.9 row that is 1.4 - 0.5 = 0.9. The extra half second makes turned differ from
        // first even in the 0.0 row.
        about.GLCadencer1().advance(spinSeconds + 0.5);
        turned = view->grabFramebuffer();
        about.GLCadencer1().advance(-0.5);
        // The conversion to RGB32 makes pixelColor read plain opaque colours, whatever format the
        // grab returns.
        const QImage frame = view->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
        QVERIFY(!frame.isNull());
        const QColor face = view->palette().color(QPalette::Window);
        const int w = frame.width();
        const int h = frame.height();
        // The corners lie outside the cube at every tested orientation, so they must match the
        // window's face colour within 6.
        for (const QPoint corner :
             {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)})
            QVERIFY2(colourDistance(frame.pixelColor(corner), face) <= 6,
                     qPrintable(frame.pixelColor(corner).name()));
        // Three points around the centre must differ from the face by more than 100, which shows
        // the dark cube covers the middle of the view.
        for (const QPoint near :
             {QPoint(w / 2, h / 2), QPoint(w / 2 - 4, h / 2 + 3), QPoint(w / 2 + 5, h / 2 - 2)})
            QVERIFY2(colourDistance(frame.pixelColor(near), face) > 100,
                     qPrintable(frame.pixelColor(near).name()));
    };
    about.showModally();
    // Exactly one showing proves that the checks inside the lambda ran.
    QCOMPARE(probe.shownWindows, 1);
    // Turning the cube changes the picture.
    QVERIFY(!first.isNull());
    QVERIFY(first != turned);
}

void TestAboutGl::middleButtonOnView() {
    TFabout about(GLSceneViewer::create);
    ModalProbe probe;
    probe.whileShown = [&](QDialog& dialog) {
        auto* view = about.findChild<QOpenGLWidget*>(QStringLiteral("GLSceneViewer1"));
        QVERIFY(view);
        const QPoint centre = view->geometry().center();
        // A left press and release at the view's centre must raise no message box. Only the middle
        // button does, and the probe records each box instead of showing it.
        QTest::mousePress(dialog.windowHandle(), Qt::LeftButton, {}, centre);
        QTest::mouseRelease(dialog.windowHandle(), Qt::LeftButton, {}, centre);
        QCOMPARE(probe.boxes.size(), 0);
        QTest::mousePress(dialog.windowHandle(), Qt::MiddleButton, {}, centre);
        QTest::mouseRelease(dialog.windowHandle(), Qt::MiddleButton, {}, centre);
        QCOMPARE(probe.boxes.size(), 1);
        QCOMPARE(probe.boxes[0].text, QStringLiteral("ээээ... это зачем? =)"));
    };
    about.showModally();
    QCOMPARE(probe.shownWindows, 1);
}

// The whole program is started with the OpenGL view factory, and the about window is opened
// through the main window's N4 action.
void TestAboutGl::closingMainWindowFreesContext() {
    guitest::BotFolder bot;
    StartupOptions options = guitest::testStartupOptions(bot.root());
    options.sceneViewFactory = GLSceneViewer::create;
    guitest::ModalAnswers answers;
    // Modal dialogs now go through answers' runner, so the otherDialogs lambda below decides what
    // happens when the about window runs modally.
    guicommon::setModalRunner(answers.runner());
    startLumset(options);
    // Nothing of OpenGL exists before the first showing.
    QVERIFY(Fabout->findChildren<QOpenGLWidget*>().isEmpty());

    bool drawn = false;
    answers.otherDialogs = [&](QDialog& dialog) {
        dialog.show();
        auto* view = Fabout->findChild<QOpenGLWidget*>(QStringLiteral("GLSceneViewer1"));
        // QVERIFY returns from the function it sits in, and that function must return void, so the
        // checks run in an immediately called lambda. A failure there leaves drawn false, and the
        // check after the trigger reports it.
        [&] {
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            QVERIFY(view);
            QTRY_VERIFY(view->isValid());
            drawn = true;
        }();
        dialog.close();
        return dialog.result();
    };
    Form1->findChild<QAction*>(QStringLiteral("N4"))->trigger();
    QVERIFY(drawn);

    // Closing the main window must destroy the QOpenGLWidget and put back a plain widget with the
    // same name and geometry, as the next checks confirm.
    Form1->close();
    QVERIFY(Fabout->findChildren<QOpenGLWidget*>().isEmpty());
    auto* place = Fabout->findChild<QWidget*>(QStringLiteral("GLSceneViewer1"));
    QVERIFY(place);
    QCOMPARE(place->geometry(), QRect(0, 0, 73, 73));
    stopLumset();
    // Resetting the runner lets later code use the normal modal path again.
    guicommon::setModalRunner({});
}

QTEST_MAIN(TestAboutGl)
#include "test_aboutgl.moc"
