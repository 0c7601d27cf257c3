#pragma once

#include "botfolder/bottables.h"
#include "botfolder/namecheck.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QTextLayout>
#include <optional>
#include <vector>

class QAction;
class QLineEdit;
class QPlainTextEdit;
class QStatusBar;
class QTabWidget;
class QTextBlock;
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
    // Counts again now (normally after a pause; see the class comment).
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
    std::vector<Found> findAll();
    void showFieldMark(Checked& checked);

    QString m_baseDir;
    QTabWidget* m_pages;
    QStatusBar* m_statusBar;
    std::optional<bottables::BotTables> m_tables;
    std::vector<Checked> m_checked;
    QTimer* m_pause;
    QToolButton* m_countButton;
    int m_count = 0;
};
