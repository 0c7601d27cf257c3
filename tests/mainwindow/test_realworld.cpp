// Configuration files as players of several bot versions keep them, driven
// through the real main window by its shortcuts: every file loads without a
// message; saving it untouched (into control\config.txt, with "Сохранить"
// and under a new name) keeps every non-empty line, changes none, duplicates
// no block and only moves blocks into their areas; the line break and the
// byte-order mark stay, and a second round gives the same bytes. A second
// table changes one control by clicks and keys and expects exactly that
// control's line to change; a third writes one file, opened as a profile,
// into another configuration.
//
// The blocks and areas are recognised here on their own, independently of
// the editor's code, so that a fault there cannot hide itself.

#include "support/core/botfolder.h"
#include "support/gui/session.h"
#include "support/gui/userinput.h"

#include "mainwindow/memotext.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QKeySequence>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include <algorithm>
#include <optional>

using namespace guitest;

namespace {

// ------------------------------------------------------------ file form

const QByteArray kBom("\xEF\xBB\xBF");

// A configuration file as bytes see it: mark, lines and breaks.
struct FileForm {
    bool bom = false;
    QStringList lines;
    QStringList breaks; // the break after each line ("" for the last one without)
};

FileForm parse(const QByteArray& bytes) {
    FileForm form;
    form.bom = bytes.startsWith(kBom);
    const QString text = QString::fromUtf8(form.bom ? bytes.mid(3) : bytes);
    QString line;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n') {
            line += c;
            continue;
        }
        QString lineBreak(c);
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') {
            lineBreak = QStringLiteral("\r\n");
            ++i;
        }
        form.lines << line;
        form.breaks << lineBreak;
        line.clear();
    }
    if (!line.isEmpty()) {
        form.lines << line;
        form.breaks << QString();
    }
    return form;
}

// The break a save writes: the file's first one, CR LF when it has none.
QString expectedBreak(const FileForm& form) {
    for (const QString& b : form.breaks) {
        if (!b.isEmpty())
            return b;
    }
    return QStringLiteral("\r\n");
}

QString shown(const QString& text) {
    QString out = text;
    out.replace(u'\t', QStringLiteral("\\t")).replace(u'\r', QStringLiteral("\\r"));
    return out.replace(u'\n', QStringLiteral("\\n"));
}

// ------------------------------------------------------------ blocks

enum Kind { Skill, Buy, Get, KindCount };
const char* const kKindNames[] = {"skill", "buy", "get"};

// The kind of block a line opens: its kind's prefix at the start and "{" as
// its last character other than blanks and tabs.
std::optional<Kind> opensBlock(const QString& line) {
    qsizetype end = line.size();
    while (end > 0 && (line.at(end - 1) == u' ' || line.at(end - 1) == u'\t'))
        --end;
    if (end == 0 || line.at(end - 1) != u'{')
        return std::nullopt;
    for (const char* prefix :
         {"attackSkillSlot ", "attackComboSlot ", "useSelf_skill ", "partySkill "}) {
        if (line.startsWith(QLatin1String(prefix)))
            return Skill;
    }
    if (line.startsWith(QLatin1String("buyAuto")))
        return Buy;
    if (line.startsWith(QLatin1String("getAuto")))
        return Get;
    return std::nullopt;
}

struct Block {
    Kind kind;
    qsizetype first; // the "##### " comment in front, or the opening line
    qsizetype close; // the "}" line
};

// One scan in document order; a line inside a block never opens another.
// Every block of the test files is closed.
QList<Block> findBlocks(const QStringList& lines) {
    QList<Block> found;
    qsizetype afterLast = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const std::optional<Kind> kind = opensBlock(lines.at(i));
        if (!kind)
            continue;
        qsizetype close = i + 1;
        while (close < lines.size() && lines.at(close) != QLatin1String("}"))
            ++close;
        if (close == lines.size())
            break;
        const bool comment = i > afterLast && lines.at(i - 1).startsWith(QLatin1String("##### "));
        found.append({*kind, comment ? i - 1 : i, close});
        i = close;
        afterLast = close + 1;
    }
    return found;
}

