#pragma once

#include "botfolder/bottables.h"
#include "botfolder/namecheck.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QTextBlock>
#include <QTextLayout>
#include <optional>
#include <vector>

class QAction;
class QLineEdit;
class QPlainTextEdit;
class QStatusBar;
class QTabWidget;
class QTimer;
class QToolButton;
class QWidget;

// Marks on the names the bot will not understand in the block memos and the
// map fields, and the count of them in the status line. The bot's tables are
// read the first time a name is checked: a window that never shows a name
// never reads them. Memo paragraphs are checked as they come into view (with
// their colours, see memoassist); the count and the fields after a short
// pause in the player's typing, so a load or a keystroke pays nothing for it.
class NameMarks : public QObject {
    Q_OBJECT

public:
    // `baseDir`: the bot folder whose tables/ are the player's.
    NameMarks(const QString& baseDir, QTabWidget* pages, QStatusBar* statusBar, QObject* parent);

    // What the window checks, in the order the next-mark command visits them.
    void addMemo(QPlainTextEdit* memo);
    void addField(QLineEdit* field, namecheck::Field kind);

    // The marks of a memo paragraph as formats (for memoassist).
    QList<QTextLayout::FormatRange> paragraphFormats(const QTextBlock& block);

    // The marks counted at the last check.
    int count() const { return m_count; }

public slots:
    // Selects the next marked name after the text cursor, across the memos
    // and fields, and shows its page; from the first one when none is after.
    void selectNext();
    // Counts again from the start (normally after a pause; see the class
    // comment). The count of a large memo is finished in later slices.
    void checkAll();

private:
    struct Checked {
        QWidget* widget;
        QPlainTextEdit* memo;
        QLineEdit* field;
        namecheck::Field kind;
        QAction* icon;
    };
    struct Found {
        int checked; // index into m_checked
        qsizetype start;
        qsizetype length;
    };

    const bottables::BotTables& tables();
    void scheduleCheck();
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Marks of a paragraph with their positions in it.
    std::vector<namecheck::Mark> marksOfParagraph(const QTextBlock& block);
    void findInField(std::size_t index, std::vector<Found>& found);
    // The marks of a memo paragraph, with their positions in the memo;
    // `inside` (whether a block is open) goes in as the paragraphs before
    // leave it and comes out as this one leaves it.
    void findInParagraph(std::size_t index, const QTextBlock& block, bool& inside,
                         std::vector<Found>& found);
    std::vector<Found> findAll();
    void continueCheck();
    void showFieldMark(Checked& checked);

    QString m_baseDir;
    QTabWidget* m_pages;
    QStatusBar* m_statusBar;
    std::optional<bottables::BotTables> m_tables;
    std::vector<Checked> m_checked;
    QTimer* m_pause;
    QTimer* m_nextSlice;
    // Where the count under way has got to.
    struct Walk {
        std::size_t checked = 0;
        QTextBlock block;
        bool inside = false;
        int count = 0;
    } m_walk;
    QToolButton* m_countButton;
    int m_count = 0;
};
