// The 27 mapped settings through the real window: documents loaded with
// "Загрузить..." set the controls, and the controls the user changed come back
// in the file that "Сохранить" writes.

#include "support/core/bytes.h"
#include "support/gui/session.h"
#include "support/gui/userinput.h"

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

// Each test starts a Session over a fresh BotFolder. It reads the controls back with
// describeControl, or applies edits with applyEdits and compares the bytes a save writes.
class TestSettingsForm : public QObject {
    Q_OBJECT

private slots:
    void reading_data();
    void reading();
    void emptyDocumentClearsListsAndFieldsOnly();
    void keptValuesShowInToolTips();
    void longKeptValuesShownShort();
    void picksCountAsChanges();
    void writing_data();
    void writing();
};

// ---------------------------------------------------------------------------
// Reading

void TestSettingsForm::reading_data() {
    QTest::addColumn<QStringList>("earlier"); // loaded first, when not empty
    QTest::addColumn<QStringList>("document");
    QTest::addColumn<QStringList>("expected"); // "Control=state", see describeControl

    const QStringList none;
    // Adds one data row; an empty "earlier" list skips the first load.
    auto row = [](const char* name, QStringList earlier, QStringList document,
                  QStringList expected) { QTest::newRow(name) << earlier << document << expected; };

    // Choice by text: exact, case-sensitive, blanks count.
    row("master chosen", none, {"master Chaos"}, {"CBMasterServ=Chaos"});
    // Matching by text works outside ASCII as well.
    row("master cyrillic", none, {"master Ночь"}, {"CBMasterServ=Ночь"});
    // A value no item writes back is kept and shown as the placeholder.
    row("master case differs", {"master Loki"}, {"master chaos"}, {"CBMasterServ=-[chaos]"});
    row("master leading blank", {"master Loki"}, {"master  Loki"}, {"CBMasterServ=-[ Loki]"});
    row("master not in the table", none, {"master Russia - rRO"}, {"CBMasterServ=-[Russia - rRO]"});

    // Index.
    row("server 1", none, {"server 1"}, {"CBServName=Loki"});
    // Only a plain decimal index inside the list selects an item. A leading blank, a leading zero,
    // a sign, a negative number or an index past the last item is kept as text. "server 1" shows
    // Loki and "server 2" shows Iris.
    row("server leading blanks kept", none, {"server  2"}, {"CBServName=-[ 2]"});
    row("server 3 kept", {"server 1"}, {"server 3"}, {"CBServName=-[3]"});
    row("server -1 kept", {"server 1"}, {"server -1"}, {"CBServName=-[-1]"});
    row("server 01 kept", {"server 1"}, {"server 01"}, {"CBServName=-[01]"});
    row("char +1 kept", none, {"char +1"}, {"CBCharNr=-[+1]"});
    row("serverType name kept", {"serverType 3"}, {"serverType cRO"}, {"CBServType=-[cRO]"});
    row("serverType 12 kept", none, {"serverType 12"}, {"CBServType=-[12]"});
    // An empty value or a bare key leaves nothing to keep, so only "-" is shown.
    row("server empty", {"server 1"}, {"server "}, {"CBServName=-"});
    row("server key only", {"server 1"}, {"server"}, {"CBServName=-"});
    // Index 0 selects the item whose text is "1", so the shown text and the written index differ
    // by one.
    row("char 0", none, {"char 0"}, {"CBCharNr=1"});
    // Index 11 is the last item, euVO, which makes 12 the first index that is out of range.
    row("serverType last", none, {"serverType 11"}, {"CBServType=euVO"});

    // Number by name and number to fixed buttons.
    row("attack 1", {"attackAuto 2"}, {"attackAuto 1"}, {"RB1_=RB1_1"});
    // Any other value leaves every button of the group unchecked and is kept.
    row("attack 3 kept, no button on", {"attackAuto 2"}, {"attackAuto 3"}, {"RB1_=-"});
    row("attack -1 kept", {"attackAuto 2"}, {"attackAuto -1"}, {"RB1_=-"});
    row("attack word kept", {"attackAuto 2"}, {"attackAuto two"}, {"RB1_=-"});
    row("loot 0", {"itemsTakeAuto 2"}, {"itemsTakeAuto 0"}, {"RB2_=RB2_0"});
    // The party attack group follows the same rule: RadioButton2 stands for 2 and RadioButton1 for
    // 1.
    row("party attack 2", {"attackAuto_party 0"}, {"attackAuto_party 2"},
        {"RadioButton=RadioButton2"});
    row("party attack 5 kept", {"attackAuto_party 1"}, {"attackAuto_party 5"}, {"RadioButton=-"});

    // Switches.
    row("switch 0", {"attackAuto_onlyWhenSafe 1"}, {"attackAuto_onlyWhenSafe 0"},
        {"CheckBox1=off"});
    row("switch 5 kept", {"attackAuto_onlyWhenSafe 1"}, {"attackAuto_onlyWhenSafe 5"},
        {"CheckBox1=partly"});
    // The first blank separates key and value, so the value is " +1", which is not a plain 0 or 1.
    row("switch sign and blanks kept", none, {"attackCanSnipe  +1"}, {"CheckBox9=partly"});
    row("switch hexadecimal kept", none, {"runFromTarget 0x1"}, {"CheckBox2=partly"});
    row("switch trailing blank kept", none, {"runFromTarget 1 "}, {"CheckBox2=partly"});
    // A tab separates key and value just as a blank does, so the value is exactly "1".
    row("switch after a tab", none, {"runFromTarget\t1"}, {"CheckBox2=on"});
    // partyAuto uses 1 for off and 2 for on, so here 0 and 3 are the kept values.
    // storageAuto_npc_type follows the same rule below.
    row("party 0 kept", {"partyAuto 2"}, {"partyAuto 0"}, {"CheckBox4=partly"});
    row("party 1", {"partyAuto 2"}, {"partyAuto 1"}, {"CheckBox4=off"});
    row("party 2", none, {"partyAuto 2"}, {"CheckBox4=on"});
    row("party 3 kept", {"partyAuto 2"}, {"partyAuto 3"}, {"CheckBox4=partly"});
    row("storage type 0 kept", {"storageAuto_npc_type 2"}, {"storageAuto_npc_type 0"},
        {"CBComodoCapra=partly"});
    row("storage type 3 kept", none, {"storageAuto_npc_type 3"}, {"CBComodoCapra=partly"});
    row("storage type 1", {"storageAuto_npc_type 2"}, {"storageAuto_npc_type 1"},
        {"CBComodoCapra=off"});
    row("storage type 2", none, {"storageAuto_npc_type 2"}, {"CBComodoCapra=on"});

    // Missing keys leave check boxes and radio groups alone; empty values
    // are values no state of theirs writes, so they are kept.
    row("missing keys keep",
        {"follow 1", "attackAuto 2", "partyAuto 2", "attackAuto_party 1", "storageAuto_npc_type 2"},
        {"lockMap x"},
        {"CheckBox5=on", "RB1_=RB1_2", "CheckBox4=on", "RadioButton=RadioButton1",
         "CBComodoCapra=on"});
    // A blank with nothing after it is still a value: "follow " and "partyAuto " show as partly
    // checked, and "attackAuto" checks no button.
    row("empty values kept", {"follow 1", "attackAuto 2", "partyAuto 2"},
        {"follow ", "attackAuto", "partyAuto "},
        {"CheckBox5=partly", "RB1_=-", "CheckBox4=partly"});
    // Values kept from the earlier document are dropped when the next document lacks the key: the
    // box goes off, and the group and the list show nothing.
    row("a kept value goes with the next document that lacks the key",
        {"follow 7", "attackAuto 9", "server 5"}, {"lockMap x"},
        {"CheckBox5=off", "RB1_=-", "CBServName=-"});
    // "server 2" selects Iris, and the other values replace the kept 7 and 9 as well.
    row("a kept value goes with the next document's value",
        {"follow 7", "attackAuto 9", "server 5"}, {"follow 1", "attackAuto 0", "server 2"},
        {"CheckBox5=on", "RB1_=RB1_0", "CBServName=Iris"});

    // Text, kept exactly.
    row("lockMap key only", {"lockMap geffen"}, {"lockMap"}, {"EMap="});
    // Only the first blank separates, so the value keeps its second leading blank and its trailing
    // blank.
    row("text keeps blanks", none, {"followTarget  Mira Kel "}, {"Edit1= Mira Kel "});
    row("text unicode", none, {"username 李雷😀", "password пароль"},
        {"Edit3=李雷😀", "Edit4=пароль"});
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
    row("follow after followTarget", none, {"followTarget Mira", "follow 1"},
        {"CheckBox5=on", "Edit1=Mira"});
    row("attack after its longer keys", none,
        {"attackAuto_onlyWhenSafe 1", "attackAuto_party 2", "attackAuto 0"},
        {"RB1_=RB1_0", "CheckBox1=on", "RadioButton=RadioButton2"});
    row("lockMap after lockMapX", none, {"lockMapX foo", "lockMap prontera"}, {"EMap=prontera"});
    // Only the first line with the key is read; later ones are ignored.
    row("first matching line wins", none, {"lockMap first", "lockMap second"}, {"EMap=first"});
}

