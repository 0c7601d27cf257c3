// A configuration in Windows-1251 through the real window: the question
// before it opens, a save that keeps every unchanged line byte for byte and
// writes the edits in Windows-1251, a character the code page lacks refused
// with the cursor on its line, and a declined question that changes nothing.
// A save that a memo line stops shows that line on its page.

#include "documentfixtures.h"
#include "support/core/bytes.h"
#include "support/gui/session.h"
#include "support/gui/userinput.h"

#include "document/textcodec.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QtTest>

using namespace guitest;

namespace {

// A settings line and the skill area, each line with its break: one line
// ends with a lone LF, which the save must keep.
struct Line {
    QString text;
    const char* end = "\r\n";
};

const QList<Line> kOldSetup{{"master Chaos"},
                            {"lockMap geffen"},
                            {"# настройки Васи", "\n"},
                            {"username Вася"},
                            {"######## Block options ########"},
                            {"# Блоки умений"},
                            {""},
                            {"##### Лечение #####"},
                            {"useSelf_skill Heal {"},
                            {"\tlvl 10"},
                            {"}"},
                            {"autoSwitch_default_rightHand Sword"}};

QByteArray windows1251(const QList<Line>& lines) {
    QByteArray bytes;
    for (const Line& line : lines)
        bytes += textcodec::encodeWindows1251(line.text) + line.end;
    return bytes;
}

// The memo's text with a line separator between any two lines: a memo keeps
// several lines in one paragraph.
QString rawText(const QPlainTextEdit* memo) {
    return memo->document()->toRawText().replace(QChar(QChar::ParagraphSeparator),
                                                 QChar(QChar::LineSeparator));
}

// Selects the line `text` of `memo`, as a player would before typing over it.
bool selectLine(QPlainTextEdit* memo, const QString& text) {
    const QString raw = QChar(QChar::LineSeparator) + rawText(memo) + QChar(QChar::LineSeparator);
    const qsizetype at =
        raw.indexOf(QChar(QChar::LineSeparator) + text + QChar(QChar::LineSeparator));
    if (at < 0)
        return false;
    QTextCursor cursor(memo->document());
    cursor.setPosition(int(at));
    cursor.setPosition(int(at + text.size()), QTextCursor::KeepAnchor);
    memo->setTextCursor(cursor);
    memo->setFocus();
    return true;
}

// The line (from 0) the cursor, or its selection, starts on.
int cursorLine(const QPlainTextEdit* memo) {
    return int(
        rawText(memo).left(memo->textCursor().selectionStart()).count(QChar(QChar::LineSeparator)));
}

} // namespace

class TestEncoding : public QObject {
    Q_OBJECT

private slots:
    void windows1251SavedBack();
    void declinedQuestionChangesNothing();
    void refusedLineShown_data();
    void refusedLineShown();
};

void TestEncoding::windows1251SavedBack() {
    BotFolder bot;
    QVERIFY(bot.write("control/old.txt", windows1251(kOldSetup)));
    Session s(bot);
    s.load(bot.path("control/old.txt"));
    QCOMPARE(s.answers.boxes.size(), 1);
    QCOMPARE(s.answers.boxes[0].objectName, QStringLiteral("Windows1251Question"));
    QCOMPARE(s.answers.boxes[0].title, QStringLiteral("LUMSET"));
    QCOMPARE(s.window->windowTitle(), QStringLiteral("lumset: old.txt"));
    QCOMPARE(s.get<QLabel>("DocumentEncoding")->text(), QStringLiteral("Windows-1251"));
    QCOMPARE(s.get<QLineEdit>("EMap")->text(), QStringLiteral("geffen"));

    // One value and one memo line, both with letters of the code page.
    QVERIFY(applyEdits(s.window, {"EMap=гефен"}));
    s.get<QTabWidget>("PageControl1")->setCurrentWidget(s.get<QWidget>("TabSheet2"));
    auto* skills = s.get<QPlainTextEdit>("MSkills");
    QVERIFY(selectLine(skills, QStringLiteral("##### Лечение #####")));
    typeText(skills, QStringLiteral("##### Лечение «ёж» #####"));
    s.get<QAction>("N3")->trigger();
    QCOMPARE(s.answers.boxes.size(), 1);

    QList<Line> edited = kOldSetup;
    edited[1].text = QStringLiteral("lockMap гефен");
    edited[7].text = QStringLiteral("##### Лечение «ёж» #####");
    QCOMPARE(bot.read("control/old.txt"), windows1251(edited));
    QCOMPARE(s.get<QLabel>("DocumentEncoding")->text(), QStringLiteral("Windows-1251"));
}

