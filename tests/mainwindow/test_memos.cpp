// The block memos' help: which lines are coloured, which carry the tool tip
// that they belong to no block, the monospace font, appended blocks
// scrolled into view, and finding a text or a line in the memo shown.

#include "mainwindow/memoassist.h"
#include "mainwindow/memotext.h"
#include "support/core/botfolder.h"
#include "support/gui/session.h"

#include <QAction>
#include <QFontInfo>
#include <QHelpEvent>
#include <QInputDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolTip>
#include <QtTest>

using namespace guitest;
using memoassist::LineLook;

class TestMemos : public QObject {
    Q_OBJECT

private slots:
    void lineLook_data();
    void lineLook();
    void linesOutsideBlocks_data();
    void linesOutsideBlocks();
    void framingLinesColouredWhenShown();
    void toolTipOnLineOutsideBlocks();
    void monospaceOnceShown();
    void appendedBlockScrolledIntoView();
    void findInShownMemo();
    void goToLine_data();
    void goToLine();
};

namespace {

// Answers the window's find and go-to-line questions with `text` or
// `line`; counts them.
struct SearchAnswers {
    QString text;
    int line = 0;
    int asked = 0;
    int offered = 0; // the line the last line dialog offered, and its largest
    int last = 0;
    void install(Session& s) {
        s.answers.otherDialogs = [this](QDialog& dialog) {
            auto* input = qobject_cast<QInputDialog*>(&dialog);
            if (!input)
                return int(QDialog::Rejected);
            ++asked;
            if (input->inputMode() == QInputDialog::IntInput) {
                offered = input->intValue();
                last = input->intMaximum();
                input->setIntValue(line);
            } else {
                input->setTextValue(text);
            }
            return int(QDialog::Accepted);
        };
    }
};

QString noteOf(const QWidget* window) {
    const auto* note = window->findChild<QLabel*>(QStringLiteral("TransientNote"));
    return note && note->isVisible() ? note->text() : QString();
}

} // namespace

void TestMemos::lineLook_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("look");
    const auto row = [](const char* name, const char* line, LineLook look) {
        QTest::newRow(name) << QString::fromUtf8(line) << int(look);
    };
    row("block comment", "##### Лечение #####", LineLook::Comment);
    row("other comment", "# Блоки умений", LineLook::Comment);
    row("skill block", "useSelf_skill Heal {", LineLook::BlockFirst);
    row("attack skill", "attackSkillSlot Bash {", LineLook::BlockFirst);
    row("buy block", "buyAuto Red Potion {", LineLook::BlockFirst);
    row("get request", "getAuto Apple {", LineLook::BlockFirst);
    row("brace after blanks", "getAuto Apple {  \t", LineLook::BlockFirst);
    row("closing line", "}", LineLook::BlockEnd);
    row("brace with a blank", "} ", LineLook::Plain);
    row("indented brace", "\t}", LineLook::Plain);
    row("keyword without brace", "buyAuto Red Potion", LineLook::Plain);
    row("block line", "\tlvl 10", LineLook::Plain);
    row("empty", "", LineLook::Plain);
    row("setting", "attackAuto 2", LineLook::Plain);
}

void TestMemos::lineLook() {
    QFETCH(QString, line);
    QFETCH(int, look);
    QCOMPARE(int(memoassist::lineLook(line)), look);
}

void TestMemos::linesOutsideBlocks_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("outside"); // one character a line: x outside, . not

    QTest::newRow("two blocks with comments and a gap")
        << QStringList{"##### A #####", "getAuto A {", "\tminAmount 1", "}", "", "getAuto B {", "}"}
        << ".......";
    QTest::newRow("stray text between blocks")
        << QStringList{"getAuto A {", "}", "lvl 10", "getAuto B {", "}"} << "..x..";
    QTest::newRow("comment without a block after it")
        << QStringList{"##### A #####", "", "getAuto A {", "}"} << "x...";
    QTest::newRow("block without its brace")
        << QStringList{"getAuto A {", "}", "buyAuto B {", "\tnpc x", ""} << "..xx.";
    QTest::newRow("brace without a block") << QStringList{"}", "text"} << "xx";
    QTest::newRow("empty memo") << QStringList{""} << ".";
    QTest::newRow("opening line inside a block")
        << QStringList{"getAuto A {", "buyAuto B {", "}", "x", "}"} << "...xx";
    QTest::newRow("comment before a block left open")
        << QStringList{"getAuto A {", "}", "##### B #####", "getAuto B {", "x"} << "...xx";
    // More lines than one paragraph of the memo holds, blocks running
    // across paragraphs; checked against the tool tip only (*).
    QStringList many;
    for (int i = 0; i < 50; ++i)
        many << "##### A #####"
             << "getAuto A {"
             << "\tminAmount 1" << (i % 7 ? "}" : "stray");
    QTest::newRow("many lines") << many << "*";
}

