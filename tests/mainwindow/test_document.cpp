// The document as the player sees it around the commands: the modified
// marker and the note after a save, the question before Save As replaces a
// file, a file named on the command line, errors that name the file, the
// line and the fault, the path in the status line and the recent files.

#include "support/core/botfolder.h"
#include "support/core/bytes.h"
#include "support/gui/session.h"
#include "support/gui/userinput.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

using namespace guitest;

namespace {

// A two-line document with CRLF line ends that loads without any box. It is used as file content
// and, after a Save As of an untouched load, as the exact bytes expected on disk.
const QByteArray kGood = "lockMap geffen\r\nattackAuto 1\r\n";

// True only when the window's modified flag is set and the title also ends with the "[*]"
// placeholder. A window that sets one without the other fails every check made through this
// helper.
bool modified(const TForm1* window) {
    return window->isWindowModified() && window->windowTitle().endsWith(QLatin1String("[*]"));
}

// Looks the note up by its object name and returns it only while it is visible. A hidden or absent
// note gives nullptr, which is what the tests expect after a load or a failed save.
const QLabel* savedNote(const TForm1* window) {
    const auto* note = window->findChild<QLabel*>(QStringLiteral("TransientNote"));
    return note && note->isVisible() ? note : nullptr;
}

} // namespace

// Each private slot is one Qt Test case. A slot with a _data twin runs once per row the twin adds,
// and QFETCH reads that row's columns.
class TestDocument : public QObject {
    Q_OBJECT

private slots:
    void editSetsMarker_data();
    void editSetsMarker();
    void memoEditOfTheSameLength_data();
    void memoEditOfTheSameLength();
    void saveAndLoadClearMarker();
    void failedSaveKeepsMarker();
    void replaceQuestion_data();
    void replaceQuestion();
    void fileFromCommandLine();
    void errorNamesFileAndLine_data();
    void errorNamesFileAndLine();
    void statusLineShowsPath();
    void recentFiles();
};

// Each row names one kind of edit, and editSetsMarker dispatches on that name. A name that no
// branch matches falls into the final else and calls setLockMap, so a new row needs its own
// branch.
void TestDocument::editSetsMarker_data() {
    QTest::addColumn<QString>("edit");
    QTest::newRow("check box") << "CheckBox1";
    QTest::newRow("radio button") << "RB1_2";
    QTest::newRow("list") << "CBServType";
    QTest::newRow("edit field") << "EMap";
    QTest::newRow("memo typed in") << "MSTORE";
    QTest::newRow("block from the skill picker") << "appendSkillBlock";
    QTest::newRow("map pick") << "setLockMap";
}

// Checks the title and the flag both before and after the load. The edit under test is then the
// only thing that can have set the marker.
void TestDocument::editSetsMarker() {
    QFETCH(QString, edit);
    BotFolder bot;
    QVERIFY(bot.write("control/a.txt", kGood));
    Session s(bot);
    // Before any load the title is the plain start caption, with no file name and no placeholder.
    QCOMPARE(s.window->windowTitle(), QStringLiteral("Talvik Configurator"));
    QVERIFY(!s.window->isWindowModified());
    s.load(bot.path("control/a.txt"));
    QCOMPARE(s.window->windowTitle(), QStringLiteral("lumset: a.txt"));
    QVERIFY(!s.window->isWindowModified());

    // Most branches drive widgets the way a user does, by clicking and typing. The two picker rows
    // call the window's own methods, as the pickers' results would.
    if (edit == QLatin1String("CheckBox1")) {
        clickCheckBox(s.get<QCheckBox>("CheckBox1"));
    } else if (edit == QLatin1String("RB1_2")) {
        clickRadio(s.get<QRadioButton>("RB1_2"));
    } else if (edit == QLatin1String("CBServType")) {
        QVERIFY(applyEdits(s.window, {"CBServType=oVO"}));
    } else if (edit == QLatin1String("EMap")) {
        typeInto(s.get<QLineEdit>("EMap"), QStringLiteral("prontera"));
    } else if (edit == QLatin1String("MSTORE")) {
        // Selects the fourth page before typing, so the keystrokes reach the memo as they would on
        // screen.
        s.get<QTabWidget>("PageControl1")->setCurrentIndex(3);
        typeText(s.get<QPlainTextEdit>("MSTORE"), QStringLiteral("x"));
    } else if (edit == QLatin1String("appendSkillBlock")) {
        s.window->appendSkillBlock(QStringLiteral("useSelf_skill Heal {\r\n}\r\n"));
    } else {
        s.window->setLockMap(QStringLiteral("izlude"));
    }
    // Every kind of edit must set both the flag and the placeholder, giving the loaded name
    // followed by "[*]".
    QVERIFY(modified(s.window));
    QCOMPARE(s.window->windowTitle(), QStringLiteral("lumset: a.txt[*]"));
}

