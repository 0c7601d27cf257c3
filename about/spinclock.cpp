/*
 * Turns the cube from a zero-interval timer: each tick reads the clock, adds the elapsed seconds
 * times each speed to the scene's angles and signals a redraw.
 */
#include "about/spinclock.h"

#include <QElapsedTimer>

SpinClock::SpinClock(CubeScene& scene, QObject* parent) : QObject(parent), m_scene(scene) {
    // The default clock is one static timer shared by all instances, started on its first reading.
    m_clock = [] {
        static QElapsedTimer sinceFirstUse;
        if (!sinceFirstUse.isValid())
            sinceFirstUse.start();
        return sinceFirstUse.nsecsElapsed();
    };
    m_timer.setObjectName(QStringLiteral("GLCadencer1"));
    // An interval of 0 fires whenever the event loop has nothing else to do.
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &SpinClock::GLCadencer1Progress);
}

void SpinClock::start() {
    if (m_timer.isActive())
        return;
    m_lastStep = m_clock();
    m_timer.start();
}

void SpinClock::stop() {
    m_timer.stop();
}

void SpinClock::GLCadencer1Progress() {
    const qint64 now = m_clock();
    // Nanoseconds to seconds: 20 ms elapsed gives 0.02, which is a 1° turn at 50° per second.
    const double seconds = double(now - m_lastStep) / 1e9;
    m_lastStep = now;
    advance(seconds);
    emit progressed();
}

void SpinClock::advance(double seconds) {
    m_scene.turnAngle += kTurnSpeed * seconds;
    m_scene.rollAngle += kRollSpeed * seconds;
}
