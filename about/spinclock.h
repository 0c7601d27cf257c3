#pragma once

#include "about/cubescene.h"

#include <QObject>
#include <QTimer>
#include <functional>

// The frame clock of the about window's cube: while it runs it turns the cube
// by the time elapsed since its previous step and asks for a redraw, as often
// as the event loop allows. The turn depends on the elapsed time alone, so the
// spin speed does not depend on the frame rate.
class SpinClock : public QObject {
    Q_OBJECT

public:
    // Degrees per second about the up axis and about the facing axis.
    static constexpr double kTurnSpeed = 50.0;
    static constexpr double kRollSpeed = 35.0;

    // A monotonic clock in nanoseconds; tests replace it with one they move.
    using Clock = std::function<qint64()>;

    explicit SpinClock(CubeScene& scene, QObject* parent = nullptr);

    void setClock(Clock clock) { m_clock = std::move(clock); }

    // The time while stopped does not count: the first step after a start
    // measures from the start.
    void start();
    void stop();
    bool isRunning() const { return m_timer.isActive(); }

    // One step: turns by the time elapsed since the previous step (or the
    // start) and announces it.
    void GLCadencer1Progress();

    // Turns the cube by `seconds` of spinning.
    void advance(double seconds);

signals:
    // The cube has turned; the view redraws.
    void progressed();

private:
    CubeScene& m_scene;
    QTimer m_timer;
    Clock m_clock;
    qint64 m_lastStep = 0;
};