// Every row replaces a selection with text of the same length, so a length check alone would see
// no change. "changed" is the marker expected at the end. For example, "5" typed over "5" must
// leave the document clean, while "6" over "5" must not.
void TestDocument::memoEditOfTheSameLength_data() {
    QTest::addColumn<QString>("selected"); // selected in the memo's own text
    QTest::addColumn<QString>("typed");    // over it; "\n" is Enter
    QTest::addColumn<bool>("undone");
    QTest::addColumn<bool>("changed");
    // The separator is looked up in the memo's raw text below. The row that presses Enter over it
    // expects no change to be seen.
    const QString separator(QChar::LineSeparator);
    QTest::newRow("letter over another") << "5"
                                         << "6" << false << true;
    QTest::newRow("letter over itself") << "5"
                                        << "5" << false << false;
    QTest::newRow("letter typed and undone") << "5"
                                             << "6" << true << false;
    QTest::newRow("line end over a line end") << separator << "\n" << false << false;
    QTest::newRow("line end over a letter") << "5"
                                            << "\n"
                                            << false << true;
    // The memo shows the file's own line separator as a stand-in.
    QTest::newRow("line end over a stand-in") << QString(QChar(0xE028)) << "\n" << false << true;
}

// A memo as long as the load left it is compared by what it holds, over
// the stretch the edits touched.
void TestDocument::memoEditOfTheSameLength() {
    QFETCH(QString, selected);
    QFETCH(QString, typed);
    QFETCH(bool, undone);
    QFETCH(bool, changed);
    BotFolder bot;
    // A storage block whose only digit 5 is in "minAmount 5". indexOf therefore finds a single
    // place for the letter rows.
    QVERIFY(bot.write("control/a.txt", "lockMap geffen\r\n##### Y #####\r\ngetAuto Y {\r\n"
                                       "\tminAmount 5\r\n\tnpc a\xE2\x80\xA8"
                                       "b\r\n}\r\n"));
    Session s(bot);
    s.load(bot.path("control/a.txt"));
    s.get<QTabWidget>("PageControl1")->setCurrentIndex(3);
    auto* memo = s.get<QPlainTextEdit>("MSTORE");
    // toRawText keeps the document's own separator characters, so the separator row can be
    // located. at > 0 fails both when the text is absent (-1) and when it is found at the very
    // start.
    const qsizetype at = memo->document()->toRawText().indexOf(selected);
    QVERIFY(at > 0);
    // The anchor is set first, then the cursor moves with KeepAnchor, so the typed text replaces
    // exactly the selected characters.
    QTextCursor cursor = memo->textCursor();
    cursor.setPosition(int(at));
    cursor.setPosition(int(at + selected.size()), QTextCursor::KeepAnchor);
    memo->setTextCursor(cursor);
    memo->setFocus();
    // The "\n" rows press Return rather than typing a character, so the memo inserts its own
    // paragraph break.
    if (typed == QLatin1String("\n"))
        QTest::keyClick(memo, Qt::Key_Return);
    else
        typeText(memo, typed);
    // The undo row first requires the marker to be set by the typing. Ctrl+Z must then clear it,
    // which shows the marker follows the content rather than the keystrokes.
    if (undone) {
        QVERIFY(modified(s.window));
        QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
    }
    QCOMPARE(modified(s.window), changed);
}

