#pragma once

#include <array>
#include <functional>

class QWidget;

// What the about window's 3-D view draws: the cube's orientation and its
// material colours. The window's clocks change it; the view only reads it.
struct CubeScene {
    // Degrees about the cube's up axis, then about its own facing axis.
    // They only grow: a later opening goes on from the last orientation.
    double turnAngle = 0;
    double rollAngle = 0;
    std::array<float, 4> diffuse{1.0f, 0.5f, 0.0f, 1.0f};
    std::array<float, 4> emission{0.0f, 0.0f, 0.0f, 1.0f};
};

// Makes the 3-D view that draws `scene` (it reads the scene at every redraw).
// The program passes the OpenGL view; without one the window shows an empty
// placeholder of the same size, which keeps OpenGL out of programs (the
// offscreen tests) that cannot show it.
using SceneViewFactory = std::function<QWidget*(const CubeScene& scene, QWidget* parent)>;