QStringList blockLines(const QStringList& lines, const Block& block) {
    return lines.mid(block.first, block.close - block.first + 1);
}

// The non-empty lines that must keep their order: all but those of blocks
// (those of a profile go where the memos go).
QStringList unmovedLines(const QStringList& lines) {
    std::vector<bool> moves(size_t(lines.size()), false);
    for (const Block& block : findBlocks(lines)) {
        for (qsizetype i = block.first; i <= block.close; ++i)
            moves[size_t(i)] = true;
    }
    QStringList out;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!moves[size_t(i)] && !lines.at(i).isEmpty())
            out << lines.at(i);
    }
    return out;
}

QList<QStringList> blocksOfKind(const QStringList& lines, Kind kind) {
    QList<QStringList> out;
    for (const Block& block : findBlocks(lines)) {
        if (block.kind == kind)
            out << blockLines(lines, block);
    }
    return out;
}

// ------------------------------------------------------------ the window

QString configDir() {
    return QStringLiteral(LUMSET_REALWORLD_DIR "/");
}

QByteArray configFile(const QString& name) {
    QFile file(configDir() + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Presses a command's shortcut on the active main window; true when exactly
// that command ran.
[[nodiscard]] bool press(Session& s, const char* action, const QKeySequence& keys) {
    QSignalSpy ran(s.get<QAction>(action), &QAction::triggered);
    QTest::keySequence(s.window, keys);
    return ran.count() == 1;
}

[[nodiscard]] bool activate(Session& s) {
    s.window->activateWindow();
    return QTest::qWaitForWindowActive(s.window);
}

const QKeySequence kLoadConfig(Qt::CTRL | Qt::Key_L);
const QKeySequence kSaveConfig(Qt::CTRL | Qt::Key_S);
const QKeySequence kSave(Qt::CTRL | Qt::Key_P);
const QKeySequence kSaveAs(Qt::CTRL | Qt::SHIFT | Qt::Key_S);

QString boxesSeen(const Session& s) {
    QStringList out;
    for (const ShownBox& box : s.answers.boxes)
        out << box.title + QStringLiteral(": ") + box.text;
    return out.join(QStringLiteral(" | "));
}

// The non-empty lines of a memo as the window reads it back for a save,
// which must be the file's blocks of that kind.
QStringList nonEmptyMemoLines(const Session& s, const char* memo) {
    QStringList lines = memoText(s.get<QPlainTextEdit>(memo)).split(QStringLiteral("\r\n"));
    lines.removeAll(QString());
    return lines;
}

QStringList nonEmptyBlockLines(const QStringList& lines, Kind kind) {
    QStringList out;
    for (const QStringList& block : blocksOfKind(lines, kind))
        out << block;
    out.removeAll(QString());
    return out;
}

// Turns to the tab that holds `widget` by clicking its tab.
void showPageOf(TForm1* window, QWidget* widget) {
    auto* pages = window->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    for (int i = 0; i < pages->count(); ++i) {
        if (pages->widget(i)->isAncestorOf(widget)) {
            QTabBar* bar = pages->tabBar();
            QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(i).center());
        }
    }
}

// One user edit: "type:TEXT" into an edit field, "check:on|off" on a check
// box, "click" on a radio button, "key:Down|Up" or "search:TEXT" on a list.
[[nodiscard]] bool editControl(TForm1* window, const QString& name, const QString& edit) {
    QWidget* widget = window->findChild<QWidget*>(name);
    if (!widget)
        return false;
    showPageOf(window, widget);
    const QString verb = edit.section(u':', 0, 0);
    const QString arg = edit.section(u':', 1);
    if (verb == QLatin1String("type")) {
        auto* field = qobject_cast<QLineEdit*>(widget);
        if (!field)
            return false;
        typeInto(field, arg);
        return field->text() == arg;
    }
    if (verb == QLatin1String("check")) {
        auto* box = qobject_cast<QCheckBox*>(widget);
        if (!box)
            return false;
        setChecked(box, arg == QLatin1String("on"));
        return box->checkState() == (arg == QLatin1String("on") ? Qt::Checked : Qt::Unchecked);
    }
    if (verb == QLatin1String("click")) {
        auto* radio = qobject_cast<QRadioButton*>(widget);
        if (!radio)
            return false;
        clickRadio(radio);
        return radio->isChecked();
    }
    auto* list = qobject_cast<QComboBox*>(widget);
    if (!list)
        return false;
    list->setFocus();
    const int before = list->currentIndex();
    if (verb == QLatin1String("key"))
        QTest::keyClick(list, arg == QLatin1String("Up") ? Qt::Key_Up : Qt::Key_Down);
    else {
        // A list searches for the letters typed within the keyboard input
        // interval; an earlier search must not run on into this one.
        QTest::qWait(QApplication::keyboardInputInterval() + 50);
        typeText(list, arg);
    }
    return list->currentIndex() != before;
}

// The 27 settings the window shows.
const char* const kMappedKeys[] = {"master",
                                   "server",
                                   "username",
                                   "password",
                                   "char",
                                   "serverType",
                                   "attackAuto",
                                   "attackAuto_onlyWhenSafe",
                                   "attackDistanceAuto",
                                   "runFromTarget",
                                   "attackCanSnipe",
                                   "lockMap",
                                   "itemsTakeAuto",
                                   "partyAuto",
                                   "itemsTakeAuto_party",
                                   "attackAuto_party",
                                   "follow",
                                   "followTarget",
                                   "followEmotion",
                                   "followFaceDirection",
                                   "followSitAuto",
                                   "adminPassword",
                                   "sellAuto",
                                   "sellAuto_npc",
                                   "storageAuto",
                                   "storageAuto_npc",
                                   "storageAuto_npc_type"};

// The line that holds `key`: the first one that begins with it followed by a
// blank, a tab or nothing. -1 when none does.
qsizetype keyLine(const QStringList& lines, const QString& key) {
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        if (line.startsWith(key) && (line.size() == key.size() || line.at(key.size()) == u' ' ||
                                     line.at(key.size()) == u'\t'))
            return i;
    }
    return -1;
}

