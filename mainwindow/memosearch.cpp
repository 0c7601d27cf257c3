/*
 * Binds three window-wide shortcuts to the find, find-again and go-to-line commands, each of which
 * first picks its memo through shownMemo(). A focus listener notes the last memo that held the
 * focus, and shownMemo() prefers that memo on the current page. find() keeps the asked text in
 * m_text and hands over to findNext(), which goes back to find() while there is no text. Line
 * numbers count memo lines, not paragraphs, so every count here goes through the line separators
 * of each paragraph.
 */
#include "mainwindow/memosearch.h"

#include "guicommon/commandboundary.h"

#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// The window owns the action, and its window context makes the keys work wherever the focus is in
// the window, not only in a memo.
QAction* addShortcut(QWidget* window, const char* name, const QKeySequence& keys) {
    auto* action = new QAction(window);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    window->addAction(action);
    return action;
}

// The memo's lines: the lines of one paragraph are held apart by line
// separators (see memotext.h), so a paragraph holds one line more than it
// has separators.
int linesIn(QStringView paragraph) {
    return int(paragraph.count(QChar(QChar::LineSeparator))) + 1;
}

// An empty document still has one paragraph, so the count is at least 1, which keeps the dialog's
// range of 1 to the count valid.
int lineCount(const QTextDocument* document) {
    int count = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        count += linesIn(block.text());
    return count;
}

// The number (from 1) of the line the cursor is on.
int cursorLine(const QTextCursor& cursor) {
    // Lines of the paragraphs before the cursor's one, then the separators before the cursor in
    // its own paragraph plus one: after paragraphs of 64 and 10 lines, with two separators before
    // the cursor, that is 74 + 3 = 77.
    int line = 0;
    const QTextBlock here = cursor.block();
    for (QTextBlock block = here.document()->begin(); block != here; block = block.next())
        line += linesIn(block.text());
    return line + linesIn(QStringView(here.text()).left(cursor.positionInBlock()));
}

} // namespace

MemoSearch::MemoSearch(QWidget* window, QTabWidget* pages, QList<QPlainTextEdit*> memos, Note note)
    : QObject(window), m_window(window), m_pages(pages), m_memos(std::move(memos)),
      m_note(std::move(note)) {
    connect(addShortcut(window, "FindAction", QKeySequence::Find), &QAction::triggered, this,
            &MemoSearch::find);
    connect(addShortcut(window, "FindNextAction", QKeySequence(Qt::Key_F3)), &QAction::triggered,
            this, &MemoSearch::findNext);
    connect(addShortcut(window, "GoToLineAction", QKeySequence(Qt::CTRL | Qt::Key_G)),
            &QAction::triggered, this, &MemoSearch::askForLine);
    // Focus leaving for a widget that is not a memo keeps the last memo; m_lastFocused is a
    // QPointer, so a deleted memo reads as null.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        for (QPlainTextEdit* memo : std::as_const(m_memos)) {
            if (memo == now)
                m_lastFocused = memo;
        }
    });
}

// Of the memos on the current page, one with the focus, or the last focused, wins; otherwise the
// first in list order, and null when the page holds none.
QPlainTextEdit* MemoSearch::shownMemo() const {
    const QWidget* page = m_pages->currentWidget();
    QPlainTextEdit* first = nullptr;
    for (QPlainTextEdit* memo : m_memos) {
        if (!page || !page->isAncestorOf(memo))
            continue;
        if (memo->hasFocus() || memo == m_lastFocused)
            return memo;
        if (!first)
            first = memo;
    }
    return first;
}

void MemoSearch::goToLine(QPlainTextEdit* memo, int line) {
    QTextBlock block = memo->document()->begin();
    for (; block.isValid() && line > linesIn(block.text()); block = block.next())
        line -= linesIn(block.text());
    if (!block.isValid() || line < 1)
        return;
    const QString text = block.text();
    qsizetype start = 0;
    // Skips line - 1 separators, which exist because line is at most the paragraph's line count.
    for (int i = 1; i < line; ++i)
        start = text.indexOf(QChar(QChar::LineSeparator), start) + 1;
    qsizetype end = text.indexOf(QChar(QChar::LineSeparator), start);
    if (end < 0)
        end = text.size();
    for (int page = 0; page < m_pages->count(); ++page) {
        if (m_pages->widget(page)->isAncestorOf(memo))
            m_pages->setCurrentIndex(page);
    }
    // The selection covers the line's text only, without the separator that ends it.
    QTextCursor cursor(block);
    cursor.setPosition(block.position() + int(start));
    cursor.setPosition(block.position() + int(end), QTextCursor::KeepAnchor);
    memo->setTextCursor(cursor);
    memo->centerCursor();
    memo->setFocus();
}

void MemoSearch::find() {
    QPlainTextEdit* memo = shownMemo();
    if (!memo) {
        m_note(QStringLiteral("Искать можно в блоках: на вкладках «Скиллы» и «Взять/Сдать»"));
        return;
    }
    QInputDialog dialog(m_window);
    dialog.setObjectName(QStringLiteral("FindDialog"));
    dialog.setWindowTitle(QStringLiteral("Найти"));
    dialog.setLabelText(QStringLiteral("Что найти в блоках:"));
    const QString selected = memo->textCursor().selectedText();
    // selectedText() gives a paragraph break as U+2029, so a selection across paragraphs is not
    // offered; the last search text is.
    dialog.setTextValue(
        selected.isEmpty() || selected.contains(QChar::ParagraphSeparator) ? m_text : selected);
    // Cancelling or leaving the text empty keeps the previous search text.
    if (guicommon::runModal(dialog) != QDialog::Accepted || dialog.textValue().isEmpty())
        return;
    m_text = dialog.textValue();
    findNext();
}

void MemoSearch::findNext() {
    QPlainTextEdit* memo = shownMemo();
    // This cannot loop: find() returns without calling back when there is no memo or no text.
    if (!memo || m_text.isEmpty()) {
        find();
        return;
    }
    if (!memo->find(m_text)) {
        // Round the end: from the start, up to where the cursor was.
        const QTextCursor from = memo->textCursor();
        memo->moveCursor(QTextCursor::Start);
        if (!memo->find(m_text)) {
            // The cursor was moved to the start for the second search; it goes back to where the
            // search began.
            memo->setTextCursor(from);
            m_note(QStringLiteral("Не найдено: «%1»").arg(m_text));
            return;
        }
    }
    memo->setFocus();
}

void MemoSearch::askForLine() {
    QPlainTextEdit* memo = shownMemo();
    if (!memo) {
        m_note(QStringLiteral("Переход к строке — в блоках: на вкладках «Скиллы» и "
                              "«Взять/Сдать»"));
        return;
    }
    QInputDialog dialog(m_window);
    dialog.setObjectName(QStringLiteral("GoToLineDialog"));
    dialog.setWindowTitle(QStringLiteral("Перейти к строке"));
    const int lines = lineCount(memo->document());
    dialog.setLabelText(QStringLiteral("Номер строки (1–%1):").arg(lines));
    dialog.setInputMode(QInputDialog::IntInput);
    dialog.setIntRange(1, lines);
    dialog.setIntValue(cursorLine(memo->textCursor()));
    if (guicommon::runModal(dialog) != QDialog::Accepted)
        return;
    goToLine(memo, dialog.intValue());
}
