/*
 * Finds names the bot's tables do not know in block memos and single-line fields, marks them, and
 * counts them for a status-bar button. Each added memo or field gets an entry in m_checked, and
 * that order is the order selectNext visits them in. Any change restarts a 300 ms pause. After the
 * pause, checkAll walks m_checked in 20 ms slices driven by a zero-interval timer, keeping its
 * place in m_walk. Memo paragraphs get their underlines on demand through paragraphFormats and
 * their tool tips through the viewport event filter, while fields show an icon action; tables()
 * loads the bot tables on the first check.
 */
#include "mainwindow/namemarks.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

namespace {

const QChar kLineSeparator(QChar::LineSeparator);

// The lines of a paragraph: one paragraph may hold several memo lines, held
// apart by line separators.
QStringList linesOf(const QTextBlock& block) {
    // An empty paragraph still gives one empty line, so the loops below always see at least one
    // line per block; for example "ab", a line separator and "c" give "ab" at offset 0 and "c" at
    // offset 3.
    return block.text().split(kLineSeparator);
}

// The state the paragraphs up to `block` leave: whether a block is open. A
// block longer than this many paragraphs is taken for closed: looking
// further back would make every paint of a huge memo without braces slow.
constexpr int kMaxLookBack = 500;

// Walks back from `block`, and inside each paragraph from its last line to its first, taking the
// state of the nearest line that settles it; blockStateAfter gives nullopt for a line that leaves
// the state as it was. Passed the previous() of a memo's first paragraph, the block is invalid and
// the answer is closed.
bool openAfter(QTextBlock block) {
    for (int looked = 0; block.isValid() && looked < kMaxLookBack;
         block = block.previous(), ++looked) {
        const QStringList lines = linesOf(block);
        for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
            if (const std::optional<bool> state = namecheck::blockStateAfter(*line))
                return *state;
        }
    }
    // Reached when no line in the last kMaxLookBack paragraphs, or back to the memo's start,
    // settles the state.
    return false;
}

QIcon markIcon() {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xd0, 0x1c, 0x1c));
    painter.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(7, 4, 2, 5.5));
    painter.drawRect(QRectF(7, 10.5, 2, 2));
    return QIcon(pixmap);
}

// Only the underline style and colour are set, so the mark lies over the paragraph's other formats
// without replacing them.
QTextCharFormat markFormat() {
    QTextCharFormat format;
    format.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    format.setUnderlineColor(QColor(0xd0, 0x1c, 0x1c));
    return format;
}

} // namespace

// Both timers are single-shot. m_pause waits for 300 ms without changes; m_nextSlice, at 0 ms,
// lets the event loop run between slices of a count. The count button starts hidden and is shown
// only once a finished count finds marks.
NameMarks::NameMarks(const QString& baseDir, QTabWidget* pages, QStatusBar* statusBar,
                     QObject* parent)
    : QObject(parent), m_baseDir(baseDir), m_pages(pages), m_statusBar(statusBar),
      m_pause(new QTimer(this)), m_nextSlice(new QTimer(this)),
      m_countButton(new QToolButton(statusBar)) {
    m_pause->setSingleShot(true);
    m_pause->setInterval(300);
    connect(m_pause, &QTimer::timeout, this, &NameMarks::checkAll);
    m_nextSlice->setSingleShot(true);
    m_nextSlice->setInterval(0);
    connect(m_nextSlice, &QTimer::timeout, this, &NameMarks::continueCheck);

    m_countButton->setObjectName(QStringLiteral("UnknownNames"));
    m_countButton->setAutoRaise(true);
    m_countButton->setToolTip(QStringLiteral("Перейти к следующему имени, которое бот не "
                                             "поймёт (F8)"));
    m_countButton->hide();
    statusBar->addPermanentWidget(m_countButton);
    connect(m_countButton, &QToolButton::clicked, this, &NameMarks::selectNext);

    // The action belongs to the top-level window with a window-wide shortcut, so F8 works from any
    // page and any focused widget in it.
    auto* next = new QAction(QStringLiteral("Следующее неизвестное имя"), pages->window());
    next->setObjectName(QStringLiteral("NextUnknownNameAction"));
    next->setShortcut(QKeySequence(Qt::Key_F8));
    next->setShortcutContext(Qt::WindowShortcut);
    pages->window()->addAction(next);
    connect(next, &QAction::triggered, this, &NameMarks::selectNext);
}

