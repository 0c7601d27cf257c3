// The main window's desktop manners: a box when no program opens the item
// control file, the keyboard (Ctrl+Shift+S, Ctrl+Q, the eye buttons by Tab
// and space), and no completer list left on the screen by the file dialog.

#include "support/core/botfolder.h"
#include "support/core/bytes.h"
#include "support/gui/session.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCompleter>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

using namespace guitest;

// A Qt Test class: each private slot runs as a test, and a slot whose name ends in _data supplies
// the rows for the slot of the same name without that ending.
class TestWindow : public QObject {
    Q_OBJECT

private slots:
    void itemsControlWithoutProgram_data();
    void itemsControlWithoutProgram();
    void saveAsAndQuitShortcuts();
    void eyeButtonsByKeyboard_data();
    void eyeButtonsByKeyboard();
    void fileDialogTakesItsCompleterList();
};

// Two rows. In one, PATH holds an xdg-open that fails when run. In the other, PATH holds nothing
// runnable. Both must end in the same single warning box.
void TestWindow::itemsControlWithoutProgram_data() {
    QTest::addColumn<bool>("editorInstalled");
    QTest::newRow("an editor that does not start") << true;
    QTest::newRow("no editor at all") << false;
}

void TestWindow::itemsControlWithoutProgram() {
    QFETCH(bool, editorInstalled);
    BotFolder bot;
    QTemporaryDir bin;
    if (editorInstalled) {
        const QString editor = bin.filePath(QStringLiteral("xdg-open"));
        QVERIFY(writeBytes(editor, "#!/bin/sh\nexit 1\n"));
        QVERIFY(QFile::setPermissions(editor, QFile::ReadOwner | QFile::ExeOwner));
    }
    // PATH is narrowed to the temporary folder, so only that xdg-open, or nothing, can be found;
    // the old value is put back right after the click.
    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(bin.path()));

    Session s(bot);
    int starts = 0;
    // The launcher counts attempts and reports failure each time; the check below expects one
    // attempt with the editor present and none without it.
    s.window->setLauncher([&starts](const QString&, const QStringList&, const QString&) {
        ++starts;
        return false;
    });
    // Button2 is clicked while TabSheet4 is the current page of PageControl1.
    s.get<QTabWidget>("PageControl1")->setCurrentWidget(s.get<QWidget>("TabSheet4"));
    QTest::mouseClick(s.get<QPushButton>("Button2"), Qt::LeftButton);
    qputenv("PATH", oldPath);

    QCOMPARE(starts, editorInstalled ? 1 : 0);
    // Either way exactly one box is shown, and its text must carry the full path of
    // control/items_control.txt.
    QCOMPARE(s.answers.boxes.size(), 1);
    const ShownBox box = s.answers.boxes.constFirst();
    QCOMPARE(box.objectName, QStringLiteral("NoEditorBox"));
    QCOMPARE(box.title, QStringLiteral("LUMSET"));
    QCOMPARE(box.icon, QMessageBox::Warning);
    QVERIFY2(box.text.contains(bot.path("control/items_control.txt")), qPrintable(box.text));
}

void TestWindow::saveAsAndQuitShortcuts() {
    BotFolder bot;
    QVERIFY(bot.write("control/a.txt", "lockMap geffen\r\n"));
    Session s(bot);
    // Shortcuts are matched only for the active window, so the test waits until the window is
    // active before sending keys.
    s.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s.window));

    // Like Ctrl+P, Ctrl+Shift+S does nothing while "Сохранить Как..." is
    // greyed out.
    const QStringList filesBefore = bot.files();
    // Nothing is loaded yet, so no file dialog may appear and the bot folder's file list must stay
    // the same.
    QTest::keyClick(s.window, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(s.answers.fileDialogs, QStringList());
    QCOMPARE(bot.files(), filesBefore);

    // The accepted answer is queued before the shortcut. The recorded dialogs then hold
    // OpenDialog1 before SaveDialog1, and b.txt must hold a.txt's bytes with the CRLF kept.
    s.load(bot.path("control/a.txt"));
    s.answers.acceptFile(bot.path("control/b.txt"));
    QTest::keyClick(s.window, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(s.answers.fileDialogs, (QStringList{"OpenDialog1", "SaveDialog1"}));
    QCOMPARE(bot.read("control/b.txt"), QByteArray("lockMap geffen\r\n"));

    // Ctrl+Q closes the window, which ends the program.
    bool closing = false;
    QObject::connect(s.window, &TForm1::closing, [&closing] { closing = true; });
    QTest::keyClick(s.window, Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(closing);
    QVERIFY(!s.window->isVisible());
}

// Each row gives a password field, the name of its reveal action and the index of the page of
// PageControl1 that holds it: 0 or 1.
void TestWindow::eyeButtonsByKeyboard_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("reveal");
    QTest::addColumn<int>("page");
    QTest::newRow("password") << "Edit4"
                              << "Edit4Reveal" << 0;
    QTest::newRow("admin password") << "EAdmin"
                                    << "EAdminReveal" << 1;
}

void TestWindow::eyeButtonsByKeyboard() {
    QFETCH(QString, field);
    QFETCH(QString, reveal);
    QFETCH(int, page);

    BotFolder bot;
    Session s(bot);
    s.get<QTabWidget>("PageControl1")->setCurrentIndex(page);
    s.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s.window));
    auto* edit = child<QLineEdit>(s.window, field);
    auto* action = child<QAction>(s.window, reveal);
    edit->setFocus();
    // Focus arrives through events, so the check is polled until it holds or times out.
    QTRY_VERIFY(edit->hasFocus());

    // Tab goes from the field to its eye, space switches it.
    QTest::keyClick(edit, Qt::Key_Tab);
    // After Tab, the focused widget must be a tool button among the reveal action's associated
    // objects, so the eye comes next in tab order.
    auto* eye = qobject_cast<QToolButton*>(QApplication::focusWidget());
    QVERIFY(eye);
    QVERIFY(action->associatedObjects().contains(eye));
    // The first space checks the action and shows the text in Normal echo; the second returns it
    // to Password.
    QTest::keyClick(eye, Qt::Key_Space);
    QVERIFY(action->isChecked());
    QCOMPARE(edit->echoMode(), QLineEdit::Normal);
    QTest::keyClick(eye, Qt::Key_Space);
    QCOMPARE(edit->echoMode(), QLineEdit::Password);

    // Shift+Tab goes back to the field.
    QTest::keyClick(eye, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), edit);
}

void TestWindow::fileDialogTakesItsCompleterList() {
    BotFolder bot;
    Session s(bot);
    // The dialog is shown directly, not through the session's answers, so the completer child of
    // the real dialog can be reached.
    QFileDialog* dialog = s.window->OpenDialog1();
    dialog->setDirectory(bot.root());
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    auto* completer = dialog->findChild<QCompleter*>();
    QVERIFY(completer);
    // The list as typing in the file name field opens it.
    completer->setCompletionPrefix(bot.path(QStringLiteral("c")));
    // The comma expression calls complete() on every poll, because the completer's file list fills
    // in asynchronously; the check passes once the popup is visible.
    QTRY_VERIFY((completer->complete(), completer->popup()->isVisible()));

    // Rejecting the dialog must hide the popup as well, since it is a window of its own.
    dialog->reject();
    QVERIFY(!completer->popup()->isVisible());
}

// The moc include is needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestWindow)
#include "test_manners.moc"
