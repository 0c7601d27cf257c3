// The 27 mapped settings through the real window: documents loaded with
// "Загрузить..." set the controls, and the controls the user changed come back
// in the file that "Сохранить" writes.

#include "support/bytes.h"
#include "support/session.h"
#include "support/userinput.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

using namespace guitest;

// Qt Test fixture: each slot ending in _data fills a table of rows, and the slot of the same name
// without the suffix runs once for each row.
class TestSettingsForm : public QObject {
    Q_OBJECT

private slots:
    void reading_data();
    void reading();
    void emptyDocumentClearsListsAndFieldsOnly();
    void invalidIntegerUndoesTheLoad_data();
    void invalidIntegerUndoesTheLoad();
    void writing_data();
    void writing();
};

// ---------------------------------------------------------------------------
// Reading

void TestSettingsForm::reading_data() {
    // Gives controls a known state before the document loads, so rows named "keeps" can show that
    // the document left a control as it was instead of resetting it.
    QTest::addColumn<QStringList>("earlier"); // loaded first, when not empty
    QTest::addColumn<QStringList>("document");
    // reading() splits each entry at its first '='; rows use "-" for a list with nothing chosen.
    QTest::addColumn<QStringList>("expected"); // "Control=state", see describeControl

    const QStringList none;
    // Values are streamed in the order the columns were added: earlier, document, expected.
    auto row = [](const char* name, QStringList earlier, QStringList document,
                  QStringList expected) { QTest::newRow(name) << earlier << document << expected; };

    // Choice by text: exact, case-sensitive, blanks count.
    row("master chosen", none, {"master Chaos"}, {"CBMasterServ=Chaos"});
    // Cyrillic item text matches as well as ASCII.
    row("master cyrillic", none, {"master Ночь"}, {"CBMasterServ=Ночь"});
    // Chaos was not chosen, because the case differs, and the earlier Loki pick is cleared too,
    // which gives "-".
    row("master case differs", {"master Loki"}, {"master chaos"}, {"CBMasterServ=-"});
    // The extra blank stays part of the text, so " Loki" matches no item and the earlier choice is
    // cleared.
    row("master leading blank", {"master Loki"}, {"master  Loki"}, {"CBMasterServ=-"});

    // Index.
    row("server 1", none, {"server 1"}, {"CBServName=Loki"});
    // Index values accept leading blanks, unlike text choices: "  2" reads as 2, the third item,
    // Iris (index 1 is Loki).
    row("server leading blanks", none, {"server  2"}, {"CBServName=Iris"});
    // An index with no item clears the list rather than keeping the earlier pick. The same happens
    // with a negative index, an empty value or a bare key in the rows below.
    row("server 3", {"server 1"}, {"server 3"}, {"CBServName=-"});
    row("server -1", {"server 1"}, {"server -1"}, {"CBServName=-"});
    row("server empty", {"server 1"}, {"server "}, {"CBServName=-"});
    row("server key only", {"server 1"}, {"server"}, {"CBServName=-"});
    // Index 0 selects the first item, whose text is "1".
    row("char 0", none, {"char 0"}, {"CBCharNr=1"});
    // 11 selects euVO; the "lists by index" writing row checks the reverse mapping.
    row("serverType last", none, {"serverType 11"}, {"CBServType=euVO"});

    // Number by name and number to fixed buttons.
    row("attack 1", {"attackAuto 2"}, {"attackAuto 1"}, {"RB1_=RB1_1"});
    // A number with no button, such as 3 here or -1 next, leaves the earlier button checked
    // instead of clearing the group.
    row("attack 3 keeps", {"attackAuto 2"}, {"attackAuto 3"}, {"RB1_=RB1_2"});
    row("attack -1 keeps", {"attackAuto 2"}, {"attackAuto -1"}, {"RB1_=RB1_2"});
    // itemsTakeAuto drives the RB2_ buttons the same way.
    row("loot 0", {"itemsTakeAuto 2"}, {"itemsTakeAuto 0"}, {"RB2_=RB2_0"});
    // attackAuto_party 1 checks RadioButton1 and 2 checks RadioButton2.
    row("party attack 2", {"attackAuto_party 0"}, {"attackAuto_party 2"},
        {"RadioButton=RadioButton2"});
    row("party attack 5 keeps", {"attackAuto_party 1"}, {"attackAuto_party 5"},
        {"RadioButton=RadioButton1"});

    // Switches.
    row("switch 0", {"attackAuto_onlyWhenSafe 1"}, {"attackAuto_onlyWhenSafe 0"},
        {"CheckBox1=off"});
    // A switch takes only 0 and 1; 5 leaves the earlier "on" in place.
    row("switch 5 keeps", {"attackAuto_onlyWhenSafe 1"}, {"attackAuto_onlyWhenSafe 5"},
        {"CheckBox1=on"});
    // The integer parse accepts a plus sign and extra blanks before the number, so "+1" switches
    // on.
    row("switch sign and blanks", none, {"attackCanSnipe  +1"}, {"CheckBox9=on"});
    // A 0x prefix is accepted, so 0x1 counts as 1.
    row("switch hexadecimal", none, {"runFromTarget 0x1"}, {"CheckBox2=on"});
    // partyAuto is on only at 2. Both 0 and 1 switch CheckBox4 off, and 3 keeps the earlier state.
    row("party 0", {"partyAuto 2"}, {"partyAuto 0"}, {"CheckBox4=off"});
    row("party 1", {"partyAuto 2"}, {"partyAuto 1"}, {"CheckBox4=off"});
    row("party 2", none, {"partyAuto 2"}, {"CheckBox4=on"});
    row("party 3 keeps", {"partyAuto 2"}, {"partyAuto 3"}, {"CheckBox4=on"});
    // storageAuto_npc_type is on at 2 and off at 1; 0 is neither, so the earlier "on" stays.
    row("storage type 0 keeps", {"storageAuto_npc_type 2"}, {"storageAuto_npc_type 0"},
        {"CBComodoCapra=on"});
    row("storage type 1", {"storageAuto_npc_type 2"}, {"storageAuto_npc_type 1"},
        {"CBComodoCapra=off"});
    row("storage type 2", none, {"storageAuto_npc_type 2"}, {"CBComodoCapra=on"});

    // Missing keys and empty values leave integer-coded controls alone.
    row("missing keys keep",
        {"follow 1", "attackAuto 2", "partyAuto 2", "attackAuto_party 1", "storageAuto_npc_type 2"},
        {"lockMap x"},
        {"CheckBox5=on", "RB1_=RB1_2", "CheckBox4=on", "RadioButton=RadioButton1",
         "CBComodoCapra=on"});
    // A bare key or an empty value is treated like a missing key for integer-coded controls. Text
    // fields differ: a bare "lockMap" empties EMap.
    row("empty values keep", {"follow 1", "attackAuto 2", "partyAuto 2"},
        {"follow ", "attackAuto", "partyAuto "}, {"CheckBox5=on", "RB1_=RB1_2", "CheckBox4=on"});

    // Text, kept exactly.
    row("lockMap key only", {"lockMap geffen"}, {"lockMap"}, {"EMap="});
    // Only the one blank after the key is dropped. Further leading and trailing blanks stay, so
    // "followTarget  Mira Kel " gives " Mira Kel ".
    row("text keeps blanks", none, {"followTarget  Mira Kel "}, {"Edit1= Mira Kel "});
    // Characters outside the Basic Multilingual Plane, such as the emoji, survive as well.
    row("text unicode", none, {"username 李雷😀", "password пароль"},
        {"Edit3=李雷😀", "Edit4=пароль"});
    // NPC fields take the whole rest of the line, the numbers and blanks included.
    row("all text fields", none,
        {"username u", "password p", "lockMap m", "followTarget f", "adminPassword a",
         "sellAuto_npc s 1 2", "storageAuto_npc k 3 4"},
        {"Edit3=u", "Edit4=p", "EMap=m", "Edit1=f", "EAdmin=a", "ESellNPC=s 1 2",
         "EStoreCapra=k 3 4"});

    // A key only matches a line where a blank, a tab or the end follows it,
    // so a longer key standing first is not taken for it.
    row("longer key first", {"storageAuto 1"},
        {"storageAuto_npc_type 2", "storageAuto_npc x", "storageAuto 0"},
        {"CBStoreCapra=off", "CBComodoCapra=on", "EStoreCapra=x"});
    // follow is found even though the longer followTarget line comes first.
    row("follow after followTarget", none, {"followTarget Mira", "follow 1"},
        {"CheckBox5=on", "Edit1=Mira"});
    // Three keys share the attackAuto prefix; each control takes the value from its own line.
    row("attack after its longer keys", none,
        {"attackAuto_onlyWhenSafe 1", "attackAuto_party 2", "attackAuto 0"},
        {"RB1_=RB1_0", "CheckBox1=on", "RadioButton=RadioButton2"});
    // lockMapX is another key, because X and not a blank follows "lockMap".
    row("lockMap after lockMapX", none, {"lockMapX foo", "lockMap prontera"}, {"EMap=prontera"});
    // Only the first line with a key is read; later duplicates change nothing.
    row("first matching line wins", none, {"lockMap first", "lockMap second"}, {"EMap=first"});
}

