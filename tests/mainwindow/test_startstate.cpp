// The main window as it starts: caption, master servers, menus and their
// shortcuts, the start state of the controls, radio groups, memos, masked
// passwords, and the window's designed size as its smallest.

#include "support/core/bytes.h"
#include "support/gui/session.h"
#include "support/gui/userinput.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include <QKeySequence>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>

using namespace guitest;

// QTest runs each private slot as one test; a slot ending in _data fills the table of rows that
// the slot of the same name without it runs once per row.
class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void masterServersInFileOrder_data();
    void masterServersInFileOrder();
    void missingServerTableIsReportedOnce();

    void startState();
    void menus();
    void shortcuts();
    void settingToolTips();
    void designedSizeIsTheMinimum();

    void closingDiscardsEditsWithoutAsking();

    void radioGroupsExclusivePerFrame_data();
    void radioGroupsExclusivePerFrame();
    void tabKeyTypesTabInMemos_data();
    void tabKeyTypesTabInMemos();
    void passwordsMaskedUntilRevealed_data();
    void passwordsMaskedUntilRevealed();
};

// ---------------------------------------------------------------------------
// Start-up

void TestMainWindow::masterServersInFileOrder_data() {
    // Each row pairs the raw bytes of tables/servers.txt with the master names the window must
    // list, in file order.
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<QStringList>("items");

    const QStringList chaosLoki{"Chaos", "Loki"};
    QTest::newRow("crlf") << QByteArray("[Chaos]\r\nip 1.2.3.4\r\n[Loki]\r\n") << chaosLoki;
    QTest::newRow("lf") << QByteArray("[Chaos]\nip 1.2.3.4\n[Loki]\n") << chaosLoki;
    QTest::newRow("cr") << QByteArray("[Chaos]\rip 1.2.3.4\r[Loki]") << chaosLoki;
    // The expected names show the rule. A line beginning with "[" is a header, and its name drops
    // the first and last characters, so "[abc" gives "ab", "[abc] " gives "abc]", and "[]" and "["
    // give empty names. " [skipped]" begins with a blank and is no header, and repeated names are
    // kept.
    QTest::newRow("odd headers") << QByteArray(
                                        "[abc\n[abc] \n [skipped]\n[]\n[\n\n[Loki]\n[Loki]\n")
                                 << QStringList{"ab", "abc]", "", "", "Loki", "Loki"};
    QTest::newRow("utf8 with mark")
        << QByteArray("\xEF\xBB\xBF[Ночь]\r\n[李雷]\r\n") << QStringList{"Ночь", "李雷"};
    // Older tables were written in Windows-1251: "[Ночь]".
    QTest::newRow("windows-1251") << QByteArray("[\xCD\xEE\xF7\xFC]\r\n") << QStringList{"Ночь"};
    // An empty file yields an empty list.
    QTest::newRow("empty") << QByteArray() << QStringList();
}

void TestMainWindow::masterServersInFileOrder() {
    QFETCH(QByteArray, table);
    QFETCH(QStringList, items);

    BotFolder bot;
    QVERIFY(bot.write("tables/servers.txt", table));
    // The table is written before the session starts, because the window reads it while it is
    // built.
    Session s(bot);

    QCOMPARE(s.window->windowTitle(), QStringLiteral("Talvik Configurator"));
    // Texts are gathered in index order, so the comparison checks order as well as names.
    QStringList shown;
    for (int i = 0; i < s.get<QComboBox>("CBMasterServ")->count(); ++i)
        shown << s.get<QComboBox>("CBMasterServ")->itemText(i);
    QCOMPARE(shown, items);
    // -1 means no master is chosen, even when the list has items.
    QCOMPARE(s.get<QComboBox>("CBMasterServ")->currentIndex(), -1);
}