void NameMarks::addMemo(QPlainTextEdit* memo) {
    // A memo entry sets memo and leaves field and icon null; the code tells the two kinds apart by
    // whether field is set.
    m_checked.push_back({memo, memo, nullptr, namecheck::Field::MapName, nullptr});
    // Installed after the memo's own tool tips, so it is asked first.
    memo->viewport()->installEventFilter(this);
    // An edit only restarts the pause; marks of paragraphs in view come from paragraphFormats when
    // they are painted.
    connect(memo->document(), &QTextDocument::contentsChanged, this, &NameMarks::scheduleCheck);
}

void NameMarks::addField(QLineEdit* field, namecheck::Field kind) {
    QAction* icon = field->addAction(markIcon(), QLineEdit::TrailingPosition);
    icon->setObjectName(field->objectName() + QLatin1String("UnknownName"));
    icon->setVisible(false);
    m_checked.push_back({field, nullptr, field, kind, icon});
    // The lambda captures the index rather than a reference into m_checked, because later
    // push_backs may move the vector's elements while the index keeps naming the same entry.
    const std::size_t index = m_checked.size() - 1;
    // A field's icon follows each change at once, while the count waits for the pause.
    connect(field, &QLineEdit::textChanged, this, [this, index] {
        showFieldMark(m_checked[index]);
        scheduleCheck();
    });
}

// Loads on the first call and keeps the result even when problems were reported, so a load with
// problems is not retried. The problems stay in the status line for 30 seconds and in its tool tip
// after that.
const bottables::BotTables& NameMarks::tables() {
    if (!m_tables) {
        QStringList problems;
        m_tables = bottables::loadTables(m_baseDir, &problems);
        if (!problems.isEmpty()) {
            const QString text = problems.join(QLatin1Char('\n'));
            m_statusBar->showMessage(text, 30000);
            m_statusBar->setToolTip(text);
        }
    }
    return *m_tables;
}

void NameMarks::scheduleCheck() {
    // A check under way counts what is no longer there: it starts over.
    m_nextSlice->stop();
    m_walk = Walk{};
    // Restarting an active single-shot timer moves its deadline, so keystrokes 100 ms apart give
    // one check, 300 ms after the last of them.
    m_pause->start();
}

// Positions are within the paragraph: each line's marks are shifted by the lengths of the lines
// before it plus one separator each, so lines "ab" and "xyz" put the second line at offset 3. The
// state on entry comes from openAfter, so a paint needs no walk from the memo's start.
std::vector<namecheck::Mark> NameMarks::marksOfParagraph(const QTextBlock& block) {
    const bottables::BotTables& known = tables();
    std::vector<namecheck::Mark> marks;
    bool inside = openAfter(block.previous());
    qsizetype offset = 0;
    for (const QString& line : linesOf(block)) {
        for (namecheck::Mark& mark : namecheck::lineMarks(line, inside, known)) {
            mark.start += offset;
            marks.push_back(std::move(mark));
        }
        if (const std::optional<bool> state = namecheck::blockStateAfter(line))
            inside = *state;
        offset += line.size() + 1;
    }
    return marks;
}

// The format is built once and shared by every range; FormatRange takes an int start and length,
// so the positions are narrowed.
QList<QTextLayout::FormatRange> NameMarks::paragraphFormats(const QTextBlock& block) {
    static const QTextCharFormat format = markFormat();
    QList<QTextLayout::FormatRange> ranges;
    for (const namecheck::Mark& mark : marksOfParagraph(block))
        ranges.append({int(mark.start), int(mark.length), format});
    return ranges;
}