// A key's line with `value` written as the window writes it: the line stays
// when it already holds the value, else the value replaces the text after
// the separator, which stays (a line with only the key gains a blank).
QString withValue(const QString& line, const QString& key, const QString& value) {
    if (line.size() == key.size())
        return value.isEmpty() ? line : key + QLatin1Char(' ') + value;
    return line.mid(key.size() + 1) == value ? line : line.left(key.size() + 1) + value;
}
} // namespace

class TestRealWorld : public QObject {
    Q_OBJECT

private slots:
    void untouchedRoundTrip_data();
    void untouchedRoundTrip();
    void oneControlChanged_data();
    void oneControlChanged();
    void profileIntoConfig_data();
    void profileIntoConfig();
    void earlierDocumentLeavesNoTrace_data();
    void earlierDocumentLeavesNoTrace();
    void editsInARow();
};

void TestRealWorld::untouchedRoundTrip_data() {
    QTest::addColumn<QString>("name");
    const QStringList names = QDir(configDir()).entryList({QStringLiteral("*.txt")}, QDir::Files);
    QVERIFY(names.size() >= 15);
    for (const QString& name : names)
        QTest::newRow(qPrintable(name)) << name;
}

void TestRealWorld::untouchedRoundTrip() {
    QFETCH(QString, name);
    const QByteArray original = configFile(name);
    QVERIFY(original != "<unreadable>");
    const FileForm form = parse(original);

    BotFolder bot;
    QVERIFY(bot.write(QStringLiteral("control/config.txt"), original));
    QVERIFY(bot.write(QStringLiteral("control/profile.txt"), original));
    Session s(bot);
    QVERIFY(activate(s));

    // "Сохранить в Config.txt" on a fresh window sets nothing and moves no
    // block: the file stays byte for byte.
    QVERIFY(press(s, "N1231", kSaveConfig));
    QVERIFY2(s.answers.boxes.isEmpty(), qPrintable(boxesSeen(s)));
    QCOMPARE(bot.read(QStringLiteral("control/config.txt")), original);
    QVERIFY(bot.write(QStringLiteral("control/config.txt"), original));

    // "Загрузить из Config.txt": the file loads, its blocks fill the memos.
    QVERIFY(press(s, "N1230", kLoadConfig));
    QVERIFY2(s.answers.boxes.isEmpty(), qPrintable(boxesSeen(s)));
    QCOMPARE(s.window->windowTitle(), QStringLiteral("lumset: config.txt"));
    QVERIFY(s.get<QAction>("N3")->isEnabled());
    QCOMPARE(nonEmptyMemoLines(s, "MSkills"), nonEmptyBlockLines(form.lines, Skill));
    QCOMPARE(nonEmptyMemoLines(s, "MBUY"), nonEmptyBlockLines(form.lines, Buy));
    QCOMPARE(nonEmptyMemoLines(s, "MSTORE"), nonEmptyBlockLines(form.lines, Get));

    // "Сохранить в Config.txt" without edits.
    QVERIFY(press(s, "N1231", kSaveConfig));
    QVERIFY2(s.answers.boxes.isEmpty(), qPrintable(boxesSeen(s)));
    // The window's own document, untouched: byte for byte.
    const QByteArray saved = bot.read(QStringLiteral("control/config.txt"));
    QCOMPARE(saved, original);

    // A second load and save changes nothing.
    QVERIFY(press(s, "N1230", kLoadConfig));
    QVERIFY(press(s, "N1231", kSaveConfig));
    QVERIFY2(s.answers.boxes.isEmpty(), qPrintable(boxesSeen(s)));
    QCOMPARE(bot.read(QStringLiteral("control/config.txt")), saved);

    // "Загрузить..." of the same text elsewhere, then "Сохранить": the
    // document in memory gives the same bytes, and a second save too.
    s.load(bot.path(QStringLiteral("control/profile.txt")));
    QVERIFY2(s.answers.boxes.isEmpty(), qPrintable(boxesSeen(s)));
    QCOMPARE(s.window->windowTitle(), QStringLiteral("lumset: profile.txt"));
    QVERIFY(press(s, "N3", kSave));
    QCOMPARE(bot.read(QStringLiteral("control/profile.txt")), saved);
    QVERIFY(press(s, "N3", kSave));
    QCOMPARE(bot.read(QStringLiteral("control/profile.txt")), saved);

    // "Сохранить Как..." into a new file.
    const QString copy = bot.path(QStringLiteral("control/copy.txt"));
    s.answers.acceptFile(copy);
    QVERIFY(press(s, "N6", kSaveAs));
    QVERIFY(s.answers.filesAllUsed());
    QCOMPARE(bot.read(QStringLiteral("control/copy.txt")), saved);
    QVERIFY2(s.answers.boxes.isEmpty(), qPrintable(boxesSeen(s)));
    QCOMPARE(s.answers.unanswered, 0);
}

