#pragma once

#include <QString>

class QWidget;

namespace guicommon {

// A short note over the bottom edge of `window` that goes away by itself
// after `milliseconds`: what a window says without stopping the player (a
// save done, a pick refused). A new note replaces the one still showing. The
// note is the window's direct child named "TransientNote". Lines too long
// for the window wrap, or are shortened in their middle (a path keeps its
// file's name); a window keeps the first choice it made.
enum class LongLines { Wrap, ElideMiddle };
inline constexpr int kNoteMs = 2500;
void showTransientNote(QWidget* window, const QString& text, int milliseconds = kNoteMs,
                       LongLines longLines = LongLines::Wrap);

} // namespace guicommon