// Handles only tool-tip events on the viewport of an added memo, matching the text position under
// the mouse against the marks of its paragraph.
bool NameMarks::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return false;
    for (const Checked& checked : m_checked) {
        if (!checked.memo || checked.memo->viewport() != watched)
            continue;
        auto* help = static_cast<QHelpEvent*>(event);
        const QTextCursor cursor = checked.memo->cursorForPosition(help->pos());
        const qsizetype at = cursor.positionInBlock();
        for (const namecheck::Mark& mark : marksOfParagraph(cursor.block())) {
            // Both ends count: a mark at 4 of length 3 answers at positions 4 to 7, the last one
            // just after its final character.
            if (at >= mark.start && at <= mark.start + mark.length) {
                QToolTip::showText(help->globalPos(), namecheck::tipFor(mark, tables()),
                                   checked.memo->viewport());
                // Returning true keeps the memo from showing a tool tip of its own over the mark's
                // tip.
                return true;
            }
        }
    }
    // Not over a mark: the memo's own tool tips answer.
    return false;
}

// An empty or blank field is never marked and its icon has no tip; otherwise fieldMark decides,
// and the icon's tool tip explains the mark.
void NameMarks::showFieldMark(Checked& checked) {
    const QString text = checked.field->text();
    const std::optional<namecheck::Mark> mark =
        text.trimmed().isEmpty() ? std::nullopt
                                 : namecheck::fieldMark(text, checked.kind, tables());
    checked.icon->setVisible(bool(mark));
    checked.icon->setToolTip(mark ? namecheck::tipFor(*mark, tables()) : QString());
}

// Field positions are within the field's text, as selectNext's setSelection needs; a field gives
// at most one mark.
void NameMarks::findInField(std::size_t index, std::vector<Found>& found) {
    const QString text = m_checked[index].field->text();
    if (text.trimmed().isEmpty())
        return;
    if (const auto mark = namecheck::fieldMark(text, m_checked[index].kind, tables()))
        found.push_back({int(index), mark->start, mark->length});
}

// Positions here count from the document's start (block.position() plus the line offset), as a
// QTextCursor in selectNext takes them. Empty lines give no marks and leave `inside` as it is.
void NameMarks::findInParagraph(std::size_t index, const QTextBlock& block, bool& inside,
                                std::vector<Found>& found) {
    qsizetype offset = block.position();
    for (const QString& line : linesOf(block)) {
        if (!line.isEmpty()) {
            for (const namecheck::Mark& mark : namecheck::lineMarks(line, inside, tables()))
                found.push_back({int(index), offset + mark.start, mark.length});
            if (const std::optional<bool> state = namecheck::blockStateAfter(line))
                inside = *state;
        }
        offset += line.size() + 1;
    }
}

// Checks everything in one go, without slices. It follows m_checked order and text order inside
// each memo, so the result comes out sorted as selectNext's search needs. Each memo starts with no
// block open.
std::vector<NameMarks::Found> NameMarks::findAll() {
    std::vector<Found> found;
    for (std::size_t i = 0; i < m_checked.size(); ++i) {
        if (m_checked[i].field) {
            findInField(i, found);
            continue;
        }
        bool inside = false;
        for (QTextBlock block = m_checked[i].memo->document()->firstBlock(); block.isValid();
             block = block.next())
            findInParagraph(i, block, inside, found);
    }
    return found;
}

// Stops a pending pause so that a direct call is not followed by a second count, and restarts the
// walk from the first entry.
void NameMarks::checkAll() {
    m_pause->stop();
    m_walk = Walk{};
    continueCheck();
}