// Both loads run in one session, so controls carry their state from the earlier document into the
// next, as in a user's window.
void TestSettingsForm::reading() {
    QFETCH(QStringList, earlier);
    QFETCH(QStringList, document);
    QFETCH(QStringList, expected);

    BotFolder bot;
    Session s(bot);
    if (!earlier.isEmpty()) {
        QVERIFY(bot.write("control/earlier.txt", crlf(earlier)));
        s.load(bot.path("control/earlier.txt"));
    }
    QVERIFY(bot.write("control/doc.txt", crlf(document)));
    s.load(bot.path("control/doc.txt"));
    // The session counts the message boxes it answered; zero means the load raised no error.
    QCOMPARE(s.answers.boxes.size(), 0);
    // The title names only the file loaded last.
    QCOMPARE(s.window->windowTitle(), QStringLiteral("lumset: doc.txt"));

    for (const QString& expectation : expected) {
        // Splitting at the first '=' lets an expected value hold '=' itself.
        const qsizetype eq = expectation.indexOf(QLatin1Char('='));
        const QString control = expectation.left(eq);
        // The rebuilt "Control=state" string is compared, not just the state, so a failing compare
        // shows which control it was.
        QCOMPARE(control + QLatin1Char('=') + describeControl(s.window, control), expectation);
    }
}

