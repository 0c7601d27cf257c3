#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QPlainTextEdit;
class QTabWidget;
class QWidget;

// Finding in the block memo the player looks at: Ctrl+F asks for a text and
// selects its next occurrence after the cursor (round the end, letter case
// ignored), F3 finds the same text again, Ctrl+G asks for a line number and
// puts the cursor there. The memo is the one of the shown page that has or
// last had the focus. The questions run through the modal seam; what is not
// found, or a page without a memo, is said with `note`.
class MemoSearch : public QObject {
    Q_OBJECT
public:
    using Note = std::function<void(const QString&)>;
    MemoSearch(QWidget* window, QTabWidget* pages, QList<QPlainTextEdit*> memos, Note note);

    // The memo these commands work on, or null when the shown page has none.
    QPlainTextEdit* shownMemo() const;
    // Selects line `line` (1-based) of `memo`, on its page, with the focus.
    void goToLine(QPlainTextEdit* memo, int line);

    void find();
    void findNext();
    void askForLine();

private:
    QWidget* m_window;
    QTabWidget* m_pages;
    QList<QPlainTextEdit*> m_memos;
    Note m_note;
    QPointer<QPlainTextEdit> m_lastFocused;
    QString m_text;
};