// Resumes from m_walk, one step at a time: a whole field, one memo paragraph, or moving onto a
// memo's first block. After each step it checks the clock; once 20 ms have passed and entries
// remain, it queues itself on m_nextSlice and returns. Only a finished walk sets m_count and the
// button.
void NameMarks::continueCheck() {
    // A memo of megabytes takes seconds to check; it is checked in slices
    // short enough that typing and painting go on between them.
    constexpr qint64 kSliceMs = 20;
    QElapsedTimer slice;
    slice.start();
    std::vector<Found> found;
    while (m_walk.checked < m_checked.size()) {
        const Checked& checked = m_checked[m_walk.checked];
        if (checked.field) {
            findInField(m_walk.checked++, found);
        } else if (m_walk.block.isValid()) {
            findInParagraph(m_walk.checked, m_walk.block, m_walk.inside, found);
            m_walk.block = m_walk.block.next();
            // After the memo's last block the invalid block stays in m_walk, so the next memo
            // starts at its first block.
            if (!m_walk.block.isValid())
                ++m_walk.checked;
        } else {
            // A memo not yet started: m_walk.block is invalid, either from a fresh Walk or from
            // the end of the memo before.
            m_walk.block = checked.memo->document()->firstBlock();
            m_walk.inside = false;
        }
        // Only the number of marks is kept; their places are dropped.
        m_walk.count += int(found.size());
        found.clear();
        // The remaining-entries test avoids queuing an empty slice after the last entry.
        if (slice.elapsed() >= kSliceMs && m_walk.checked < m_checked.size()) {
            m_nextSlice->start();
            return;
        }
    }
    m_count = m_walk.count;
    m_countButton->setText(namecheck::unknownNamesText(m_count));
    m_countButton->setVisible(m_count > 0);
}

// Counts afresh with findAll, so the button is current even in the middle of a walk. It then picks
// the first mark at or after the focus position, and wraps to the first mark overall.
void NameMarks::selectNext() {
    const std::vector<Found> all = findAll();
    m_count = int(all.size());
    m_countButton->setText(namecheck::unknownNamesText(m_count));
    m_countButton->setVisible(m_count > 0);
    if (all.empty())
        return;
    // Where the player is: the checked widget with the focus, and the text
    // cursor in it.
    int here = -1;
    qsizetype position = 0;
    // When the focus is in none of the checked widgets, `here` stays -1 and every mark counts as
    // after it, so the first mark is chosen.
    const QWidget* focus = QApplication::focusWidget();
    for (std::size_t i = 0; i < m_checked.size(); ++i) {
        const Checked& checked = m_checked[i];
        if (focus != checked.widget)
            continue;
        here = int(i);
        position =
            checked.memo ? checked.memo->textCursor().position() : checked.field->cursorPosition();
    }
    const Found* next = &all.front();
    for (const Found& found : all) {
        // Focus in entry 1 at position 10, with marks (1,4), (1,12) and (3,0), picks (1,12); at
        // position 20 it picks (3,0); past the last mark it picks the first. The selection below
        // leaves the cursor at the mark's end, so pressing again moves on to the next mark.
        if (found.checked > here || (found.checked == here && found.start >= position)) {
            next = &found;
            break;
        }
    }
    const Checked& target = m_checked[std::size_t(next->checked)];
    // Every page holding the target becomes current before the widget takes the focus, so the
    // selection shows.
    for (int page = 0; page < m_pages->count(); ++page) {
        if (m_pages->widget(page)->isAncestorOf(target.widget))
            m_pages->setCurrentIndex(page);
    }
    target.widget->setFocus(Qt::ShortcutFocusReason);
    if (target.memo) {
        QTextCursor cursor = target.memo->textCursor();
        // Anchor at the start and position at the end, so the cursor sits after the name, where
        // the next search begins.
        cursor.setPosition(int(next->start));
        cursor.setPosition(int(next->start + next->length), QTextCursor::KeepAnchor);
        target.memo->setTextCursor(cursor);
        target.memo->ensureCursorVisible();
    } else {
        target.field->setSelection(int(next->start), int(next->length));
    }
}