void TestRealWorld::oneControlChanged_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("edit");    // see editControl
    QTest::addColumn<QString>("changed"); // the control's line after the save

    struct Row {
        const char* file;
        const char* control;
        const char* edit;
        const char* line;
    };
    const Row rows[] = {
        {"classic-ru-crlf.txt", "EMap", "type:prt_fild08", "lockMap prt_fild08"},
        {"classic-ru-crlf.txt", "RB1_0", "click", "attackAuto 0"},
        {"classic-ru-crlf.txt", "CheckBox4", "check:off", "partyAuto 1"},
        {"classic-ru-crlf.txt", "CBServName", "key:Up", "server 0"},
        {"classic-ru-crlf.txt", "CBSellLoot", "check:off", "sellAuto 0"},
        {"classic-ru-crlf.txt", "CBStoreCapra", "check:off", "storageAuto 0"},
        {"classic-ru-crlf.txt", "ESellNPC", "type:payon 1 2", "sellAuto_npc payon 1 2"},
        {"classic-ru-crlf.txt", "EStoreCapra", "type:payon 3 4", "storageAuto_npc payon 3 4"},
        {"classic-ru-crlf.txt", "Edit1", "type:Ана", "followTarget Ана"},
        {"classic-ru-crlf.txt", "CBComodoCapra", "check:on", "storageAuto_npc_type 2"},
        {"classic-ru-crlf.txt", "RadioButton2", "click", "attackAuto_party 2"},
        {"classic-ru-crlf.txt", "CheckBox6", "check:off", "followEmotion 0"},
        {"later-twro-lf.txt", "CBServType", "key:Down", "serverType 0"},
        {"later-twro-lf.txt", "CBMasterServ", "search:L", "master Loki"},
        {"later-twro-lf.txt", "CheckBox3", "check:off", "itemsTakeAuto_party 0"},
        {"later-twro-lf.txt", "CheckBox9", "check:off", "attackCanSnipe 0"},
        {"later-twro-lf.txt", "CBComodoCapra", "check:on", "storageAuto_npc_type 2"},
        {"later-twro-lf.txt", "EAdmin", "type:новый", "adminPassword новый"},
        {"later-twro-lf.txt", "RB2_2", "click", "itemsTakeAuto 2"},
        {"cro-bom-crlf.txt", "Edit3", "type:Li", "username Li"},
        {"cro-bom-crlf.txt", "RB2_2", "click", "itemsTakeAuto 2"},
        {"cro-bom-crlf.txt", "CBCharNr", "key:Down", "char 1"},
        {"cro-bom-crlf.txt", "CBServType", "search:e", "serverType 3"},
        {"portuguese-cr.txt", "Edit4", "type:nova senha", "password nova senha"},
        {"portuguese-cr.txt", "CheckBox5", "check:on", "follow 1"},
        {"portuguese-cr.txt", "CheckBox10", "check:off", "attackDistanceAuto 0"},
        {"tabs-novalue-crlf.txt", "EMap", "type:payon", "lockMap\tpayon"},
        {"tabs-novalue-crlf.txt", "CheckBox1", "check:off", "attackAuto_onlyWhenSafe\t0"},
        {"tabs-novalue-crlf.txt", "Edit1", "type:Mira", "followTarget Mira"},
        {"tabs-novalue-crlf.txt", "RB1_1", "click", "attackAuto 1"},
        {"tabs-novalue-crlf.txt", "CheckBox4", "check:on", "partyAuto 2"},
        {"tabs-novalue-crlf.txt", "CBMasterServ", "search:I", "master\tIris"},
        {"tabs-novalue-crlf.txt", "CBCharNr", "key:Down", "char 0"},
        {"tabs-novalue-crlf.txt", "CheckBox2", "check:on", "runFromTarget 1"},
        {"tabs-novalue-crlf.txt", "CheckBox8", "check:on", "followSitAuto 1"},
        {"tabs-novalue-crlf.txt", "CBComodoCapra", "check:off", "storageAuto_npc_type 1"},
        {"no-final-break-lf.txt", "EAdmin", "type:new", "adminPassword new"},
        {"no-anchors-lf.txt", "CheckBox7", "check:off", "followFaceDirection 0"},
        {"unusual-order-crlf.txt", "CBStoreCapra", "check:off", "storageAuto 0"},
        {"outside-areas-crlf.txt", "RB1_2", "click", "attackAuto 2"},
        {"editor-written-crlf.txt", "CheckBox5", "check:on", "follow 1"},
        {"mixed-breaks.txt", "EMap", "type:payon", "lockMap payon"},
        {"one-line-nobreak.txt", "EMap", "type:payon", "lockMap payon"},
        {"one-line-crlf.txt", "EMap", "type:payon", ""},
        {"one-line-crlf.txt", "RB1_0", "click", "attackAuto 0"},
        {"emoji-lf.txt", "Edit1", "type:🐲Змей", "followTarget 🐲Змей"},
        {"emoji-lf.txt", "Edit3", "type:dragão", "username dragão"},
        {"hand-blocks-crlf.txt", "Edit1", "type:Лидер2", "followTarget Лидер2"},
        {"hand-blocks-crlf.txt", "CBComodoCapra", "check:on", "storageAuto_npc_type 2"},
        {"compact-areas-lf.txt", "CheckBox5", "check:on", "follow 1"},
        {"later-templates-lf.txt", "CBServName", "key:Down", "server 0"},
        {"later-templates-lf.txt", "EMap", "type:payon", "lockMap payon"},
        {"later-templates-lf.txt", "CBComodoCapra", "check:on", "storageAuto_npc_type 2"},
        {"later-templates-crlf.txt", "RB1_1", "click", "attackAuto 1"},
        {"quirks-crlf.txt", "CBSellLoot", "check:off", "sellAuto 0"},
        {"copy-pasted-crlf.txt", "EMap", "type:payon", "lockMap payon"},
        {"copy-pasted-crlf.txt", "Edit1", "type:Лидер", "followTarget Лидер"},
    };
    for (const Row& row : rows) {
        QTest::addRow("%s %s %s", row.file, row.control, row.edit)
            << QString::fromUtf8(row.file) << QString::fromUtf8(row.control)
            << QString::fromUtf8(row.edit) << QString::fromUtf8(row.line);
    }
}