void TestSettingsForm::reading() {
    QFETCH(QStringList, earlier);
    QFETCH(QStringList, document);
    QFETCH(QStringList, expected);

    BotFolder bot;
    Session s(bot);
    if (!earlier.isEmpty()) {
        QVERIFY(bot.write("control/earlier.txt", crlf(earlier)));
        // Loading "earlier" first lets a row see what a new document replaces and what it leaves
        // alone.
        s.load(bot.path("control/earlier.txt"));
    }
    QVERIFY(bot.write("control/doc.txt", crlf(document)));
    s.load(bot.path("control/doc.txt"));
    QCOMPARE(s.answers.boxes.size(), 0);
    // The title names the last file loaded.
    QCOMPARE(s.window->windowTitle(), QStringLiteral("lumset: doc.txt"));

    for (const QString& expectation : expected) {
        // The split is made at the first '=' only, so in "RB1_=RB1_1" the control is "RB1_" and
        // the rest is the expected state.
        const qsizetype eq = expectation.indexOf(QLatin1Char('='));
        const QString control = expectation.left(eq);
        QCOMPARE(control + QLatin1Char('=') + describeControl(s.window, control), expectation);
    }
}

void TestSettingsForm::emptyDocumentClearsListsAndFieldsOnly() {
    BotFolder bot;
    Session s(bot);
    QVERIFY(bot.write(
        "control/full.txt",
        crlf({"master Chaos", "server 1", "username bob", "password pw", "char 2", "serverType 3",
              "attackAuto 1", "attackCanSnipe 1", "lockMap geffen", "partyAuto 2"})));
    // full.txt sets lists, fields and switches, so the empty load can show which of them it
    // clears.
    s.load(bot.path("control/full.txt"));
    QVERIFY(bot.write("control/empty.txt", QByteArray()));
    s.load(bot.path("control/empty.txt"));

    QCOMPARE(s.answers.boxes.size(), 0);
    QCOMPARE(s.window->windowTitle(), QStringLiteral("lumset: empty.txt"));
    // An empty document has no lines at all.
    QVERIFY(s.window->configLines().isEmpty());
    for (const char* cleared : {"CBMasterServ", "CBServName", "CBCharNr", "CBServType"})
        QCOMPARE(describeControl(s.window, cleared), QStringLiteral("-"));
    for (const char* emptied : {"Edit3", "Edit4", "EMap"})
        QCOMPARE(describeControl(s.window, emptied), QString());
    // The radio group and the check boxes keep the states full.txt gave them: attackAuto 1,
    // attackCanSnipe 1 and partyAuto 2.
    QCOMPARE(describeControl(s.window, "RB1_"), QStringLiteral("RB1_1"));
    QCOMPARE(describeControl(s.window, "CheckBox9"), QStringLiteral("on"));
    QCOMPARE(describeControl(s.window, "CheckBox4"), QStringLiteral("on"));
}