// After a full document, an empty one clears the four lists and the text fields. Buttons and
// switches keep what full.txt gave them.
void TestSettingsForm::emptyDocumentClearsListsAndFieldsOnly() {
    BotFolder bot;
    Session s(bot);
    QVERIFY(bot.write("control/full.txt", crlf({"master Chaos", "server 1", "username bob", "password pw",
                                        "char 2", "serverType 3", "attackAuto 1",
                                        "attackCanSnipe 1", "lockMap geffen", "partyAuto 2"})));
    s.load(bot.path("control/full.txt"));
    // An empty QByteArray writes a file of zero bytes.
    QVERIFY(bot.write("control/empty.txt", QByteArray()));
    s.load(bot.path("control/empty.txt"));

    QCOMPARE(s.answers.boxes.size(), 0);
    QCOMPARE(s.window->windowTitle(), QStringLiteral("lumset: empty.txt"));
    // No line of full.txt stays held by the window after the empty load.
    QVERIFY(s.window->configLines().isEmpty());
    for (const char* cleared : {"CBMasterServ", "CBServName", "CBCharNr", "CBServType"})
        QCOMPARE(describeControl(s.window, cleared), QStringLiteral("-"));
    for (const char* emptied : {"Edit3", "Edit4", "EMap"})
        QCOMPARE(describeControl(s.window, emptied), QString());
    // These come from attackAuto 1, attackCanSnipe 1 and partyAuto 2 in full.txt.
    QCOMPARE(describeControl(s.window, "RB1_"), QStringLiteral("RB1_1"));
    QCOMPARE(describeControl(s.window, "CheckBox9"), QStringLiteral("on"));
    QCOMPARE(describeControl(s.window, "CheckBox4"), QStringLiteral("on"));
}

// Each message quotes the value text exactly as it stood, blanks included.
void TestSettingsForm::invalidIntegerUndoesTheLoad_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("message");

    // A trailing blank stays in the value, so "1 " fails the parse even though leading blanks
    // pass.
    QTest::newRow("trailing blank") << "attackAuto_onlyWhenSafe 1 "
                                    << "'1 ' is not a valid integer value.";
    QTest::newRow("word") << "attackAuto two"
                          << "'two' is not a valid integer value.";
    QTest::newRow("index") << "server x"
                           << "'x' is not a valid integer value.";
    QTest::newRow("decimal point") << "storageAuto_npc_type 1.5"
                                   << "'1.5' is not a valid integer value.";
    // 2147483648 is one past the largest 32-bit signed int, 2147483647, so the parse overflows.
    QTest::newRow("out of range") << "char 2147483648"
                                  << "'2147483648' is not a valid integer value.";
    // A sign with no digits is refused.
    QTest::newRow("sign only") << "partyAuto -"
                               << "'-' is not a valid integer value.";
}