void TestRealWorld::oneControlChanged() {
    QFETCH(QString, name);
    QFETCH(QString, control);
    QFETCH(QString, edit);
    QFETCH(QString, changed);
    const QByteArray original = configFile(name);
    QVERIFY(original != "<unreadable>");

    BotFolder bot;
    QVERIFY(bot.write(QStringLiteral("control/config.txt"), original));
    Session s(bot);
    QVERIFY(activate(s));

    // What an untouched round gives, then the same with one edit.
    QVERIFY(press(s, "N1230", kLoadConfig));
    QVERIFY(press(s, "N1231", kSaveConfig));
    const QByteArray untouched = bot.read(QStringLiteral("control/config.txt"));
    QVERIFY(press(s, "N1230", kLoadConfig));
    QVERIFY2(editControl(s.window, control, edit), qPrintable(control + QLatin1Char(' ') + edit));
    QVERIFY(activate(s));
    QVERIFY(press(s, "N1231", kSaveConfig));
    QVERIFY2(s.answers.boxes.isEmpty(), qPrintable(boxesSeen(s)));
    const QByteArray edited = bot.read(QStringLiteral("control/config.txt"));

    const FileForm before = parse(untouched);
    const FileForm after = parse(edited);
    QCOMPARE(after.bom, before.bom);
    QCOMPARE(after.breaks, before.breaks);
    QCOMPARE(after.lines.size(), before.lines.size());
    QStringList differing;
    for (qsizetype i = 0; i < after.lines.size(); ++i) {
        if (after.lines.at(i) != before.lines.at(i))
            differing << shown(before.lines.at(i)) + QStringLiteral(" -> ") +
                             shown(after.lines.at(i));
    }
    if (changed.isEmpty()) {
        // The file has no line for the control's key: none is added.
        QCOMPARE(differing, QStringList());
    } else {
        QCOMPARE(differing.size(), qsizetype(1));
        QCOMPARE(differing.constFirst().section(QStringLiteral(" -> "), 1), shown(changed));
    }

    // The same edit on the same text opened with "Загрузить..." and written
    // with "Сохранить" gives the same file.
    QVERIFY(bot.write(QStringLiteral("control/profile.txt"), original));
    s.load(bot.path(QStringLiteral("control/profile.txt")));
    QVERIFY2(editControl(s.window, control, edit), qPrintable(control + QLatin1Char(' ') + edit));
    QVERIFY(activate(s));
    QVERIFY(press(s, "N3", kSave));
    QVERIFY2(s.answers.boxes.isEmpty(), qPrintable(boxesSeen(s)));
    QCOMPARE(bot.read(QStringLiteral("control/profile.txt")), edited);
}