// A kept value shows in the control's tool tip, next to its own tip; the
// user's clicks give a partly checked box only the two states a save writes;
// the next document's value takes the note away again.
void TestSettingsForm::keptValuesShowInToolTips() {
    BotFolder bot;
    Session s(bot);
    QVERIFY(bot.write("control/odd.txt",
                      crlf({"master Russia - rRO", "serverType cRO", "attackAuto 7",
                            "attackAuto_onlyWhenSafe 5", "partyAuto 0", "username <b>x</b>"})));
    s.load(bot.path("control/odd.txt"));
    QCOMPARE(s.answers.boxes.size(), 0);

    // A control's tool tip is read afresh at each check, because the tip changes as values are
    // kept or replaced.
    auto tipOf = [&](const char* name) { return s.get(name)->toolTip(); };
    // Every control's tip names its key; a kept value adds a note.
    auto noted = [&](const char* name) {
        // The note added for a kept value; its absence means the control shows the value itself.
        return tipOf(name).contains(QStringLiteral("сохранится без изменений"));
    };
    QVERIFY2(tipOf("CBMasterServ").contains("Russia - rRO"), qPrintable(tipOf("CBMasterServ")));
    QVERIFY(tipOf("CBServType").contains("cRO"));
    QVERIFY(tipOf("CBServType").contains(QStringLiteral("serverType — ")));
    // The kept attackAuto 7 is quoted in «» in the tip of each of the group's three buttons.
    for (const char* button : {"RB1_0", "RB1_1", "RB1_2"})
        QVERIFY2(tipOf(button).contains(QStringLiteral("«7»")), button);
    // The box keeps its own tip and adds the note after it.
    QVERIFY(tipOf("CheckBox1").contains(QStringLiteral("Кроме членов партии")));
    QVERIFY(tipOf("CheckBox1").contains(QStringLiteral("«5»")));
    QVERIFY(tipOf("CheckBox4").contains(QStringLiteral("«0»")));
    // Values that the controls show get no note.
    QVERIFY(!noted("Edit3"));
    QVERIFY(!noted("CheckBox9"));

    auto* party = s.get<QCheckBox>("CheckBox4");
    QStringList states;
    // Four clicks from partly checked give on, off, on, off: clicks never return to partly
    // checked.
    for (int i = 0; i < 4; ++i) {
        clickCheckBox(party);
        states << describeControl(s.window, "CheckBox4");
    }
    QCOMPARE(states, (QStringList{"on", "off", "on", "off"}));
    // What the user gave it replaces the kept value, and its note.
    QVERIFY(!noted("CheckBox4"));
    // Choosing a button and an item removes their notes. The master list, left untouched, keeps
    // its own note.
    QVERIFY(applyEdits(s.window, {"RB1_1=on", "CBServType=oVO"}));
    QVERIFY(!noted("RB1_0"));
    QVERIFY(!noted("CBServType"));
    QVERIFY(tipOf("CBMasterServ").contains("Russia - rRO"));

    QVERIFY(bot.write("control/usual.txt", crlf({"master Chaos", "serverType 3", "attackAuto 1",
                                                 "attackAuto_onlyWhenSafe 0", "partyAuto 2"})));
    s.load(bot.path("control/usual.txt"));
    QVERIFY(!noted("CBMasterServ"));
    QVERIFY(!noted("CBServType"));
    QVERIFY(!noted("RB1_2"));
    QVERIFY(!noted("CheckBox1"));
    // Once its note is gone, the tip is the box's own text again, still followed by a newline.
    QVERIFY(tipOf("CheckBox1").startsWith(QStringLiteral("Кроме членов партии\n")));
    QVERIFY(!noted("CheckBox4"));
    QCOMPARE(s.get<QComboBox>("CBServType")->currentIndex(), 3);
}

