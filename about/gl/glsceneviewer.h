#pragma once

#include "about/cubescene.h"

#include <QOpenGLWidget>

// The about window's 3-D view: the lit unit cube drawn with OpenGL 1.x
// fixed-function calls in a compatibility context. It reads the cube's
// orientation and colours from the scene at every redraw; the window's clocks
// change them and ask for the redraws.
class GLSceneViewer : public QOpenGLWidget {
    Q_OBJECT

public:
    GLSceneViewer(const CubeScene& scene, QWidget* parent = nullptr);

    // The factory the program hands to the about window.
    static QWidget* create(const CubeScene& scene, QWidget* parent);

protected:
    void initializeGL() override;
    void paintGL() override;

private:
    const CubeScene& m_scene;
};
