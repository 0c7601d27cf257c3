// The block memos hold text in a form of their own (a block's lines share one
// paragraph); what goes in must come out unchanged, and appending must start
// on a fresh line whatever form the memo's end has.
#include "document/blocksections.h"
#include "mainwindow/blockmemo.h"
#include "mainwindow/memotext.h"
#include "mainwindow/tform1.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>

class TestMemoText : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void showsOneLinePerLine();
    void appendStartsOnAFreshLine_data();
    void appendStartsOnAFreshLine();
    void softBreakTypedByTheUserEndsALine();
    void longLinesFolded_data();
    void longLinesFolded();
    void pasteAndCopyGiveTheText();
};

static QString manyLines(int count, bool withGaps) {
    QString text;
    for (int i = 0; i < count; ++i) {
        text += QStringLiteral("\tline %1\r\n").arg(i);
        if (withGaps && i % 7 == 6)
            text += QStringLiteral("\r\n");
    }
    return text;
}

void TestMemoText::roundTrip_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("one line") << QStringLiteral("a\r\n");
    QTest::newRow("no final break") << QStringLiteral("a\r\nb");
    QTest::newRow("only empty lines") << QStringLiteral("\r\n\r\n\r\n");
    QTest::newRow("block and gap")
        << QStringLiteral("##### A #####\r\nattackSkillSlot A {\r\n\tlvl 1\r\n}\r\n\r\n");
    QTest::newRow("long run without gaps") << manyLines(300, false);
    QTest::newRow("long run with gaps") << manyLines(300, true);
    QTest::newRow("lines of thousands of characters")
        << (QString(3000, QLatin1Char('q')) + QStringLiteral("\r\n")).repeated(30);
    QTest::newRow("unicode") << QString::fromUtf8(
        "##### Зелье \xC2\xA0 #####\r\ngetAuto 红色药水 \xF0\x9F\x98\x80 {\r\n\tpassive \r\n}\r\n");
}

void TestMemoText::roundTrip() {
    QFETCH(QString, text);
    QPlainTextEdit memo;
    setMemoText(&memo, text);
    QCOMPARE(memoText(&memo), text);
    // A save reads the memo line by line: the same lines.
    QCOMPARE(memoShownLines(&memo), blocks::shownLines(text));
    // The widget's own plain-text view shows the same lines (it always turns
    // no-break spaces into blanks, which is why the memo is read raw).
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"))
        .replace(QChar(0xA0), QLatin1Char(' '));
    QCOMPARE(memo.toPlainText(), shown);
}

void TestMemoText::showsOneLinePerLine() {
    // Lines that share a paragraph are still shown one below the other.
    QPlainTextEdit memo;
    memo.resize(300, 200);
    memo.show();
    setMemoText(&memo, QStringLiteral("a\r\nb\r\nc\r\n"));
    QVERIFY(QTest::qWaitForWindowExposed(&memo));
    const QTextBlock first = memo.document()->firstBlock();
    QCOMPARE(first.layout()->lineCount(), 4); // a, b, c and the empty last line
}

void TestMemoText::appendStartsOnAFreshLine_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    const QString tail = QStringLiteral("X\r\n\r\n");
    QTest::newRow("empty memo") << QString() << tail;
    QTest::newRow("loaded text") << QStringLiteral("a\r\nb\r\n")
                                 << QStringLiteral("a\r\nb\r\n") + tail;
    QTest::newRow("loaded text ending in a gap")
        << QStringLiteral("a\r\n\r\n") << QStringLiteral("a\r\n\r\n") + tail;
    QTest::newRow("text without final break")
        << QStringLiteral("a\r\nb") << QStringLiteral("a\r\nb\r\n") + tail;
}

void TestMemoText::appendStartsOnAFreshLine() {
    QFETCH(QString, before);
    QFETCH(QString, after);
    QPlainTextEdit memo;
    setMemoText(&memo, before);
    appendMemoText(&memo, QStringLiteral("X\r\n\r\n"));
    QCOMPARE(memoText(&memo), after);
}

void TestMemoText::softBreakTypedByTheUserEndsALine() {
    QPlainTextEdit memo;
    memo.show();
    QTest::keyClicks(&memo, QStringLiteral("getAuto Z {"));
    QTest::keyClick(&memo, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(&memo, QStringLiteral("}"));
    QTest::keyClick(&memo, Qt::Key_Return);
    QCOMPARE(memoText(&memo), QStringLiteral("getAuto Z {\r\n}\r\n"));
    QCOMPARE(memoShownLines(&memo), QStringList({"getAuto Z {", "}", ""}));
}

// A line of megabytes shows only its start and end, so typing in the memo
// stays quick; the whole line comes back out.
void TestMemoText::longLinesFolded_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("longLines");
    const QString longLine(20000, QLatin1Char('x'));
    QTest::newRow("one long line") << longLine << 1;
    QTest::newRow("in a block") << "buyAuto " + longLine + " {\r\n\tnpc " + longLine + "\r\n}\r\n"
                                << 2;
    QString separators = longLine;
    separators[1023] = QChar(0x2028);
    separators[18977] = QChar(0xE000);
    QTest::newRow("stand-ins at the fold's edges") << separators + "\r\n" << 1;
    QString folds = longLine;
    folds[5000] = QChar(0xF000);
    folds[1024] = QChar(0xF8FF);
    QTest::newRow("the fold characters themselves") << folds << 1;
    QString pairs;
    for (int i = 0; i < 6000; ++i)
        pairs += QString::fromUtf8("\xF0\x9F\x98\x80");
    QTest::newRow("surrogate pairs") << pairs + "\r\n" << 1;
    QTest::newRow("just under the fold") << QString(4096, QLatin1Char('y')) << 0;
}

void TestMemoText::longLinesFolded() {
    QFETCH(QString, text);
    QFETCH(int, longLines);
    QPlainTextEdit memo;
    setMemoText(&memo, text);
    QCOMPARE(memoText(&memo), text);
    QCOMPARE(memoShownLines(&memo), blocks::shownLines(text));
    if (longLines > 0)
        QVERIFY(memo.document()->characterCount() < longLines * 2100 + 100);
    appendMemoText(&memo, text);
    QCOMPARE(memoText(&memo), text + (text.endsWith(QLatin1Char('\n')) ? "" : "\r\n") + text);
}

// A paste goes in as the memo's own form, and a copy gives the text itself.
void TestMemoText::pasteAndCopyGiveTheText() {
    BlockMemo memo;
    const QString text = "##### A #####\r\ngetAuto " + QString(50000, QLatin1Char('z')) +
                         " {\r\n\tpassive\r\n}\r\n\r\n" + manyLines(200, true);
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(&memo, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(memoText(&memo), text);
    QVERIFY(memo.document()->blockCount() < 60);
    QTest::keyClick(&memo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&memo, Qt::Key_C, Qt::ControlModifier);
    QString copied = text;
    QCOMPARE(QGuiApplication::clipboard()->text(),
             copied.replace(QLatin1String("\r\n"), QLatin1String("\n")));
}

QTEST_MAIN(TestMemoText)
#include "test_memotext.moc"