// A bad integer anywhere undoes the whole load: no line before or after it may reach the window.
void TestSettingsForm::invalidIntegerUndoesTheLoad() {
    QFETCH(QString, line);
    QFETCH(QString, message);

    BotFolder bot;
    Session s(bot);
    QVERIFY(bot.write("control/good.txt",
              crlf({"server 0", "username bob", "attackAuto 1", "attackAuto_onlyWhenSafe 0",
                    "lockMap geffen", "itemsTakeAuto 2", "partyAuto 1", "follow 1"})));
    s.load(bot.path("control/good.txt"));
    // Hand edits that are in no file become part of the snapshot, so the test also checks that a
    // failed load does not revert them.
    QVERIFY(applyEdits(s.window, {"EMap=typed", "CheckBox9=on", "RB2_0=on"}));
    const QStringList before = windowState(s.window);

    // Settings before and after the bad line would change the window if any
    // piece of the load were kept.
    QVERIFY(bot.write("control/bad.txt", crlf({"username eve", "lockMap payon", line, "attackAuto 2",
                                       "server 2", "follow 0", "itemsTakeAuto 0"})));
    s.load(bot.path("control/bad.txt"));

    // Exactly one box, titled "LUMSET" with the Critical icon, carries the message.
    QCOMPARE(s.answers.boxes.size(), 1);
    QCOMPARE(s.answers.boxes[0].title, QStringLiteral("LUMSET"));
    QCOMPARE(s.answers.boxes[0].icon, QMessageBox::Critical);
    QCOMPARE(s.answers.boxes[0].text, message);
    // The whole window must equal the snapshot: good.txt's values and the hand edits both stand.
    QCOMPARE(windowState(s.window), before);
}

// ---------------------------------------------------------------------------
// Writing

