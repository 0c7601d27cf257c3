#include "mainwindow/memosearch.h"

#include "guicommon/commandboundary.h"

#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextBlock>

namespace {

QAction* addShortcut(QWidget* window, const char* name, const QKeySequence& keys) {
    auto* action = new QAction(window);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    window->addAction(action);
    return action;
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
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        for (QPlainTextEdit* memo : std::as_const(m_memos)) {
            if (memo == now)
                m_lastFocused = memo;
        }
    });
}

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
    const QTextBlock block = memo->document()->findBlockByNumber(line - 1);
    if (!block.isValid())
        return;
    for (int page = 0; page < m_pages->count(); ++page) {
        if (m_pages->widget(page)->isAncestorOf(memo))
            m_pages->setCurrentIndex(page);
    }
    QTextCursor cursor(block);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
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
    dialog.setTextValue(
        selected.isEmpty() || selected.contains(QChar::ParagraphSeparator) ? m_text : selected);
    if (guicommon::runModal(dialog) != QDialog::Accepted || dialog.textValue().isEmpty())
        return;
    m_text = dialog.textValue();
    findNext();
}

void MemoSearch::findNext() {
    QPlainTextEdit* memo = shownMemo();
    if (!memo || m_text.isEmpty()) {
        find();
        return;
    }
    if (!memo->find(m_text)) {
        // Round the end: from the start, up to where the cursor was.
        const QTextCursor from = memo->textCursor();
        memo->moveCursor(QTextCursor::Start);
        if (!memo->find(m_text)) {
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
    dialog.setLabelText(QStringLiteral("Номер строки (1–%1):").arg(memo->blockCount()));
    dialog.setInputMode(QInputDialog::IntInput);
    dialog.setIntRange(1, memo->blockCount());
    dialog.setIntValue(memo->textCursor().blockNumber() + 1);
    if (guicommon::runModal(dialog) != QDialog::Accepted)
        return;
    goToLine(memo, dialog.intValue());
}