// A profile opened with "Загрузить..." and written with "Сохранить в
// Config.txt" into another configuration: each setting the profile holds
// takes the profile's value on its own line, a setting the profile lacks is
// left alone, the blocks of each kind with an area in the configuration are
// the profile's, and every other line stays as it was.
void TestRealWorld::profileIntoConfig_data() {
    QTest::addColumn<QString>("profile");
    QTest::addColumn<QString>("config");
    const char* const pairs[][2] = {
        {"classic-ru-crlf.txt", "later-twro-lf.txt"},
        {"later-twro-lf.txt", "no-anchors-lf.txt"},
        {"tabs-novalue-crlf.txt", "classic-ru-crlf.txt"},
        {"cro-bom-crlf.txt", "portuguese-cr.txt"},
        {"no-anchors-lf.txt", "unusual-order-crlf.txt"},
        {"one-line-crlf.txt", "cro-bom-crlf.txt"},
        {"hand-blocks-crlf.txt", "outside-areas-crlf.txt"},
        {"later-templates-lf.txt", "classic-ru-crlf.txt"},
        {"classic-ru-crlf.txt", "later-templates-crlf.txt"},
    };
    for (const auto& pair : pairs)
        QTest::addRow("%s into %s", pair[0], pair[1])
            << QString::fromLatin1(pair[0]) << QString::fromLatin1(pair[1]);
}

