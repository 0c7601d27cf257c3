// The boxes the error paths of the document commands show speak the player's
// language and carry the program's title: no English words of their own
// (what a message quotes, the paths and the fixed texts of file and list
// errors aside), the title "LUMSET" on every box.

#include "documentfixtures.h"
#include "support/core/bytes.h"
#include "support/gui/session.h"
#include "support/gui/userinput.h"

#include "document/loadsteps.h"
#include "document/textcodec.h"

#include <QAction>
#include <QDir>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QtTest>
#include <new>

using namespace guitest;

namespace {

// The English words of `text` that are the message's own.
QStringList englishWords(QString text) {
    // These texts are cut out before the word scan, so their English words never count against a
    // message.
    for (const char* fixed : {"Cannot open file", "Cannot create file", "List index out of bounds"})
        text.remove(QLatin1String(fixed));
    // Quoted names and lines, paths, file names, and character codes.
    text.remove(QRegularExpression(
        QStringLiteral("\"[^\"]*\"|«[^»]*»|\\S*[/\\\\]\\S*|\\S+\\.txt|U\\+[0-9A-F]+")));
    // Allowed words: "Windows-1251" leaves "Windows", and that passes.
    static const QStringList names{"UTF", "Windows", "FIFO"};
    QStringList found;
    // A word is a run of two or more ASCII letters, so single letters and non-ASCII letters such
    // as "ü" are never reported.
    auto matches = QRegularExpression(QStringLiteral("[A-Za-z]{2,}")).globalMatch(text);
    while (matches.hasNext()) {
        const QString word = matches.next().captured();
        if (!names.contains(word))
            found << word;
    }
    return found;
}

// Ctrl+End goes to the memo's end and Return opens a new line, so the typed text becomes the
// memo's last line.
void typeLastLine(Session& s, const char* page, const char* memo, const QString& text) {
    s.get<QTabWidget>("PageControl1")->setCurrentWidget(s.get<QWidget>(page));
    auto* edit = s.get<QPlainTextEdit>(memo);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Return);
    typeText(edit, text);
}

} // namespace

class TestMessages : public QObject {
    Q_OBJECT

private slots:
    void russianUnderTheTitle_data();
    void russianUnderTheTitle();
};

// Each row names one error path; the test body compares that name to choose the action to perform.
void TestMessages::russianUnderTheTitle_data() {
    QTest::addColumn<QString>("path");
    for (const char* path :
         {"load: no such file", "load: a folder", "load: no text", "load: Windows-1251",
          "load: memory runs out", "load the bot's file: none there", "save as: over a folder",
          "save as: replace", "save: block without end", "save: letter Windows-1251 lacks"})
        QTest::newRow(path) << QString::fromLatin1(path);
}

void TestMessages::russianUnderTheTitle() {
    QFETCH(QString, path);
    BotFolder bot;
    QVERIFY(bot.write("control/good.txt", crlf(goodDocument())));
    QVERIFY(bot.write("control/old.txt", textcodec::encodeWindows1251(u"lockMap Мор\r\n")));
    // The length 11 is given because the literal holds a NUL: "lockMap " is 8 bytes, plus 0x00,
    // 0x01 and 0xFF.
    QVERIFY(bot.write("control/binary.txt", QByteArray("lockMap \0\x01\xFF", 11)));
    // A folder named like a text file, for the load and save-as rows that point at it.
    QVERIFY(QDir().mkpath(bot.path("control/folder.txt")));
    Session s(bot);
    // The row about a letter Windows-1251 lacks starts from old.txt; every other row starts from
    // good.txt.
    s.load(bot.path(path.contains(QLatin1String("lacks")) ? QStringLiteral("control/old.txt")
                                                          : QStringLiteral("control/good.txt")));
    // Cleared so that the check for exactly one box counts only boxes from the path under test.
    s.answers.boxes.clear();

    if (path == QLatin1String("load: no such file")) {
        s.load(bot.path("control/gone.txt"));
    } else if (path == QLatin1String("load: a folder")) {
        s.load(bot.path("control/folder.txt"));
    } else if (path == QLatin1String("load: no text")) {
        s.load(bot.path("control/binary.txt"));
    } else if (path == QLatin1String("load: Windows-1251")) {
        s.answers.questionAnswer = QMessageBox::No;
        s.load(bot.path("control/old.txt"));
    } else if (path == QLatin1String("load: memory runs out")) {
        // The hook throws std::bad_alloc when the load reaches the "settings" step, and it is
        // removed right after so later loads run normally.
        loadsteps::setHook([](const char* step) {
            if (step == QLatin1String("settings"))
                throw std::bad_alloc();
        });
        s.load(bot.path("control/good.txt"));
        loadsteps::setHook({});
    } else if (path == QLatin1String("load the bot's file: none there")) {
        s.get<QAction>("N1230")->trigger();
    } else if (path.startsWith(QLatin1String("save as"))) {
        s.answers.questionAnswer = QMessageBox::No;
        // The replace row aims at the existing old.txt and answers No; the folder row aims at
        // folder.txt. A cancel is queued after the accepted file for any further file dialog.
        s.answers.acceptFile(bot.path(path.endsWith(QLatin1String("folder"))
                                          ? QStringLiteral("control/folder.txt")
                                          : QStringLiteral("control/old.txt")));
        s.answers.cancelFile();
        s.get<QAction>("N6")->trigger();
    } else if (path == QLatin1String("save: block without end")) {
        // An opening line with no closing brace, saved with N3.
        typeLastLine(s, "TabSheet2", "MSkills", QStringLiteral("partySkill Heal {"));
        s.get<QAction>("N3")->trigger();
    } else {
        typeLastLine(s, "TabSheet2", "MSkills", QStringLiteral("# €uro ü"));
        s.get<QAction>("N3")->trigger();
    }

    // Exactly one box, titled LUMSET, with no English word of its own; on failure its text is
    // printed.
    QCOMPARE(s.answers.boxes.size(), 1);
    const ShownBox& box = s.answers.boxes[0];
    QCOMPARE(box.title, QStringLiteral("LUMSET"));
    QVERIFY2(englishWords(box.text).isEmpty(), qPrintable(box.text));
}

QTEST_MAIN(TestMessages)
#include "test_messages.moc"