// Covers the start caption and four ways the marker is cleared: load, save, save to
// control/config.txt and load from it.
void TestDocument::saveAndLoadClearMarker() {
    BotFolder bot;
    QVERIFY(bot.write("control/a.txt", kGood));
    QVERIFY(bot.write("control/config.txt", kGood));
    Session s(bot);

    // Before any load a change marks the start caption.
    typeInto(s.get<QLineEdit>("EMap"), QStringLiteral("prontera"));
    QVERIFY(modified(s.window));
    QCOMPARE(s.window->windowTitle(), QStringLiteral("Talvik Configurator[*]"));

    // A load clears it and shows no note.
    s.load(bot.path("control/a.txt"));
    QVERIFY(!s.window->isWindowModified());
    QCOMPARE(s.window->windowTitle(), QStringLiteral("lumset: a.txt"));
    QVERIFY(!savedNote(s.window));

    // A save clears it and says so in a note that goes away by itself.
    typeInto(s.get<QLineEdit>("EMap"), QStringLiteral("prontera"));
    QVERIFY(modified(s.window));
    // Triggering N3 saves to the loaded file. The marker and placeholder must go, and the title
    // keeps the file name.
    s.get<QAction>("N3")->trigger();
    QVERIFY(!s.window->isWindowModified());
    QCOMPARE(s.window->windowTitle(), QStringLiteral("lumset: a.txt"));
    const QLabel* note = savedNote(s.window);
    QVERIFY(note);
    // The note after an ordinary save names only the file name, not its folder.
    QCOMPARE(note->text(), QStringLiteral("Сохранено: a.txt"));
    const auto* timer = note->findChild<QTimer*>();
    // The note owns a running single-shot timer; that is how it removes itself without user
    // action.
    QVERIFY(timer && timer->isActive() && timer->isSingleShot());
    // A successful save shows no message box, only the note.
    QCOMPARE(s.answers.boxes.size(), 0);

    // So do "Сохранить в Config.txt" and "Загрузить из Config.txt".
    clickCheckBox(s.get<QCheckBox>("CheckBox1"));
    QVERIFY(modified(s.window));
    // Runs with a.txt loaded, yet the note names control/config.txt, joined by a line break to its
    // native path.
    s.get<QAction>("N1231")->trigger();
    QVERIFY(!s.window->isWindowModified());
    // That one writes the bot's own file, whatever the window showed: the
    // note names it with its path.
    QCOMPARE(savedNote(s.window)->text(),
             QStringLiteral("Сохранено в файл бота control/config.txt:\n") +
                 QDir::toNativeSeparators(bot.configPath()));
    // The check box is toggled back before the load from the bot's file. The marker must clear and
    // the title switch to config.txt.
    clickCheckBox(s.get<QCheckBox>("CheckBox1"));
    s.get<QAction>("N1230")->trigger();
    QVERIFY(!s.window->isWindowModified());
    QCOMPARE(s.window->windowTitle(), QStringLiteral("lumset: config.txt"));
}

// A save that cannot write keeps the document dirty: one box, the same title with the placeholder,
// and no note.
void TestDocument::failedSaveKeepsMarker() {
    BotFolder bot;
    QVERIFY(bot.write("control/a.txt", kGood));
    Session s(bot);
    s.load(bot.path("control/a.txt"));
    typeInto(s.get<QLineEdit>("EMap"), QStringLiteral("prontera"));
    // The file's place is taken by a folder: the save fails.
    QVERIFY(QFile::remove(bot.path("control/a.txt")));
    // Creates a directory at the very path the save will try to write as a file.
    QVERIFY(QDir().mkpath(bot.path("control/a.txt")));
    s.get<QAction>("N3")->trigger();
    QCOMPARE(s.answers.boxes.size(), 1);
    QVERIFY(modified(s.window));
    QCOMPARE(s.window->windowTitle(), QStringLiteral("lumset: a.txt[*]"));
    QVERIFY(!savedNote(s.window));
}

