#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

namespace guicommon {

// Where a window whose frame (title bar and borders included) is `frame`
// goes so that all of it lies within `available`: where it is when it fits,
// otherwise moved by as little as needed. A window larger than the screen
// keeps its size and shows its top left corner (title bar and menu) first.
QPoint placeWithin(const QRect& frame, const QRect& available);

// Where a window kept at `saved` (its geometry without the frame) opens
// again: there when it lies within `available`; with its size, moved onto
// `available`, when only its place is off the screen; at `designed` when
// nothing was kept or its size does not fit the screen any more.
QRect restoredGeometry(const QRect& saved, const QRect& available, const QRect& designed);

// Moves a shown top-level window so that its frame lies on the available
// area of the screen that shows it. Returns whether it moved.
bool keepOnScreen(QWidget* window);

} // namespace guicommon