void TestMainWindow::missingServerTableIsReportedOnce() {
    // The window shows this box while it is being built: the answers are
    // installed before the first window exists.
    BotFolder bot(false);
    ModalAnswers answers;
    // Installing the runner before start-up routes the box shown during construction into
    // answers.boxes instead of waiting for a user.
    guicommon::setModalRunner(answers.runner());
    startLumset(testStartupOptions(bot.root()));
    // The runner is cleared right after start-up, so boxes shown later do not reach this local
    // object.
    guicommon::setModalRunner({});
    const QList<ShownBox> seen = answers.boxes;

    QVERIFY(Form1);
    // Exactly one box is shown, and the window still opens afterwards with an empty master list.
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].title, QStringLiteral("LUMSET"));
    QCOMPARE(seen[0].text, QStringLiteral("Не получилось найти файл servers.txt.\n\r"
                                          "список серверов загружен не будет"));
    // There is no session here, so the control is looked up on the global Form1 directly.
    QCOMPARE(guitest::child<QComboBox>(Form1, QStringLiteral("CBMasterServ"))->count(), 0);
    QVERIFY(Form1->isVisible());
    QCOMPARE(Form1->windowTitle(), QStringLiteral("Talvik Configurator"));
    stopLumset();
}

void TestMainWindow::startState() {
    BotFolder bot;
    Session s(bot);
    // Only controls below the central widget are checked, so menu actions are not.
    const QWidget* central = s.get<QWidget>("centralwidget");

    // Every kind of control must start blank: empty text, no chosen item, nothing checked. A
    // failure is named by the control's object name.
    for (const QLineEdit* field : central->findChildren<QLineEdit*>())
        QVERIFY2(field->text().isEmpty(), qPrintable(field->objectName()));
    for (const QComboBox* list : central->findChildren<QComboBox*>())
        QVERIFY2(list->currentIndex() == -1, qPrintable(list->objectName()));
    for (const QAbstractButton* button : central->findChildren<QAbstractButton*>())
        QVERIFY2(!button->isChecked(), qPrintable(button->objectName()));
    for (const QPlainTextEdit* memo : central->findChildren<QPlainTextEdit*>())
        QVERIFY2(memo->toPlainText().isEmpty(), qPrintable(memo->objectName()));
    // Nothing is loaded yet: there are no configuration lines and no document name.
    QVERIFY(s.window->configLines().isEmpty());
    QVERIFY(s.window->documentFileName().isEmpty());

    // Each page is recorded as object name and caption, because the names do not follow the page
    // order: TabSheet3 comes second and TabSheet2 third.
    QTabWidget* tabs = s.get<QTabWidget>("PageControl1");
    QStringList pages;
    for (int i = 0; i < tabs->count(); ++i)
        pages << tabs->widget(i)->objectName() + QLatin1Char(':') + tabs->tabText(i);
    QCOMPARE(pages, (QStringList{"TabSheet1:Основные", "TabSheet3:Партия", "TabSheet2:Скиллы",
                                 "TabSheet4:Взять/Сдать"}));
    QCOMPARE(tabs->currentIndex(), 0);

    auto items = [](const QComboBox* list) {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->itemText(i);
        return out;
    };
    // This list is fixed. The default table written by BotFolder has four masters while CBServName
    // has three, so the list is not filled from the table.
    QCOMPARE(items(s.get<QComboBox>("CBServName")), (QStringList{"Chaos", "Loki", "Iris"}));
    QCOMPARE(items(s.get<QComboBox>("CBCharNr")),
             (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    QCOMPARE(
        items(s.get<QComboBox>("CBServType")),
        (QStringList{"normal server", "oVO", "pVO", "eAthena/Freya", "new Freya", "new eAthena",
                     "new oVO", "Aegis 10.x", "kVO", "eAthena", "vVO", "euVO"}));
    // No box appears at start, because BotFolder wrote a server table.
    QCOMPARE(s.answers.boxes.size(), 0);
}

void TestMainWindow::menus() {
    BotFolder bot;
    Session s(bot);

    // Each action becomes "name|text|shortcut|enabled", with the shortcut in portable text such as
    // Ctrl+Shift+S and enabled shown as 1 or 0 in the expected lists.
    auto entries = [](const QWidget* menu) {
        QStringList out;
        for (const QAction* action : menu->actions()) {
            out << QStringLiteral("%1|%2|%3|%4")
                       .arg(action->objectName(), action->text(),
                            action->shortcut().toString(QKeySequence::PortableText))
                       .arg(action->isEnabled());
        }
        return out;
    };
    // Each caption has its mnemonic ("&"), shown underlined.
    QCOMPARE(entries(s.window->menuBar()), (QStringList{"|&Настройки||1", "|&Справка||1"}));
    // The bar's two entries have no object names of their own; their menus are N1 and N5.
    QCOMPARE(s.window->menuBar()->actions().at(0)->menu(), s.get<QMenu>("N1"));
    QCOMPARE(s.window->menuBar()->actions().at(1)->menu(), s.get<QMenu>("N5"));
    // Before any load, N3 and N6 are disabled. One action has no name, text or shortcut ("|||1"),
    // and the last entry opens the recent-files submenu, also disabled.
    QCOMPARE(entries(s.get<QMenu>("N1")),
             (QStringList{
                 "N2|&Загрузить...|Ctrl+O|1", "N3|&Сохранить|Ctrl+P|0",
                 "N6|Сохранить &Как...|Ctrl+Shift+S|0", "N1230|Загрузить &из Config.txt|Ctrl+L|1",
                 "N1231|Сохранить &в Config.txt|Ctrl+S|1", "|||1", "|&Недавние файлы||0"}));
    QCOMPARE(s.get<QMenu>("N1")->actions().last()->menu(), s.get<QMenu>("RecentFiles"));
    QCOMPARE(entries(s.get<QMenu>("N5")), (QStringList{"N4|&О программе||1"}));

    // A load enables both save commands.
    QVERIFY(bot.write("control/a.txt", "lockMap geffen\r\n"));
    s.load(bot.path("control/a.txt"));
    QVERIFY(s.get<QAction>("N3")->isEnabled());
    QVERIFY(s.get<QAction>("N6")->isEnabled());
}

void TestMainWindow::shortcuts() {
    BotFolder bot;
    QVERIFY(bot.write("control/a.txt", "lockMap geffen\r\n"));
    Session s(bot);
    // The window must be active, or the key clicks may not reach its shortcuts.
    s.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s.window));
    // Aging first makes any later write change the listed modification time, so filesBefore
    // catches a write even of the same bytes.
    QVERIFY(bot.ageFiles());
    const QStringList filesBefore = bot.files();

    // Ctrl+P belongs to the disabled "Сохранить": nothing happens at all.
    QTest::keyClick(s.window, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(s.answers.fileDialogs, QStringList());
    QCOMPARE(s.answers.boxes.size(), 0);
    QCOMPARE(bot.files(), filesBefore);

    // Ctrl+O opens the load dialog.
    s.answers.acceptFile(bot.path("control/a.txt"));
    QTest::keyClick(s.window, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(s.answers.fileDialogs, QStringList{"OpenDialog1"});
    QCOMPARE(s.window->windowTitle(), QStringLiteral("lumset: a.txt"));

    // Now Ctrl+P saves the loaded document without a dialog.
    typeInto(s.get<QLineEdit>("EMap"), QStringLiteral("prontera"));
    QTest::keyClick(s.window, Qt::Key_P, Qt::ControlModifier);
    // Still one dialog: saving a loaded document reuses its name.
    QCOMPARE(s.answers.fileDialogs, QStringList{"OpenDialog1"});
    QCOMPARE(bot.read("control/a.txt"), QByteArray("lockMap prontera\r\n"));

    // Ctrl+S saves into control/config.txt, Ctrl+L loads it.
    QVERIFY(bot.write("control/config.txt", "lockMap old\r\nattackCanSnipe 0\r\n"));
    QTest::keyClick(s.window, Qt::Key_S, Qt::ControlModifier);
    // The existing file is updated, not replaced: lockMap takes the field's value, and the
    // attackCanSnipe line stays as it was.
    QCOMPARE(bot.read("control/config.txt"),
             QByteArray("lockMap prontera\r\nattackCanSnipe 0\r\n"));
    QVERIFY(bot.write("control/config.txt", "lockMap izlude\r\n"));
    QTest::keyClick(s.window, Qt::Key_L, Qt::ControlModifier);
    QCOMPARE(s.get<QLineEdit>("EMap")->text(), QStringLiteral("izlude"));
    // Loading config.txt makes it the document, so the caption follows it.
    QCOMPARE(s.window->windowTitle(), QStringLiteral("lumset: config.txt"));
    QCOMPARE(s.answers.boxes.size(), 0);
}

void TestMainWindow::settingToolTips() {
    BotFolder bot;
    Session s(bot);

    // The hints the controls always had come first.
    const QMap<QString, QString> hints{{"CheckBox1", "Кроме членов партии"},
                                       {"Edit1", "Ник игрока"},
                                       {"CBSellLoot", "Если нагрузка составляет 48%"},
                                       {"ESellNPC", "<Локация> <X> <Y>"}};
    // Counts the widgets checked: one per plain setting and one per button of a group.
    int mapped = 0;
    for (const SettingMapping& row : kSettingMappings) {
        const QString key = QString::fromLatin1(row.key);
        QList<QWidget*> widgets;
        for (QWidget* widget : s.get<QWidget>("centralwidget")->findChildren<QWidget*>()) {
            const QString name = widget->objectName();
            // For the two group codings, the row names a prefix. A widget matches when its name is
            // exactly one character longer and starts with that prefix, ignoring case. Other rows
            // name one control exactly.
            const bool group =
                row.coding == Coding::NumberByName || row.coding == Coding::NumberToFixedButtons;
            if (group ? name.size() == qsizetype(qstrlen(row.control)) + 1 &&
                            name.startsWith(QString::fromLatin1(row.control), Qt::CaseInsensitive)
                      : name == QString::fromLatin1(row.control))
                widgets.append(widget);
        }
        // Each row must reach at least one widget; the row's key names the failure.
        QVERIFY2(!widgets.isEmpty(), row.key);
        for (const QWidget* widget : widgets) {
            const QStringList lines = widget->toolTip().split(QLatin1Char('\n'));
            const QString hint = hints.value(widget->objectName());
            // A tooltip has one line for a control without an old hint and two lines for the four
            // controls in hints, with the hint first.
            QCOMPARE(lines.size(), hint.isEmpty() ? 1 : 2);
            if (!hint.isEmpty())
                QCOMPARE(lines.first(), hint);
            // The last line starts with the setting key and a blank and ends with the row's help
            // text.
            QVERIFY2(lines.last().startsWith(key + QLatin1Char(' ')), qPrintable(lines.last()));
            QVERIFY2(lines.last().endsWith(QString::fromUtf8(row.help)), qPrintable(lines.last()));
            ++mapped;
        }
    }
    // 27 settings, three of them radio groups of three buttons.
    QCOMPARE(mapped, 33);
    // A group button's tooltip carries that button's own value after the key.
    QVERIFY(s.get("RB1_2")->toolTip().startsWith(QStringLiteral("attackAuto 2 — ")));
    QVERIFY(s.get("RadioButton0")->toolTip().startsWith(QStringLiteral("attackAuto_party 0 — ")));
}

void TestMainWindow::designedSizeIsTheMinimum() {
    BotFolder bot;
    Session s(bot);

    // Size equal to the minimum means the window opens at its designed size and cannot shrink
    // below it.
    QCOMPARE(s.window->size(), s.window->minimumSize());
    QCOMPARE(s.get<QWidget>("centralwidget")->size(), QSize(265, 633));
    // A maximum above 4000 in both directions leaves the window free to grow.
    QVERIFY(s.window->maximumSize().width() > 4000 && s.window->maximumSize().height() > 4000);
    const Qt::WindowFlags flags = s.window->windowFlags();
    // Either the default decorations are kept, or custom ones still include a maximize button.
    QVERIFY(!(flags & Qt::CustomizeWindowHint) || (flags & Qt::WindowMaximizeButtonHint));
}

void TestMainWindow::closingDiscardsEditsWithoutAsking() {
    BotFolder bot;
    QVERIFY(bot.write("control/a.txt", "lockMap geffen\r\n"));
    Session s(bot);
    s.load(bot.path("control/a.txt"));
    typeInto(s.get<QLineEdit>("EMap"), QStringLiteral("unsaved"));
    // Files are aged and listed after the edit, so any write made on close would change the
    // listing.
    QVERIFY(bot.ageFiles());
    const QStringList files = bot.files();

    // close returns true, so the close is not refused, even though the field holds an unsaved
    // edit.
    QVERIFY(s.window->close());
    QVERIFY(!s.window->isVisible());
    QCOMPARE(s.answers.boxes.size(), 0);
    QCOMPARE(s.answers.fileDialogs, QStringList{"OpenDialog1"}); // the load's own
    QCOMPARE(bot.files(), files);
    // The window drops its configuration lines on close.
    QVERIFY(s.window->configLines().isEmpty());
}

// ---------------------------------------------------------------------------
// Controls

void TestMainWindow::radioGroupsExclusivePerFrame_data() {
    QTest::addColumn<QString>("first");  // checked first
    QTest::addColumn<QString>("second"); // then this one, of the same frame
    // Each row takes two buttons of one frame; RB1_, RB2_ and RadioButton are the three frame
    // prefixes.
    QTest::newRow("attack") << "RB1_1"
                            << "RB1_2";
    QTest::newRow("loot") << "RB2_0"
                          << "RB2_1";
    QTest::newRow("party attack") << "RadioButton2"
                                  << "RadioButton0";
}

void TestMainWindow::radioGroupsExclusivePerFrame() {
    QFETCH(QString, first);
    QFETCH(QString, second);

    BotFolder bot;
    Session s(bot);
    // One button of every other frame is on and must stay on.
    const QStringList others{"RB1_0", "RB2_2", "RadioButton1"};
    QStringList untouched;
    // The frame is the name without its last character: "RB1_1" gives "RB1_", and "RadioButton2"
    // gives "RadioButton".
    const QString prefix = first.left(first.size() - 1);
    for (const QString& other : others) {
        // The name in the tested frame is skipped, so each row turns on buttons in the two other
        // frames only.
        if (!other.startsWith(prefix)) {
            clickRadio(s.window->findChild<QRadioButton*>(other));
            untouched << other;
        }
    }
    // Two, because exactly one of the three names shares the tested prefix.
    QCOMPARE(untouched.size(), 2);

    // Returns an empty string when the checked buttons are exactly the untouched ones plus on;
    // otherwise it returns the checked names, so a failing comparison shows them.
    auto checkedOnly = [&](const QString& on) {
        QStringList expected = untouched;
        expected << on;
        expected.sort();
        QStringList actual;
        for (const QRadioButton* radio : s.window->findChildren<QRadioButton*>()) {
            if (radio->isChecked())
                actual << radio->objectName();
        }
        actual.sort();
        return actual == expected ? QString() : actual.join(QLatin1Char(','));
    };

    clickRadio(s.window->findChild<QRadioButton*>(first));
    QCOMPARE(checkedOnly(first), QString());
    // Checking second must clear first, while the buttons of the other frames stay on.
    clickRadio(s.window->findChild<QRadioButton*>(second));
    QCOMPARE(checkedOnly(second), QString());
}

void TestMainWindow::tabKeyTypesTabInMemos_data() {
    QTest::addColumn<QString>("memo");
    QTest::addColumn<int>("page");
    QTest::newRow("skills") << "MSkills" << 2;
    QTest::newRow("buy") << "MBUY" << 3;
    QTest::newRow("store") << "MSTORE" << 3;
}

void TestMainWindow::tabKeyTypesTabInMemos() {
    QFETCH(QString, memo);
    QFETCH(int, page);

    BotFolder bot;
    Session s(bot);
    s.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s.window));
    // The memo's page is made current so the memo is shown and can take focus.
    s.get<QTabWidget>("PageControl1")->setCurrentIndex(page);
    auto* edit = s.window->findChild<QPlainTextEdit*>(memo);
    edit->setFocus();
    QCOMPARE(QApplication::focusWidget(), edit);

    QTest::keyClicks(edit, QStringLiteral("lvl"));
    // Tab is typed into the memo as a character instead of moving focus, which the last check
    // confirms.
    QTest::keyClick(edit, Qt::Key_Tab);
    QTest::keyClicks(edit, QStringLiteral("10"));
    QCOMPARE(edit->toPlainText(), QStringLiteral("lvl\t10"));
    QCOMPARE(QApplication::focusWidget(), edit);
}

