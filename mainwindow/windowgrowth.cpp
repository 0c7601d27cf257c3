/*
 * Moves and stretches the marked children of a root widget each time the root is resized. The
 * constructor records each child's fractions and designed geometry; follow() recomputes every
 * geometry from that record, so repeated resizes never add up.
 */
#include "mainwindow/windowgrowth.h"

#include <QEvent>
#include <QStringList>
#include <QWidget>
#include <cmath>

WindowGrowth::WindowGrowth(QWidget* root) : QObject(root), m_root(root) {
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        const QStringList fractions =
            widget->property("growth").toString().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Anything but four words leaves the widget out; a word that is no number reads as 0.
        if (fractions.size() != 4)
            continue;
        m_followers.push_back({widget, widget->geometry(), fractions.at(0).toDouble(),
                               fractions.at(1).toDouble(), fractions.at(2).toDouble(),
                               fractions.at(3).toDouble()});
    }
    root->installEventFilter(this);
}

bool WindowGrowth::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_root && event->type() == QEvent::Resize)
        follow();
    return QObject::eventFilter(watched, event);
}

void WindowGrowth::follow() {
    const QSize minimum = m_root->minimumSize();
    // Below the minimum size, growth is 0. Example: minimum width 600 and width 800 give grownX
    // 200, so dx 0.5 moves the control right by 100.
    const int grownX = std::max(0, m_root->width() - minimum.width());
    const int grownY = std::max(0, m_root->height() - minimum.height());
    const auto part = [](double fraction, int grown) { return int(std::lround(fraction * grown)); };
    for (const Follower& follower : m_followers) {
        // The QPointer is null once its widget has been destroyed.
        if (!follower.widget)
            continue;
        const QRect& at = follower.designed;
        follower.widget->setGeometry(
            at.x() + part(follower.dx, grownX), at.y() + part(follower.dy, grownY),
            at.width() + part(follower.dw, grownX), at.height() + part(follower.dh, grownY));
    }
}