void TestRealWorld::profileIntoConfig() {
    QFETCH(QString, profile);
    QFETCH(QString, config);
    const QByteArray profileBytes = configFile(profile);
    const QByteArray configBytes = configFile(config);

    BotFolder bot;
    QVERIFY(bot.write(QStringLiteral("control/profile.txt"), profileBytes));
    QVERIFY(bot.write(QStringLiteral("control/config.txt"), configBytes));
    Session s(bot);
    QVERIFY(activate(s));
    s.load(bot.path(QStringLiteral("control/profile.txt")));
    QVERIFY(press(s, "N1231", kSaveConfig));
    QVERIFY2(s.answers.boxes.isEmpty(), qPrintable(boxesSeen(s)));
    const FileForm from = parse(profileBytes);
    const FileForm before = parse(configBytes);
    const FileForm after = parse(bot.read(QStringLiteral("control/config.txt")));
    QCOMPARE(after.bom, before.bom);
    for (const QString& lineBreak : after.breaks)
        QCOMPARE(lineBreak, expectedBreak(before));

    // The configuration as it should read, block lines left out.
    QStringList expected = before.lines;
    for (const char* name : kMappedKeys) {
        const QString key = QString::fromLatin1(name);
        const qsizetype there = keyLine(before.lines, key);
        const qsizetype given = keyLine(from.lines, key);
        if (there < 0 || given < 0)
            continue;
        const QString& line = from.lines.at(given);
        const QString value = line.size() == key.size() ? QString() : line.mid(key.size() + 1);
        expected[there] = withValue(before.lines.at(there), key, value);
    }
    QCOMPARE(unmovedLines(after.lines), unmovedLines(expected));
    for (int k = 0; k < KindCount; ++k) {
        const Kind kind = Kind(k);
        // Without its area a kind's memo still goes in (where its first
        // block stood, or at the end), so the profile's blocks are there.
        QCOMPARE(blocksOfKind(after.lines, kind), blocksOfKind(from.lines, kind));
    }
}

// A document opened after another one is saved exactly as it would be in a
// fresh window: nothing of the earlier one (a value kept as the window could
// not show it, a partly checked box, a memo) reaches it.
void TestRealWorld::earlierDocumentLeavesNoTrace_data() {
    profileIntoConfig_data();
    // Later documents that lack most settings.
    QTest::newRow("tabs-novalue-crlf.txt then hand-blocks-crlf.txt")
        << QStringLiteral("tabs-novalue-crlf.txt") << QStringLiteral("hand-blocks-crlf.txt");
    QTest::newRow("classic-ru-crlf.txt then one-line-crlf.txt")
        << QStringLiteral("classic-ru-crlf.txt") << QStringLiteral("one-line-crlf.txt");
    QTest::newRow("later-twro-lf.txt then empty.txt")
        << QStringLiteral("later-twro-lf.txt") << QStringLiteral("empty.txt");
}

