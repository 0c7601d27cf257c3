// The block memos hold text in a form of their own (a block's lines share one
// paragraph); what goes in must come out unchanged, and appending must start
// on a fresh line whatever form the memo's end has.
#include "mainwindow/memotext.h"
#include "mainwindow/tform1.h"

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
    QTest::newRow("unicode") << QString::fromUtf8(
        "##### Зелье \xC2\xA0 #####\r\ngetAuto 红色药水 \xF0\x9F\x98\x80 {\r\n\tpassive \r\n}\r\n");
}

void TestMemoText::roundTrip() {
    QFETCH(QString, text);
    QPlainTextEdit memo;
    setMemoText(&memo, text);
    QCOMPARE(memoText(&memo), text);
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
}

QTEST_MAIN(TestMemoText)
#include "test_memotext.moc"
