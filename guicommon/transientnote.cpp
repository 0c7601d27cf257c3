/*
 * Shows a note label over the bottom of a window and hides it with a single-shot timer that is the
 * label's child. The note is made once per window and found again by its object name. Each call
 * replaces the text, sizes the note to the window's current width and restarts the timer.
 */
#include "guicommon/transientnote.h"

#include "guicommon/elidedlabel.h"

#include <QLabel>
#include <QTimer>

void guicommon::showTransientNote(QWidget* window, const QString& text, int milliseconds,
                                  LongLines longLines) {
    // Only direct children are searched, so a note belonging to a nested widget is never reused.
    auto* note =
        window->findChild<QLabel*>(QStringLiteral("TransientNote"), Qt::FindDirectChildrenOnly);
    if (!note) {
        if (longLines == LongLines::ElideMiddle) {
            note = new ElidedLabel(window);
        } else {
            note = new QLabel(window);
            note->setWordWrap(true);
        }
        note->setObjectName(QStringLiteral("TransientNote"));
        note->setAutoFillBackground(true);
        note->setFrameShape(QFrame::StyledPanel);
        note->setMargin(4);
        note->setAlignment(Qt::AlignCenter);
        // Clicks pass through the note to the widgets beneath it.
        note->setAttribute(Qt::WA_TransparentForMouseEvents);
        QPalette colours = note->palette();
        colours.setColor(QPalette::Window, colours.color(QPalette::ToolTipBase));
        colours.setColor(QPalette::WindowText, colours.color(QPalette::ToolTipText));
        note->setPalette(colours);
        auto* timer = new QTimer(note);
        timer->setObjectName(QStringLiteral("TransientNoteTimer"));
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, note, &QWidget::hide);
    }
    note->setText(text);
    const int width = window->width() - 8;
    const int height =
        note->heightForWidth(width) > 0 ? note->heightForWidth(width) : note->sizeHint().height();
    // Inset 4 pixels from the left, right and bottom edges, which is why the width is the window's
    // less 8.
    note->setGeometry(4, window->height() - height - 4, width, height);
    note->show();
    note->raise();
    // Restarting the running timer gives a replaced note its full time again.
    note->findChild<QTimer*>()->start(milliseconds);
}