void TestRealWorld::earlierDocumentLeavesNoTrace() {
    QFETCH(QString, profile);
    QFETCH(QString, config);
    const QByteArray earlier = configFile(profile);
    const QByteArray later = configFile(config);

    QByteArray alone;
    {
        BotFolder bot;
        QVERIFY(bot.write(QStringLiteral("control/doc.txt"), later));
        Session s(bot);
        QVERIFY(activate(s));
        s.load(bot.path(QStringLiteral("control/doc.txt")));
        QVERIFY(press(s, "N3", kSave));
        alone = bot.read(QStringLiteral("control/doc.txt"));
    }
    BotFolder bot;
    QVERIFY(bot.write(QStringLiteral("control/config.txt"), earlier));
    QVERIFY(bot.write(QStringLiteral("control/doc.txt"), later));
    Session s(bot);
    QVERIFY(activate(s));
    QVERIFY(press(s, "N1230", kLoadConfig));
    s.load(bot.path(QStringLiteral("control/doc.txt")));
    QVERIFY(press(s, "N3", kSave));
    QVERIFY2(s.answers.boxes.isEmpty(), qPrintable(boxesSeen(s)));
    QCOMPARE(bot.read(QStringLiteral("control/doc.txt")), alone);
}

// Edits saved one after the other add up, and a reload shows them all.
void TestRealWorld::editsInARow() {
    const QByteArray original = configFile(QStringLiteral("later-twro-lf.txt"));
    BotFolder bot;
    QVERIFY(bot.write(QStringLiteral("control/config.txt"), original));
    Session s(bot);
    QVERIFY(activate(s));
    QVERIFY(press(s, "N1230", kLoadConfig));
    QVERIFY(press(s, "N1231", kSaveConfig));
    const QStringList untouched = parse(bot.read(QStringLiteral("control/config.txt"))).lines;

    QVERIFY(editControl(s.window, QStringLiteral("EMap"), QStringLiteral("type:payon")));
    QVERIFY(activate(s));
    QVERIFY(press(s, "N1231", kSaveConfig));
    QVERIFY(editControl(s.window, QStringLiteral("CBServType"), QStringLiteral("key:Down")));
    QVERIFY(editControl(s.window, QStringLiteral("CheckBox5"), QStringLiteral("check:on")));
    QVERIFY(activate(s));
    QVERIFY(press(s, "N1231", kSaveConfig));
    const QByteArray twice = bot.read(QStringLiteral("control/config.txt"));

    QStringList expected = untouched;
    expected[untouched.indexOf(QStringLiteral("lockMap moc_fild07"))] =
        QStringLiteral("lockMap payon");
    expected[untouched.indexOf(QStringLiteral("serverType twRO"))] = QStringLiteral("serverType 0");
    expected[untouched.indexOf(QStringLiteral("follow 0"))] = QStringLiteral("follow 1");
    QCOMPARE(parse(twice).lines, expected);

    // Reloaded, the window shows what was saved and writes it back as it is.
    QVERIFY(press(s, "N1230", kLoadConfig));
    QCOMPARE(describeControl(s.window, QStringLiteral("EMap")), QStringLiteral("payon"));
    QCOMPARE(describeControl(s.window, QStringLiteral("CBServType")),
             QStringLiteral("normal server"));
    QCOMPARE(describeControl(s.window, QStringLiteral("CheckBox5")), QStringLiteral("on"));
    QVERIFY(press(s, "N1231", kSaveConfig));
    QCOMPARE(bot.read(QStringLiteral("control/config.txt")), twice);
    QVERIFY2(s.answers.boxes.isEmpty(), qPrintable(boxesSeen(s)));
}

QTEST_MAIN(TestRealWorld)
#include "test_realworld.moc"