void TestSettingsForm::writing_data() {
    QTest::addColumn<QStringList>("document");
    QTest::addColumn<QStringList>("edits"); // see applyEdits
    QTest::addColumn<QStringList>("saved");

    auto row = [](const char* name, QStringList document, QStringList edits, QStringList saved) {
        QTest::newRow(name) << document << edits << saved;
    };

    // A list with nothing chosen saves the key, one blank and no value.
    row("no server selected", {"server 1"}, {"CBServName=-"}, {"server "});
    // Lists save their item index: Iris gives 2, the item "1" gives 0, and euVO gives 11.
    row("lists by index", {"server 0", "char 8", "serverType 0"},
        {"CBServName=Iris", "CBCharNr=1", "CBServType=euVO"},
        {"server 2", "char 0", "serverType 11"});
    // char 9 and serverType 12 select no item on load, so their saved lines lose the value.
    row("index outside items", {"char 9", "serverType 12"}, {}, {"char ", "serverType "});
    row("master kept", {"master Chaos"}, {}, {"master Chaos"});
    // An unknown master text selects nothing and is saved empty.
    row("master unknown", {"master Unknown"}, {}, {"master "});
    row("master chosen", {"master Unknown"}, {"CBMasterServ=Ночь"}, {"master Ночь"});

    // partyAuto saves 2 when on and 1 when off; itemsTakeAuto_party saves 1 and 0.
    row("party on, loot off", {"partyAuto 1", "itemsTakeAuto_party 1"},
        {"CheckBox4=on", "CheckBox3=off"}, {"partyAuto 2", "itemsTakeAuto_party 0"});
    row("party off, loot on", {"partyAuto 2", "itemsTakeAuto_party 0"},
        {"CheckBox4=off", "CheckBox3=on"}, {"partyAuto 1", "itemsTakeAuto_party 1"});
    // Loading 0 leaves CheckBox4 off (as in the "party 0" reading row), and off saves as 1.
    row("party 0 normalised", {"partyAuto 0"}, {}, {"partyAuto 1"});
    // With no earlier state, 5 leaves the switch unchecked, and it saves as 0.
    row("switch 5 normalised", {"attackCanSnipe 5"}, {}, {"attackCanSnipe 0"});
    // With no earlier state, 0 leaves the storage switch off, which saves as 1.
    row("storage type 0 normalised", {"storageAuto_npc_type 0"}, {}, {"storageAuto_npc_type 1"});

    row("party attack 1", {"attackAuto_party 0"}, {"RadioButton1=on"}, {"attackAuto_party 1"});
    // No button stands for 7, so none is checked and the line keeps its 7.
    row("attack 7 kept", {"attackAuto 7"}, {}, {"attackAuto 7"});
    // Only a group with a checked button rewrites its line: itemsTakeAuto changes, and attackAuto
    // keeps 7.
    row("radio written once checked", {"attackAuto 7", "itemsTakeAuto 9"}, {"RB2_1=on"},
        {"attackAuto 7", "itemsTakeAuto 1"});
    row("attack chosen", {"attackAuto 0"}, {"RB1_2=on"}, {"attackAuto 2"});

    // Saving only rewrites lines that exist; a setting with no line is not appended.
    row("no lockMap line", {"username a"}, {"EMap=prontera"}, {"username a"});
    // A bare key gets a blank and the typed value.
    row("lockMap key only", {"lockMap"}, {"EMap=prontera"}, {"lockMap prontera"});
    row("lockMap emptied", {"lockMap geffen"}, {"EMap="}, {"lockMap "});
    // With a tab after the key, the old text is kept and a blank plus the new value is added.
    // Compare "old tail dropped", where a blank follows the key.
    row("tab after key", {"lockMap\tgeffen"}, {"EMap=prontera"}, {"lockMap\tgeffen prontera"});
    // After a key followed by a blank, the whole rest of the line is replaced, extra numbers
    // included.
    row("old tail dropped", {"lockMap geffen 100 200"}, {"EMap=payon"}, {"lockMap payon"});
    // Untouched text is saved back with its blanks exactly.
    row("text unchanged", {"followTarget  Mira Kel "}, {}, {"followTarget  Mira Kel "});
    row("cyrillic typed", {"followTarget x"}, {"Edit1=Мира"}, {"followTarget Мира"});

    row("usual order",
        {"sellAuto 0", "sellAuto_npc a 1 2", "storageAuto 0", "storageAuto_npc b 3 4",
         "storageAuto_npc_type 1"},
        {"CBSellLoot=on", "ESellNPC=prontera 5 6", "CBStoreCapra=on", "EStoreCapra=payon 7 8",
         "CBComodoCapra=on"},
        {"sellAuto 1", "sellAuto_npc prontera 5 6", "storageAuto 1", "storageAuto_npc payon 7 8",
         "storageAuto_npc_type 2"});
    // Lines with longer keys sharing a prefix stay as loaded, while the shorter keys after them
    // take the edits.
    row("longer keys first",
        {"storageAuto_npc_type 1", "storageAuto_npc x", "storageAuto 0", "followTarget Mira",
         "follow 0"},
        {"CBStoreCapra=on", "CheckBox5=on"},
        {"storageAuto_npc_type 1", "storageAuto_npc x", "storageAuto 1", "followTarget Mira",
         "follow 1"});
    // Comments, blank lines and unknown keys pass through as they were.
    row("other lines untouched", {"# comment", "", "attackCanSnipe 0", "unknownKey 5"},
        {"CheckBox9=on"}, {"# comment", "", "attackCanSnipe 1", "unknownKey 5"});
}

// Loads a document, edits controls as a user would, saves, and compares the bytes written to the
// same file.
void TestSettingsForm::writing() {
    QFETCH(QStringList, document);
    QFETCH(QStringList, edits);
    QFETCH(QStringList, saved);

    BotFolder bot;
    Session s(bot);
    QVERIFY(bot.write("control/doc.txt", crlf(document)));
    s.load(bot.path("control/doc.txt"));
    QVERIFY(applyEdits(s.window, edits));
    // Triggering the action directly runs the save without opening the menu.
    s.get<QAction>("N3")->trigger();

    QCOMPARE(s.answers.boxes.size(), 0);
    // Compared as decoded text so a failure prints readable lines; crlf(saved) expects CRLF line
    // endings.
    QCOMPARE(QString::fromUtf8(bot.read("control/doc.txt")), QString::fromUtf8(crlf(saved)));
}

QTEST_MAIN(TestSettingsForm)
#include "test_settingsform.moc"