// A kept value of any length is shown cut short, and written back whole.
void TestSettingsForm::longKeptValuesShownShort() {
    BotFolder bot;
    Session s(bot);
    // A value of 1 MiB + 1 characters, neither a number nor an item.
    const QString value = QString(1024 * 1024, QLatin1Char('7')) + QLatin1Char('x');
    const QStringList lines{"serverType " + value, "attackAuto " + value, "follow " + value};
    QVERIFY(bot.write("control/long.txt", crlf(lines)));
    s.load(bot.path("control/long.txt"));
    QCOMPARE(s.answers.boxes.size(), 0);

    const QString shown = describeControl(s.window, "CBServType");
    QVERIFY2(shown.size() < 300, qPrintable(shown.left(300)));
    QVERIFY(shown.contains(QChar(0x2026)));
    for (const char* name : {"CBServType", "RB1_0", "CheckBox5"}) {
        const QString tip = s.get(name)->toolTip();
        QVERIFY2(tip.size() < 500 && tip.contains(QChar(0x2026)), name);
    }
    // The value is neither 0 nor 1, so the box is partly checked.
    QCOMPARE(describeControl(s.window, "CheckBox5"), QStringLiteral("partly"));

    s.get<QAction>("N3")->trigger();
    QCOMPARE(s.answers.boxes.size(), 0);
    // An untouched control writes its kept value back whole, with nothing cut.
    QCOMPARE(bot.read("control/long.txt"), crlf(lines));
}