void TestEncoding::declinedQuestionChangesNothing() {
    BotFolder bot;
    QVERIFY(bot.write("control/good.txt", crlf(goodDocument())));
    QVERIFY(bot.write("control/old.txt", windows1251(kOldSetup)));
    Session s(bot);
    s.load(bot.path("control/good.txt"));
    QVERIFY(applyEdits(s.window, {"EMap=typed"}));
    QVERIFY(bot.ageFiles());
    const QStringList files = bot.files();
    const QStringList before = windowState(s.window);

    s.answers.questionAnswer = QMessageBox::No;
    s.load(bot.path("control/old.txt"));
    QCOMPARE(s.answers.boxes.size(), 1);
    QCOMPARE(s.answers.boxes[0].objectName, QStringLiteral("Windows1251Question"));
    QCOMPARE(windowState(s.window), before);
    QCOMPARE(bot.files(), files);
    QCOMPARE(s.get<QLabel>("DocumentEncoding")->text(), QStringLiteral("UTF-8"));
    QVERIFY(s.window->holdsChanges());
}

// The save stops at a memo line and shows it: the memo's page, the cursor
// on the line. The file keeps its bytes.
void TestEncoding::refusedLineShown_data() {
    QTest::addColumn<bool>("oldSetup"); // the Windows-1251 file, else a UTF-8 one
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("memo");
    QTest::addColumn<QString>("typed"); // typed on a new last line of the memo
    QTest::addColumn<QString>("message");

    QTest::newRow("buy block without end") << false << "TabSheet4"
                                           << "MBUY"
                                           << "buyAuto Z {"
                                           << "Поле «Запросы на покупку», строка %1: у блока "
                                              "«buyAuto Z {» нет закрывающей строки «}». "
                                              "Ничего не записано.";
    QTest::newRow("letter Windows-1251 lacks")
        << true << "TabSheet2"
        << "MSkills"
        << "# über"
        << "Поле «Скиллы», строка %1: символ «ü» (U+00FC) нельзя записать в кодировке "
           "Windows-1251, в которой открыт файл. Ничего не записано; замените или удалите "
           "этот символ.";
    QTest::newRow("emoji")
        << true << "TabSheet2"
        << "MSkills"
        << "# ok 😀"
        << "Поле «Скиллы», строка %1: символ «😀» (U+1F600) нельзя записать в кодировке "
           "Windows-1251, в которой открыт файл. Ничего не записано; замените или удалите "
           "этот символ.";
}

void TestEncoding::refusedLineShown() {
    QFETCH(bool, oldSetup);
    QFETCH(QString, page);
    QFETCH(QString, memo);
    QFETCH(QString, typed);
    QFETCH(QString, message);

    BotFolder bot;
    QVERIFY(bot.write("control/a.txt", oldSetup ? windows1251(kOldSetup) : crlf(goodDocument())));
    Session s(bot);
    s.load(bot.path("control/a.txt"));
    auto* pages = s.get<QTabWidget>("PageControl1");
    pages->setCurrentWidget(s.get<QWidget>(qPrintable(page)));
    auto* edit = s.get<QPlainTextEdit>(qPrintable(memo));
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Return);
    typeText(edit, typed);
    const int line = cursorLine(edit);
    // The player moves elsewhere before saving.
    QTest::keyClick(edit, Qt::Key_Home, Qt::ControlModifier);
    pages->setCurrentWidget(s.get<QWidget>("TabSheet1"));
    const QStringList files = bot.files();
    s.answers.boxes.clear();

    s.get<QAction>("N3")->trigger();
    QCOMPARE(s.answers.boxes.size(), 1);
    QCOMPARE(s.answers.boxes[0].title, QStringLiteral("LUMSET"));
    QCOMPARE(s.answers.boxes[0].text, message.arg(line + 1));
    QCOMPARE(bot.files(), files);
    QCOMPARE(pages->currentWidget(), s.get<QWidget>(qPrintable(page)));
    QCOMPARE(cursorLine(edit), line);
    QCOMPARE(edit->textCursor().selectedText(), typed);
}

QTEST_MAIN(TestEncoding)
#include "test_encoding.moc"