// With "no", the save dialog is offered again and the test cancels it. With "yes", the chosen file
// is overwritten.
void TestDocument::replaceQuestion_data() {
    QTest::addColumn<bool>("replace");
    QTest::newRow("no: the dialog again, cancelled") << false;
    QTest::newRow("yes: replaced") << true;
}

void TestDocument::replaceQuestion() {
    QFETCH(bool, replace);
    BotFolder bot;
    QVERIFY(bot.write("control/a.txt", kGood));
    const QByteArray other = "lockMap other\nkeep\tthis\n";
    QVERIFY(bot.write("control/items_control.txt", other));
    Session s(bot);
    s.load(bot.path("control/a.txt"));
    // Answers are queued before the command runs, because the session replies to each box and file
    // dialog from them.
    s.answers.questionAnswer = replace ? QMessageBox::Yes : QMessageBox::No;
    // The first file answer picks the existing file. In the "no" case a cancel is queued for the
    // second dialog that follows the refusal.
    s.answers.acceptFile(bot.path("control/items_control.txt"));
    if (!replace)
        s.answers.cancelFile();
    s.get<QAction>("N6")->trigger();

    QCOMPARE(s.answers.boxes.size(), 1);
    const ShownBox question = s.answers.boxes.constFirst();
    QCOMPARE(question.objectName, QStringLiteral("ReplaceQuestion"));
    // The question starts with the file name followed by a space, then says the file exists.
    QVERIFY2(question.text.startsWith(QStringLiteral("items_control.txt ")),
             qPrintable(question.text));
    QVERIFY2(question.text.contains(QStringLiteral("существует")), qPrintable(question.text));
    QVERIFY(s.answers.filesAllUsed());
    if (replace) {
        // "Yes" writes the loaded document's bytes over the other file and the window switches to
        // it. "No" opens the save dialog a second time, leaves the file's bytes as they were, and
        // keeps a.txt as the document.
        QCOMPARE(s.answers.fileDialogs, (QStringList{"OpenDialog1", "SaveDialog1"}));
        QCOMPARE(bot.read("control/items_control.txt"), kGood);
        QCOMPARE(s.window->windowTitle(), QStringLiteral("lumset: items_control.txt"));
    } else {
        QCOMPARE(s.answers.fileDialogs, (QStringList{"OpenDialog1", "SaveDialog1", "SaveDialog1"}));
        QCOMPARE(bot.read("control/items_control.txt"), other);
        QCOMPARE(s.window->windowTitle(), QStringLiteral("lumset: a.txt"));
    }

    // A new name is written without a question.
    s.answers.boxes.clear();
    s.answers.acceptFile(bot.path("control/new.txt"));
    s.get<QAction>("N6")->trigger();
    QCOMPARE(s.answers.boxes.size(), 0);
    QCOMPARE(bot.read("control/new.txt"), kGood);
}