// A pick from the world map or the trade search changes a control as typing
// does: the save compares what the control shows, not how it came there.
void TestSettingsForm::picksCountAsChanges() {
    BotFolder bot;
    {
        Session s(bot);
        QVERIFY(bot.write("control/doc.txt", crlf({"lockMap geffen", "sellAuto_npc prontera 1 2",
                                                   "storageAuto_npc payon 3 4"})));
        s.load(bot.path("control/doc.txt"));
        s.window->setLockMap(QStringLiteral("izlude"));
        // The sell pick repeats the loaded value, so its line must stay unchanged while the other
        // two picks are written.
        s.window->setSellNpc(QStringLiteral("prontera 1 2"));
        s.window->setStorageNpc(QStringLiteral("alberta 5 6"));
        s.get<QAction>("N3")->trigger();
        QCOMPARE(s.answers.boxes.size(), 0);
        QCOMPARE(bot.read("control/doc.txt"), crlf({"lockMap izlude", "sellAuto_npc prontera 1 2",
                                                    "storageAuto_npc alberta 5 6"}));
    }
    // Before any load, a pick is the only value the window writes.
    Session fresh(bot);
    // Before any load, the window has no values of its own. The save must change only the picked
    // lockMap and keep username and storageAuto_npc as they are on disk.
    QVERIFY(bot.write("control/config.txt",
                      crlf({"lockMap geffen", "username bob", "storageAuto_npc x"})));
    fresh.window->setLockMap(QStringLiteral("payon"));
    fresh.get<QAction>("N1231")->trigger();
    QCOMPARE(fresh.answers.boxes.size(), 0);
    QCOMPARE(bot.read("control/config.txt"),
             crlf({"lockMap payon", "username bob", "storageAuto_npc x"}));
}

// ---------------------------------------------------------------------------
// Writing