void TestMemos::linesOutsideBlocks() {
    QFETCH(QStringList, lines);
    QFETCH(QString, outside);
    QString shown;
    for (const bool out : memoassist::linesOutsideBlocks(lines))
        shown += QLatin1Char(out ? 'x' : '.');
    if (outside != QLatin1String("*"))
        QCOMPARE(shown, outside);
    // The tool tip finds the same from the lines near the one hovered.
    QPlainTextEdit memo;
    setMemoText(&memo, lines.join(QStringLiteral("\r\n")));
    QString near;
    int position = 0;
    for (const QString& line : lines) {
        near += QLatin1Char(memoassist::outsideBlocksAt(memo.document(), position) ? 'x' : '.');
        position += int(line.size()) + 1;
    }
    QCOMPARE(near, shown);
}

namespace {
// The colour the memo line `line` is drawn in, or an invalid colour when no
// format covers it. The memo may hold several lines in one paragraph.
QColor lineColour(const QPlainTextEdit* memo, const QString& line) {
    const int at = int(memo->document()->toPlainText().indexOf(line));
    const QTextBlock block = memo->document()->findBlock(at);
    const int start = at - block.position();
    for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
        if (range.start == start)
            return range.format.foreground().color();
    }
    return QColor();
}
} // namespace

void TestMemos::framingLinesColouredWhenShown() {
    BotFolder bot;
    Session s(bot);
    s.get<QTabWidget>("PageControl1")->setCurrentIndex(2);
    auto* memo = s.get<QPlainTextEdit>("MSkills");
    QString text;
    for (int i = 0; i < 300; ++i)
        text += QStringLiteral("##### S%1 #####\nattackSkillSlot S%1 {\n\tlvl %1\n}\n\n").arg(i);
    memo->setPlainText(text);
    memo->verticalScrollBar()->setValue(0);
    memo->viewport()->grab();

    const QColor comment = lineColour(memo, QStringLiteral("##### S0 #"));
    const QColor frame = lineColour(memo, QStringLiteral("attackSkillSlot S0 {"));
    QVERIFY(comment.isValid());
    QVERIFY(frame.isValid());
    QVERIFY(comment != frame);
    QCOMPARE(lineColour(memo, QStringLiteral("}")), frame);
    QCOMPARE(lineColour(memo, QStringLiteral("\tlvl 0")), QColor());
    // Only what came into view has been coloured.
    QCOMPARE(lineColour(memo, QStringLiteral("attackSkillSlot S299 {")), QColor());

    // Lines far below are coloured once they come into view, and a line
    // typed over becomes plain.
    memo->verticalScrollBar()->setValue(memo->verticalScrollBar()->maximum());
    memo->viewport()->grab();
    QCOMPARE(lineColour(memo, QStringLiteral("attackSkillSlot S299 {")), frame);

    QTextCursor cursor(memo->document());
    cursor.setPosition(
        int(memo->document()->toPlainText().indexOf(QStringLiteral("attackSkillSlot S299"))));
    cursor.insertText(QStringLiteral("x"));
    memo->viewport()->grab();
    QCOMPARE(lineColour(memo, QStringLiteral("xattackSkillSlot S299 {")), QColor());
}

void TestMemos::toolTipOnLineOutsideBlocks() {
    BotFolder bot;
    Session s(bot);
    s.get<QTabWidget>("PageControl1")->setCurrentIndex(3);
    auto* memo = s.get<QPlainTextEdit>("MSTORE");
    memo->setPlainText(QStringLiteral("getAuto A {\n}\nlvl 10\ngetAuto B {\n}"));
    QVERIFY(QTest::qWaitForWindowExposed(s.window));

    const auto pointAtLine = [memo](int line) {
        QTextCursor cursor(memo->document()->findBlockByLineNumber(line));
        return memo->cursorRect(cursor).center() + QPoint(4, 0);
    };
    QCOMPARE(memoassist::toolTipAt(memo, pointAtLine(2)), memoassist::outsideLineTip());
    QCOMPARE(memoassist::toolTipAt(memo, pointAtLine(0)), QString());
    QCOMPARE(memoassist::toolTipAt(memo, pointAtLine(4)), QString());

    // Hovering shows it.
    const QPoint pos = pointAtLine(2);
    QHelpEvent event(QEvent::ToolTip, pos, memo->viewport()->mapToGlobal(pos));
    QCoreApplication::sendEvent(memo->viewport(), &event);
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), memoassist::outsideLineTip());
}

void TestMemos::monospaceOnceShown() {
    BotFolder bot;
    Session s(bot);
    auto* tabs = s.get<QTabWidget>("PageControl1");
    for (const auto& [page, name] : {std::pair{2, "MSkills"}, {3, "MBUY"}, {3, "MSTORE"}}) {
        tabs->setCurrentIndex(page);
        auto* memo = s.get<QPlainTextEdit>(name);
        QVERIFY2(QFontInfo(memo->font()).fixedPitch(), name);
        // A tab stop is four blanks wide.
        QCOMPARE(memo->tabStopDistance(),
                 4.0 * memo->fontMetrics().horizontalAdvance(QLatin1Char(' ')));
    }
}