// Starts the program through startLumset with a document path instead of a Session. ModalAnswers
// is installed as the modal runner before the start, so boxes shown during startup are captured;
// the runner is reset at the end.
void TestDocument::fileFromCommandLine() {
    BotFolder bot;
    QVERIFY(bot.write("control/good.txt", kGood));
    QVERIFY(bot.write("control/bad.txt", "lockMap x\r\nbuyAuto X {\r\n\tnpc a 1 2\r\n"));
    ModalAnswers answers;
    guicommon::setModalRunner(answers.runner());

    // A good file is loaded as "Загрузить..." loads it.
    StartupOptions options = testStartupOptions(bot.root());
    options.documentPath = bot.path("control/good.txt");
    startLumset(options);
    // A good file gives the same state as a load from the menu: its title, its full path, the map
    // field filled, the save command enabled and a clean marker.
    QCOMPARE(Form1->windowTitle(), QStringLiteral("lumset: good.txt"));
    QCOMPARE(Form1->documentFileName(), bot.path("control/good.txt"));
    QCOMPARE(child<QLineEdit>(Form1, QStringLiteral("EMap"))->text(), QStringLiteral("geffen"));
    QVERIFY(child<QAction>(Form1, QStringLiteral("N3"))->isEnabled());
    QVERIFY(!Form1->isWindowModified());
    QCOMPARE(answers.boxes.size(), 0);
    // Each run is stopped before the next start, so the second run begins with a fresh window.
    stopLumset();

    // A bad one shows the load's error over the started window.
    options.documentPath = bot.path("control/bad.txt");
    startLumset(options);
    QVERIFY(Form1->isVisible());
    QCOMPARE(answers.boxes.size(), 1);
    QCOMPARE(answers.boxes[0].objectName, QStringLiteral("ErrorBox"));
    QVERIFY2(answers.boxes[0].text.contains(QStringLiteral("Строка 2")),
             qPrintable(answers.boxes[0].text));
    // A failed startup load leaves the start caption and an empty file name.
    QCOMPARE(Form1->windowTitle(), QStringLiteral("Talvik Configurator"));
    QVERIFY(Form1->documentFileName().isEmpty());
    stopLumset();
    guicommon::setModalRunner({});
}

// "first" and "detail" are the two parts of the box text, joined by a blank line. Any "<path>" in
// "first" is replaced with the file's full path before comparing.
void TestDocument::errorNamesFileAndLine_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("detail");

    QTest::newRow("buy block without its brace")
        << QByteArray("lockMap x\r\n##### X #####\r\nbuyAuto X {\r\n\tnpc a 1 2\r\n")
        << "List index out of bounds (4)"
        << "Файл: bad.txt\nСтрока 3: у блока «buyAuto X {» нет закрывающей строки «}». "
           "Допишите её после последней строки блока.";
    QTest::newRow("second block open, LF lines")
        << QByteArray("getAuto A {\n}\n\ngetAuto B {\n\tpassive\n} \n")
        << "List index out of bounds (6)"
        << "Файл: bad.txt\nСтрока 4: у блока «getAuto B {» нет закрывающей строки «}». "
           "Допишите её после последней строки блока.";
    // Bytes that are neither UTF-8 nor Windows-1251 text (0x98) on the third line.
    QTest::newRow("not UTF-8")
        << QByteArray("lockMap x\r\nfollow 1\rfollowTarget \xCD\xEE\xF7\x98\r\n")
        << "Cannot open file \"<path>\". В нём есть байты, которые не читаются как текст "
           "UTF-8: байт 33 от начала файла."
        << "Файл: bad.txt\nСтрока 3: в ней есть байты, которые не читаются как текст UTF-8 "
           "(байт 33 от начала файла). Сохраните файл в кодировке UTF-8.";
}

void TestDocument::errorNamesFileAndLine() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, first);
    QFETCH(QString, detail);
    BotFolder bot;
    QVERIFY(bot.write("control/bad.txt", bytes));
    Session s(bot);
    s.load(bot.path("control/bad.txt"));
    QCOMPARE(s.answers.boxes.size(), 1);
    // replace() changes the fetched copy of "first" in place before the detail is appended.
    const QString expected = first.replace(QStringLiteral("<path>"), bot.path("control/bad.txt")) +
                             QStringLiteral("\n\n") + detail;
    QCOMPARE(s.answers.boxes[0].text, expected);
    QCOMPARE(s.answers.boxes[0].title, QStringLiteral("LUMSET"));
}