void TestSettingsForm::writing_data() {
    QTest::addColumn<QStringList>("document");
    QTest::addColumn<QStringList>("edits"); // see applyEdits
    QTest::addColumn<QStringList>("saved");

    // Each row loads the document, applies the edits and expects the saved lines.
    auto row = [](const char* name, QStringList document, QStringList edits, QStringList saved) {
        QTest::newRow(name) << document << edits << saved;
    };

    // With no item chosen, the key is written followed by a blank and no value.
    row("no server selected", {"server 1"}, {"CBServName=-"}, {"server "});
    // Iris is written as 2, item "1" as 0 and euVO as 11.
    row("lists by index", {"server 0", "char 8", "serverType 0"},
        {"CBServName=Iris", "CBCharNr=1", "CBServType=euVO"},
        {"server 2", "char 0", "serverType 11"});
    // Untouched kept indexes are written exactly as they were read.
    row("index outside items kept", {"char 9", "serverType 12"}, {}, {"char 9", "serverType 12"});
    row("index forms kept", {"server 01", "char +1", "serverType cRO"}, {},
        {"server 01", "char +1", "serverType cRO"});
    // Choosing an item replaces a kept index: oVO is written as 1 and item "3" as 2.
    row("kept index replaced when chosen", {"serverType cRO", "char +1"},
        {"CBServType=oVO", "CBCharNr=3"}, {"serverType 1", "char 2"});
    row("master as chosen", {"master Chaos"}, {}, {"master Chaos"});
    row("master unknown kept", {"master Russia - rRO"}, {}, {"master Russia - rRO"});
    row("master chosen", {"master Unknown"}, {"CBMasterServ=Ночь"}, {"master Ночь"});

    // partyAuto writes 2 and 1 for on and off, while itemsTakeAuto_party writes 1 and 0.
    row("party on, loot off", {"partyAuto 1", "itemsTakeAuto_party 1"},
        {"CheckBox4=on", "CheckBox3=off"}, {"partyAuto 2", "itemsTakeAuto_party 0"});
    row("party off, loot on", {"partyAuto 2", "itemsTakeAuto_party 0"},
        {"CheckBox4=off", "CheckBox3=on"}, {"partyAuto 1", "itemsTakeAuto_party 1"});
    row("odd switch values kept",
        {"partyAuto 0", "attackCanSnipe 5", "storageAuto_npc_type 3", "follow 1 ", "runFromTarget"},
        {},
        {"partyAuto 0", "attackCanSnipe 5", "storageAuto_npc_type 3", "follow 1 ",
         "runFromTarget"});
    row("kept switch replaced when clicked", {"partyAuto 0", "storageAuto_npc_type 3", "follow 7"},
        {"CheckBox4=on", "CBComodoCapra=off", "CheckBox5=off"},
        {"partyAuto 2", "storageAuto_npc_type 1", "follow 0"});
    // Clicking back to the loaded state leaves the line as it was.
    row("switch clicked twice is unchanged", {"attackCanSnipe 1"},
        {"CheckBox9=off", "CheckBox9=on"}, {"attackCanSnipe 1"});

    row("party attack 1", {"attackAuto_party 0"}, {"RadioButton1=on"}, {"attackAuto_party 1"});
    row("attack 7 kept", {"attackAuto 7"}, {}, {"attackAuto 7"});
    // Only the group that was clicked is written; the untouched attackAuto group keeps its 7.
    row("radio written once checked", {"attackAuto 7", "itemsTakeAuto 9"}, {"RB2_1=on"},
        {"attackAuto 7", "itemsTakeAuto 1"});
    row("radio group of an earlier document", {"attackAuto_party 1"}, {"RadioButton2=on"},
        {"attackAuto_party 2"});
    row("attack chosen", {"attackAuto 0"}, {"RB1_2=on"}, {"attackAuto 2"});

    // A save only rewrites lines that already exist and never adds a missing key.
    row("no lockMap line", {"username a"}, {"EMap=prontera"}, {"username a"});
    // A bare key gets a blank and the new value.
    row("lockMap key only", {"lockMap"}, {"EMap=prontera"}, {"lockMap prontera"});
    row("key only lines untouched", {"lockMap", "server", "username"}, {},
        {"lockMap", "server", "username"});
    row("lockMap emptied", {"lockMap geffen"}, {"EMap="}, {"lockMap "});
    // The separator that was read is kept when the value changes.
    row("tab after key", {"lockMap\tgeffen"}, {"EMap=prontera"}, {"lockMap\tprontera"});
    row("tab kept when unchanged", {"lockMap\tgeffen", "follow\t1"}, {},
        {"lockMap\tgeffen", "follow\t1"});
    // A value typed back to the loaded text counts as no change, so its trailing blanks survive.
    row("typed back to the loaded text", {"lockMap geffen  "}, {"EMap=payon", "EMap=geffen  "},
        {"lockMap geffen  "});
    // A changed value replaces everything after the separator, including "100 200".
    row("old tail dropped", {"lockMap geffen 100 200"}, {"EMap=payon"}, {"lockMap payon"});
    row("text unchanged", {"followTarget  Mira Kel "}, {}, {"followTarget  Mira Kel "});
    row("cyrillic typed", {"followTarget x"}, {"Edit1=Мира"}, {"followTarget Мира"});

    row("usual order",
        {"sellAuto 0", "sellAuto_npc a 1 2", "storageAuto 0", "storageAuto_npc b 3 4",
         "storageAuto_npc_type 1"},
        {"CBSellLoot=on", "ESellNPC=prontera 5 6", "CBStoreCapra=on", "EStoreCapra=payon 7 8",
         "CBComodoCapra=on"},
        {"sellAuto 1", "sellAuto_npc prontera 5 6", "storageAuto 1", "storageAuto_npc payon 7 8",
         "storageAuto_npc_type 2"});
    // Only lines whose key matches exactly are changed, whatever order the keys come in.
    row("longer keys first",
        {"storageAuto_npc_type 1", "storageAuto_npc x", "storageAuto 0", "followTarget Mira",
         "follow 0"},
        {"CBStoreCapra=on", "CheckBox5=on"},
        {"storageAuto_npc_type 1", "storageAuto_npc x", "storageAuto 1", "followTarget Mira",
         "follow 1"});
    // Comments, empty lines and unknown keys pass through untouched.
    row("other lines untouched", {"# comment", "", "attackCanSnipe 0", "unknownKey 5"},
        {"CheckBox9=on"}, {"# comment", "", "attackCanSnipe 1", "unknownKey 5"});
}

void TestSettingsForm::writing() {
    QFETCH(QStringList, document);
    QFETCH(QStringList, edits);
    QFETCH(QStringList, saved);

    BotFolder bot;
    Session s(bot);
    QVERIFY(bot.write("control/doc.txt", crlf(document)));
    s.load(bot.path("control/doc.txt"));
    QVERIFY(applyEdits(s.window, edits));
    // N3 saves to the file that was loaded.
    s.get<QAction>("N3")->trigger();

    QCOMPARE(s.answers.boxes.size(), 0);
    // The bytes are compared as text, so a failure prints readable lines.
    QCOMPARE(QString::fromUtf8(bot.read("control/doc.txt")), QString::fromUtf8(crlf(saved)));
}

QTEST_MAIN(TestSettingsForm)
#include "test_settingsform.moc"
