#pragma once

#include "about/colourcycle.h"
#include "about/cubescene.h"
#include "about/spinclock.h"

#include <QDialog>
#include <QRandomGenerator>
#include <QTimer>
#include <functional>
#include <memory>

class QLabel;

namespace Ui {
class TFabout;
}

// The about window: the program's name and version, two links and a small
// lit cube that spins and slowly changes colour while the window is open.
// Created once at start and hidden, never destroyed, when closed. Both of its
// clocks run only while it is open, so the closed window costs nothing.
class TFabout : public QDialog {
    Q_OBJECT

public:
    // The project's web page and the address of its mail link.
    static const QString kWebPage;
    static const QString kMailAddress;

    // `sceneViewFactory` makes the 3-D view on the first showing; without one
    // the view's place stays an empty placeholder.
    explicit TFabout(SceneViewFactory sceneViewFactory = {}, QWidget* parent = nullptr);
    ~TFabout() override;

    // Opens a link with the desktop's handler; tests replace it.
    using LinkOpener = std::function<void(const QString& link)>;
    void setLinkOpener(LinkOpener opener) { m_openLink = std::move(opener); }
    // The random numbers of the colour stepping; tests replace them.
    void setRandomDraw(ColourCycle::Draw draw) { m_draw = std::move(draw); }

    const CubeScene& scene() const { return m_scene; }
    SpinClock& GLCadencer1() { return m_frameClock; }
    QTimer& Timer1() { return m_colourTimer; }
    ColourCycle& colourCycle() { return m_colours; }

public slots:
    // The main window's menu command: starts both clocks, then shows the
    // window modally.
    void showModally();
    // Frees the 3-D view's rendering context, if it holds one; the main
    // window's closing calls it.
    void releaseRenderingContext();

    void Label4Click();
    void Label2Click();
    void Timer1Timer();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    void FormClose();
    void Label4MouseMove(QLabel* label);
    void FormMouseMove();
    void GLSceneViewer1MouseDown(Qt::MouseButtons buttons);
    void createSceneView();
    void setSceneView(QWidget* view);

    std::unique_ptr<Ui::TFabout> m_ui;
    SceneViewFactory m_sceneViewFactory;
    // The view in the place of GLSceneViewer1: the placeholder until the
    // factory's view replaces it.
    QWidget* m_sceneView = nullptr;
    bool m_sceneViewMade = false;
    CubeScene m_scene;
    SpinClock m_frameClock;
    QTimer m_colourTimer;
    ColourCycle m_colours;
    QRandomGenerator m_random;
    ColourCycle::Draw m_draw;
    LinkOpener m_openLink;
};