void TestMainWindow::passwordsMaskedUntilRevealed_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("reveal");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("page");
    QTest::newRow("password") << "Edit4"
                              << "Edit4Reveal"
                              << "password" << 0;
    QTest::newRow("admin password") << "EAdmin"
                                    << "EAdminReveal"
                                    << "adminPassword" << 1;
}

void TestMainWindow::passwordsMaskedUntilRevealed() {
    QFETCH(QString, field);
    QFETCH(QString, reveal);
    QFETCH(QString, key);
    QFETCH(int, page);

    BotFolder bot;
    // The file holds the key with a known password, in the line form the program writes.
    QVERIFY(bot.write("control/a.txt", crlf({key + " s3cret"})));
    Session s(bot);
    s.get<QTabWidget>("PageControl1")->setCurrentIndex(page);
    auto* edit = s.window->findChild<QLineEdit*>(field);
    auto* action = s.window->findChild<QAction*>(reveal);
    QVERIFY(edit);
    QVERIFY(action);
    // The action's checked state is what unmasks the field.
    QVERIFY(action->isCheckable());
    QCOMPARE(edit->echoMode(), QLineEdit::Password);

    // The eye is a button inside the field; clicking it shows the text.
    QToolButton* eye = nullptr;
    // The eye is found as the tool button among the objects the action is attached to.
    for (QObject* object : action->associatedObjects()) {
        if (auto* button = qobject_cast<QToolButton*>(object))
            eye = button;
    }
    QVERIFY(eye);
    QVERIFY(eye->isVisible());
    // Each click toggles the action and the echo mode together.
    QTest::mouseClick(eye, Qt::LeftButton);
    QVERIFY(action->isChecked());
    QCOMPARE(edit->echoMode(), QLineEdit::Normal);
    QTest::mouseClick(eye, Qt::LeftButton);
    QVERIFY(!action->isChecked());
    QCOMPARE(edit->echoMode(), QLineEdit::Password);

    // Masking is only on screen: the file holds the text as it is.
    s.load(bot.path("control/a.txt"));
    // After the load, the field holds the file's value and stays masked.
    QCOMPARE(edit->text(), QStringLiteral("s3cret"));
    QCOMPARE(edit->echoMode(), QLineEdit::Password);
    typeInto(edit, QStringLiteral("new pass"));
    // N3 saves to the loaded file without a dialog.
    s.get<QAction>("N3")->trigger();
    // The password is written unmasked, exactly as typed.
    QCOMPARE(bot.read("control/a.txt"), crlf({key + " new pass"}));
}

QTEST_MAIN(TestMainWindow)
#include "test_startstate.moc"