void TestMemos::appendedBlockScrolledIntoView() {
    BotFolder bot;
    Session s(bot);
    s.get<QTabWidget>("PageControl1")->setCurrentIndex(2);
    auto* memo = s.get<QPlainTextEdit>("MSkills");
    QStringList many;
    for (int i = 0; i < 200; ++i)
        many << QStringLiteral("attackSkillSlot S%1 {").arg(i) << QStringLiteral("}");
    memo->setPlainText(many.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    memo->verticalScrollBar()->setValue(0);
    QVERIFY(QTest::qWaitForWindowExposed(s.window));

    s.window->appendSkillBlock(QStringLiteral("##### New #####\r\nuseSelf_skill New {\r\n}\r\n"));
    QCoreApplication::processEvents();
    const QTextBlock added = memo->document()->find(QStringLiteral("useSelf_skill New {")).block();
    QVERIFY(added.isValid());
    const QRect shown = memo->cursorRect(QTextCursor(added));
    QVERIFY2(
        memo->viewport()->rect().contains(shown),
        qPrintable(
            QStringLiteral("line at %1 of %2").arg(shown.y()).arg(memo->viewport()->height())));
}

// Ctrl+F finds in the memo of the shown page, from the cursor and round the
// end, ignoring letter case; F3 finds the same text again; a text that is
// not there is said, and a page without a memo says where finding works.
void TestMemos::findInShownMemo() {
    BotFolder bot;
    Session s(bot);
    SearchAnswers answers;
    answers.install(s);
    s.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s.window));
    auto* tabs = s.get<QTabWidget>("PageControl1");
    auto* buy = s.get<QPlainTextEdit>("MBUY");
    auto* store = s.get<QPlainTextEdit>("MSTORE");
    buy->setPlainText(QStringLiteral("buyAuto Apple {\n}"));
    store->setPlainText(QStringLiteral("getAuto Apple {\n}\ngetAuto Red Potion {\n}\n"
                                       "getAuto APPLE {\n}"));

    tabs->setCurrentIndex(0);
    s.get<QAction>("FindAction")->trigger();
    QCOMPARE(answers.asked, 0);
    QVERIFY(noteOf(s.window).contains(QStringLiteral("«Взять/Сдать»")));

    tabs->setCurrentIndex(3);
    store->setFocus();
    answers.text = QStringLiteral("apple");
    s.get<QAction>("FindAction")->trigger();
    QCOMPARE(answers.asked, 1);
    QCOMPARE(store->textCursor().selectedText(), QStringLiteral("Apple"));
    QCOMPARE(store->textCursor().blockNumber(), 0);
    QVERIFY(buy->textCursor().selectedText().isEmpty());
    QTest::keyClick(store, Qt::Key_F3);
    QCOMPARE(store->textCursor().selectedText(), QStringLiteral("APPLE"));
    QCOMPARE(store->textCursor().blockNumber(), 4);
    QTest::keyClick(store, Qt::Key_F3);
    QCOMPARE(store->textCursor().blockNumber(), 0);
    QCOMPARE(answers.asked, 1);

    answers.text = QStringLiteral("Pear");
    s.get<QAction>("FindAction")->trigger();
    QCOMPARE(store->textCursor().blockNumber(), 0);
    QCOMPARE(noteOf(s.window), QStringLiteral("Не найдено: «Pear»"));
}

// Ctrl+G puts the cursor on the line asked for, the whole line selected,
// counting lines whether they stand in paragraphs of their own (as typed)
// or share them (as loaded).
void TestMemos::goToLine_data() {
    QTest::addColumn<bool>("loaded");
    QTest::newRow("typed") << false;
    QTest::newRow("loaded") << true;
}

void TestMemos::goToLine() {
    QFETCH(bool, loaded);
    BotFolder bot;
    Session s(bot);
    SearchAnswers answers;
    answers.install(s);
    auto* skills = s.get<QPlainTextEdit>("MSkills");
    QStringList lines;
    for (int i = 1; i <= 300; ++i)
        lines << QStringLiteral("\tline %1").arg(i);
    if (loaded)
        setMemoText(skills, lines.join(QLatin1String("\r\n")));
    else
        skills->setPlainText(lines.join(QLatin1Char('\n')));
    s.get<QTabWidget>("PageControl1")->setCurrentIndex(2);
    answers.line = 250;
    s.get<QAction>("GoToLineAction")->trigger();
    QCOMPARE(answers.asked, 1);
    QCOMPARE(answers.offered, 1);
    QCOMPARE(answers.last, 300);
    QCOMPARE(skills->textCursor().selectedText(), QStringLiteral("\tline 250"));
    QVERIFY(skills->cursorRect().top() >= 0 &&
            skills->cursorRect().bottom() <= skills->viewport()->height());
    // Asked again, the dialog offers the line the cursor is on.
    answers.line = 300;
    s.get<QAction>("GoToLineAction")->trigger();
    QCOMPARE(answers.offered, 250);
    QCOMPARE(skills->textCursor().selectedText(), QStringLiteral("\tline 300"));
}

QTEST_MAIN(TestMemos)
#include "test_memos.moc"
