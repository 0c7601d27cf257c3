/*
 * Paste runs incoming text through shownMemoText before inserting it at the cursor, and copy runs
 * the selection back through ownMemoText.
 */
#include "mainwindow/blockmemo.h"

#include "mainwindow/memotext.h"

#include <QMimeData>
#include <QTextCursor>

void BlockMemo::insertFromMimeData(const QMimeData* source) {
    if (!source || !source->hasText())
        return;
    QTextCursor cursor = textCursor();
    cursor.insertText(shownMemoText(document(), source->text()));
    setTextCursor(cursor);
    ensureCursorVisible();
}

QMimeData* BlockMemo::createMimeDataFromSelection() const {
    auto* mime = new QMimeData;
    QString text = ownMemoText(document(), textCursor().selectedText());
    // Clipboard text gets plain LF line ends, so each CR LF pair from ownMemoText becomes a single
    // LF.
    mime->setText(text.replace(QLatin1String("\r\n"), QLatin1String("\n")));
    return mime;
}
