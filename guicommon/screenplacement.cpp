#include "guicommon/screenplacement.h"

#include <QScreen>
#include <QWidget>

namespace {

// The start of a span of `length` that lies within [low, high) when it can,
// moved as little as possible; a span longer than the room starts at `low`.
int placeSpan(int start, int length, int low, int high) {
    if (start + length > high)
        start = high - length;
    return start < low ? low : start;
}

} // namespace

QPoint guicommon::placeWithin(const QRect& frame, const QRect& available) {
    return {
        placeSpan(frame.x(), frame.width(), available.left(), available.left() + available.width()),
        placeSpan(frame.y(), frame.height(), available.top(),
                  available.top() + available.height())};
}

QRect guicommon::restoredGeometry(const QRect& saved, const QRect& available,
                                  const QRect& designed) {
    if (!saved.isValid() || saved.width() > available.width() ||
        saved.height() > available.height())
        return designed;
    return QRect(placeWithin(saved, available), saved.size());
}

bool guicommon::keepOnScreen(QWidget* window) {
    QScreen* screen = window->screen();
    if (!screen)
        return false;
    const QRect frame = window->frameGeometry();
    const QPoint place = placeWithin(frame, screen->availableGeometry());
    if (place == frame.topLeft())
        return false;
    window->move(place);
    return true;
}