// QTEST_MAIN expands to a main() that runs every private slot declared in the class, including
// those defined below it.
QTEST_MAIN(TestDocument)
// The status line shows the whole path of the file shown, after a load and
// after a save under another name.
void TestDocument::statusLineShowsPath() {
    BotFolder bot;
    QVERIFY(bot.write("control/a.txt", kGood));
    Session s(bot);
    // Before any load the path label holds an empty string.
    auto* path = s.get<QLabel>("DocumentPath");
    QCOMPARE(path->text(), QString());
    s.load(bot.path("control/a.txt"));
    // The label shows the full path in native separators after a load, and again after a Save As
    // under another name.
    QCOMPARE(path->text(), QDir::toNativeSeparators(bot.path("control/a.txt")));
    s.answers.acceptFile(bot.path("control/b.txt"));
    s.get<QAction>("N6")->trigger();
    QCOMPARE(path->text(), QDir::toNativeSeparators(bot.path("control/b.txt")));
    // A long path never widens the window.
    QCOMPARE(s.window->width(), s.window->minimumWidth());
}

// "Недавние файлы": the files loaded or saved, newest first, at most eight,
// those gone dropped; choosing one loads it; kept for the next run.
void TestDocument::recentFiles() {
    // Two sessions share one preferences file in a temporary folder, so the second sees what the
    // first stored.
    BotFolder bot;
    QTemporaryDir dir;
    const QString preferences = dir.filePath(QStringLiteral("lumset.ini"));
    QVERIFY(bot.write("control/config.txt", kGood));
    QStringList files;
    // Ten files are written, two more than the menu holds.
    for (int i = 0; i < 10; ++i) {
        files << bot.path(QStringLiteral("control/f%1.txt").arg(i));
        QVERIFY(bot.write(QStringLiteral("control/f%1.txt").arg(i), kGood));
    }
    // Emitting aboutToShow makes the menu build its entries as it would on opening. section(' ',
    // 1) keeps everything after the first space, so paths containing spaces stay whole.
    const auto shown = [](const QMenu* menu) {
        emit const_cast<QMenu*>(menu)->aboutToShow();
        QStringList paths;
        for (const QAction* action : menu->actions())
            paths << action->text().section(QLatin1Char(' '), 1);
        return paths;
    };
    const auto native = [](QStringList paths) {
        for (QString& path : paths)
            path = QDir::toNativeSeparators(path);
        return paths;
    };
    {
        Session s(bot, preferences);
        auto* menu = s.get<QMenu>("RecentFiles");
        // With nothing loaded yet the menu is disabled.
        QVERIFY(!menu->isEnabled());
        for (const QString& file : files)
            s.load(file);
        // After loading f0 to f9 in order, the menu holds the newest eight, f9 down to f2.
        QCOMPARE(shown(menu), native({files[9], files[8], files[7], files[6], files[5], files[4],
                                      files[3], files[2]}));
        // Loading f5 again moves it to the front, not into a second entry. The deleted f8 is
        // dropped when the menu is shown, leaving seven entries.
        s.load(files[5]);
        QVERIFY(QFile::remove(files[8]));
        QCOMPARE(shown(menu),
                 native({files[5], files[9], files[7], files[6], files[4], files[3], files[2]}));
        // Entry 3 of [f5, f9, f7, f6, ...] is f6, so choosing it loads f6.txt.
        menu->actions().at(3)->trigger();
        QCOMPARE(s.window->windowTitle(), QStringLiteral("lumset: f6.txt"));
        // Saving to the bot's file adds control/config.txt to the front; it exists, so no box
        // appears.
        s.get<QAction>("N1231")->trigger();
        QCOMPARE(s.answers.boxes.size(), 0);
    }
    // A new session reading the same preferences shows the stored list: config.txt, then f6, f5,
    // f9 and the rest, capped at eight.
    Session s(bot, preferences);
    QCOMPARE(shown(s.get<QMenu>("RecentFiles")),
             native({bot.configPath(), files[6], files[5], files[9], files[7], files[4], files[3],
                     files[2]}));
}

#include "test_document.moc"
