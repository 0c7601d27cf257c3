// Every code point a block line can hold comes back out of a memo as it went
// in. The text widget itself takes a few characters for its own use (line
// and paragraph separators, frame marks), so these are the ones to watch.

#include "mainwindow/memotext.h"

#include <QPlainTextEdit>
#include <QtTest>

namespace {

QString codePoint(char32_t cp) {
    return QString::fromUcs4(&cp, 1);
}

// Every code point in [first, last] that a line of a file can hold: all but
// the line breaks and the surrogate halves (UTF-8 has no form for those).
QString lineOf(char32_t first, char32_t last) {
    QString line;
    for (char32_t cp = first; cp <= last; ++cp) {
        if (cp == U'\r' || cp == U'\n' || (cp >= 0xD800 && cp <= 0xDFFF))
            continue;
        line += codePoint(cp);
    }
    return line;
}

QString hex(char32_t cp) {
    return QStringLiteral("U+%1").arg(uint(cp), 4, 16, QLatin1Char('0')).toUpper();
}

} // namespace

class TestRobustMemo : public QObject {
    Q_OBJECT

private slots:
    void everyCodePointSurvives();
    void theWidgetsOwnCharactersSurvive_data();
    void theWidgetsOwnCharactersSurvive();
    void appendedTextKeepsThem();
    void breaksTypedByTheUserStillEndLines();
};

void TestRobustMemo::everyCodePointSurvives() {
    QPlainTextEdit memo;
    constexpr char32_t kChunk = 4096;
    QStringList lost;
    for (char32_t first = 0; first <= 0x10FFFF; first += kChunk) {
        const char32_t last = qMin<char32_t>(first + kChunk - 1, 0x10FFFF);
        // Each chunk as one line inside a block, between ordinary lines.
        const QString text = QStringLiteral("attackSkillSlot A {\r\n\tlvl ") + lineOf(first, last) +
                             QStringLiteral("\r\n}\r\n");
        setMemoText(&memo, text);
        if (memoText(&memo) == text)
            continue;
        // Name the code points that were lost.
        for (char32_t cp = first; cp <= last; ++cp) {
            const QString one = QStringLiteral("x") + lineOf(cp, cp) + QStringLiteral("\r\n");
            setMemoText(&memo, one);
            if (memoText(&memo) != one)
                lost << hex(cp);
        }
    }
    QVERIFY2(lost.isEmpty(), qPrintable(lost.mid(0, 40).join(QLatin1Char(' '))));
}

void TestRobustMemo::theWidgetsOwnCharactersSurvive_data() {
    QTest::addColumn<QString>("text");

    const QString ls = codePoint(0x2028);
    const QString ps = codePoint(0x2029);
    const QString fdd0 = codePoint(0xFDD0);
    const QString fdd1 = codePoint(0xFDD1);
    const QString pua = codePoint(0xE000) + codePoint(0xE028) + codePoint(0xF8FF);
    QTest::newRow("each alone") << ls + QStringLiteral("\r\n") + ps + QStringLiteral("\r\n") +
                                       fdd0 + QStringLiteral("\r\n") + fdd1 +
                                       QStringLiteral("\r\n");
    QTest::newRow("at line ends, no final break")
        << ls + QStringLiteral("a") + ps + QStringLiteral("\r\n") + fdd1 + fdd0;
    QTest::newRow("runs of them") << ls + ls + ps + ps + fdd0 + fdd0 + fdd1 + fdd1 +
                                         QStringLiteral("\r\n");
    QTest::newRow("private use next to them") << pua + ls + pua + QStringLiteral("\r\n") + pua;
    QTest::newRow("an empty line between")
        << QStringLiteral("a") + ls + QStringLiteral("\r\n\r\n") + ps + QStringLiteral("\r\n");
}

void TestRobustMemo::theWidgetsOwnCharactersSurvive() {
    QFETCH(QString, text);
    QPlainTextEdit memo;
    setMemoText(&memo, text);
    QCOMPARE(memoText(&memo), text);
    // Shown with as many lines as the text has: a loaded separator is a
    // character on its line, not a break on the screen.
    const QString shown = memo.document()->toRawText();
    QCOMPARE(shown.count(QChar::LineSeparator) + shown.count(QChar::ParagraphSeparator),
             text.count(QStringLiteral("\r\n")));
}

void TestRobustMemo::appendedTextKeepsThem() {
    QPlainTextEdit memo;
    const QString ls = codePoint(0x2028);
    setMemoText(&memo, QStringLiteral("a") + ls + QStringLiteral("\r\n"));
    appendMemoText(&memo, QStringLiteral("b") + codePoint(0xFDD0) + QStringLiteral("\r\n"));
    QCOMPARE(memoText(&memo), QStringLiteral("a") + ls + QStringLiteral("\r\nb") +
                                  codePoint(0xFDD0) + QStringLiteral("\r\n"));
}

void TestRobustMemo::breaksTypedByTheUserStillEndLines() {
    // A loaded U+2028 is a character; Shift+Return typed in the memo is a
    // line break, and both show as such after a save.
    QPlainTextEdit memo;
    memo.show();
    setMemoText(&memo, QStringLiteral("x") + codePoint(0x2028) + QStringLiteral("y\r\n"));
    memo.moveCursor(QTextCursor::End);
    QTest::keyClicks(&memo, QStringLiteral("a"));
    QTest::keyClick(&memo, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(&memo, QStringLiteral("b"));
    QCOMPARE(memoText(&memo),
             QStringLiteral("x") + codePoint(0x2028) + QStringLiteral("y\r\na\r\nb"));
}

QTEST_MAIN(TestRobustMemo)
#include "test_robust_memo.moc"
