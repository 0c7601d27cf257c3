// The bot's tables of skills, items and maps: their formats as bot folders
// hold them, names resolved as the bot resolves them, the player's own tables
// before the carried copies, and the marks the memos and fields get.

#include "botfolder/bottables.h"
#include "botfolder/namecheck.h"
#include "support/core/corehelpers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using bottables::BotTables;
using bottables::NameKind;
using namecheck::Problem;
using testing::writeBytes;

namespace {

// A small bot version: three skills, three items, three maps.
BotTables smallTables() {
    // Each table is parsed from text in its own format, so the rows below can name exact entries:
    // a skill by handle or name, an item with _ or blanks, a map without .rsw.
    BotTables tables;
    tables.skills =
        bottables::parseSkills("28 AL_HEAL Heal\n5 SM_BASH Bash\n219 RG_INTIMIDATE Intimidation\n");
    tables.items = bottables::parseItems("501#Red_Potion#\n602#Butterfly_Wing#\n909#Jellopy#\n");
    tables.maps = bottables::parseMaps(
        "prontera.rsw#Prontera#\nprt_fild08.rsw#Prontera Field#\nayothaya.rsw#Ayothaya#\n");
    return tables;
}

// One mark as the tests read it: the marked text instead of a start and length, together with its
// problem and name.
struct Found {
    QString marked; // the marked stretch of the line
    Problem problem;
    QString name;
};

// Turns lineMarks' offsets into the substrings they cover, so rows can compare plain text.
QList<Found> marksOf(const QString& line, bool inside, const BotTables& tables) {
    QList<Found> found;
    for (const namecheck::Mark& mark : namecheck::lineMarks(line, inside, tables))
        found.append({line.mid(mark.start, mark.length), mark.problem, mark.name});
    return found;
}

} // namespace

class TestBotTables : public QObject {
    Q_OBJECT

private slots:
    void formats_data();
    void formats();
    void resolves_data();
    void resolves();
    void closestNames();
    void bundledCopies();
    void playersTablesWin();
    void unreadableTablesFallBack_data();
    void unreadableTablesFallBack();
    void windows1251Table();
    void lineMarks_data();
    void lineMarks();
    void memoMarks();
    void fieldMarks_data();
    void fieldMarks();
    void tips();
    void pluralForms_data();
    void pluralForms();
};

void TestBotTables::formats_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("names");

    // A skill line is an id, a handle, and then the rest of the line as the name; a line with no
    // name adds nothing.
    QTest::newRow("skills") << int(NameKind::Skill)
                            << "1 NV_BASIC Basic Skill\n2 SM_SWORD Sword Mastery\n"
                            << QStringList{"Basic Skill", "Sword Mastery"};
    // Lines starting with //, blank lines and CR LF ends are skipped or trimmed, and AL_INCAGI has
    // no name, so only Heal remains.
    QTest::newRow("skills: comments, CR LF, blank lines, no name")
        << int(NameKind::Skill) << "// id handle name\r\n\r\n28 AL_HEAL Heal\r\n29 AL_INCAGI\r\n"
        << QStringList{"Heal"};
    // Underscores in item names become blanks, and a name seen twice is listed once, in first-seen
    // order.
    QTest::newRow("items: _ for blanks, doubles once")
        << int(NameKind::Item)
        << "1157#Two-handed_Sword#\n1158#Two-handed_Sword#\n501#Red_Potion#\n"
        << QStringList{"Two-handed Sword", "Red Potion"};
    QTest::newRow("items: comments, line without a #")
        << int(NameKind::Item) << "// items\n501#Red_Potion#\ngarbage\n"
        << QStringList{"Red Potion"};
    // A map's name is its file name without .rsw.
    QTest::newRow("maps: .rsw dropped")
        << int(NameKind::Map) << "prontera.rsw#Prontera#\r\nprt_in.rsw#Inside Prontera#\r\n"
        << QStringList{"prontera", "prt_in"};
}

void TestBotTables::formats() {
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(QStringList, names);
    // The kind column is an int; this picks the matching parser, and any kind other than skill or
    // item falls to maps.
    const auto parse = kind == int(NameKind::Skill)  ? bottables::parseSkills
                       : kind == int(NameKind::Item) ? bottables::parseItems
                                                     : bottables::parseMaps;
    QCOMPARE(parse(text).names(), names);
}

void TestBotTables::resolves_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("known");

    // Skills resolve by name or by handle, with case ignored either way.
    QTest::newRow("skill name") << int(NameKind::Skill) << "Intimidation" << true;
    QTest::newRow("skill handle") << int(NameKind::Skill) << "RG_INTIMIDATE" << true;
    QTest::newRow("skill, other case") << int(NameKind::Skill) << "INTIMIDATION" << true;
    QTest::newRow("handle, other case") << int(NameKind::Skill) << "rg_intimidate" << true;
    QTest::newRow("skill not in the table") << int(NameKind::Skill) << "Intimidate" << false;
    // Items match whether blanks or underscores are written, again ignoring case.
    QTest::newRow("item with blanks") << int(NameKind::Item) << "Red Potion" << true;
    QTest::newRow("item with _") << int(NameKind::Item) << "Red_Potion" << true;
    QTest::newRow("item, other case") << int(NameKind::Item) << "red potion" << true;
    QTest::newRow("item not in the table") << int(NameKind::Item) << "Red Potions" << false;
    QTest::newRow("map") << int(NameKind::Map) << "prt_fild08" << true;
    QTest::newRow("map, other case") << int(NameKind::Map) << "Prontera" << true;
    // Maps resolve only by the bare name, so a name ending in .rsw is unknown.
    QTest::newRow("map with .rsw") << int(NameKind::Map) << "prontera.rsw" << false;
    QTest::newRow("misspelt map") << int(NameKind::Map) << "ayoataya" << false;
}

void TestBotTables::resolves() {
    QFETCH(int, kind);
    QFETCH(QString, name);
    QFETCH(bool, known);
    QCOMPARE(smallTables().of(NameKind(kind)).resolves(name), known);
}

void TestBotTables::closestNames() {
    const BotTables tables = smallTables();
    // closest returns near spellings, such as Intimidation for Intimidate and ayothaya for
    // ayoataya.
    QCOMPARE(tables.skills.closest("Intimidate"), QStringList{"Intimidation"});
    QCOMPARE(tables.maps.closest("ayoataya"), QStringList{"ayothaya"});
    QCOMPARE(tables.items.closest("Red Potions"), QStringList{"Red Potion"});
    // Nothing near: no suggestion rather than three unrelated names.
    QCOMPARE(tables.skills.closest("Meteor Storm"), QStringList());

    const BotTables bundled = bottables::bundledTables();
    // The carried table gives at most three suggestions. value(0) yields an empty string on an
    // empty list, so a missing suggestion fails the compare instead of indexing out of range.
    const QStringList near = bundled.skills.closest("Sanctuary");
    QVERIFY(near.size() <= 3);
    // The carried skill table holds the spelling Santuary, so Sanctuary is offered that name
    // first.
    QCOMPARE(near.value(0), QString("Santuary"));
}

void TestBotTables::bundledCopies() {
    // The sizes are checked only as lower bounds, and each carried table must also hold one known
    // entry.
    const BotTables tables = bottables::bundledTables();
    QVERIFY(tables.skills.names().size() > 500);
    QVERIFY(tables.items.names().size() > 1500);
    QVERIFY(tables.maps.names().size() > 500);
    QVERIFY(tables.skills.resolves("AL_HEAL"));
    QVERIFY(tables.items.resolves("Fly Wing"));
    QVERIFY(tables.maps.resolves("treasure01"));
}

// A bot version in which a skill has another name: the player's table
// decides, and a folder without tables gets the carried ones.
void TestBotTables::playersTablesWin() {
    QTemporaryDir dir;
    const QString base = dir.path() + '/';
    QVERIFY(QDir(base).mkpath("tables"));
    // The player's skill table holds one skill after a comment line, with CR LF ends.
    QVERIFY(writeBytes(base + "tables/skills.txt",
                       "\xEF\xBB\xBF// skills of this bot\r\n28 AL_HEAL Healing Light\r\n"));
    QStringList problems;
    const BotTables tables = bottables::loadTables(base, &problems);
    // Tables missing from the folder are not problems; only tables that are present but unusable
    // get reported.
    QVERIFY(problems.isEmpty());
    QVERIFY(tables.skills.resolves("Healing Light"));
    QVERIFY(tables.skills.resolves("al_heal"));
    // The player's table replaces the carried one rather than adding to it, so the carried name
    // Heal no longer resolves.
    QVERIFY(!tables.skills.resolves("Heal"));
    // The other two tables are not in the folder: the carried ones serve.
    QVERIFY(tables.items.resolves("Red Potion"));
    QVERIFY(tables.maps.resolves("prontera"));

    QTemporaryDir empty;
    // problems is reused here and must still be empty for a folder with no tables at all.
    const BotTables carried = bottables::loadTables(empty.path() + '/', &problems);
    QVERIFY(problems.isEmpty());
    QVERIFY(carried.skills.resolves("Heal"));
}

void TestBotTables::unreadableTablesFallBack_data() {
    QTest::addColumn<QString>("what");
    QTest::addRow("fifo") << "fifo";
    QTest::addRow("huge") << "huge";
    QTest::addRow("folder") << "folder";
    QTest::addRow("no names") << "empty";
    QTest::addRow("UTF-16, as Notepad saves \"Unicode\"") << "utf16";
}

// Whatever stands at a table's path, the check goes on with the carried
// copy, quickly, and says once which table it could not use.
void TestBotTables::unreadableTablesFallBack() {
    // Every row puts something unusable at tables/items.txt and leaves the other two tables
    // missing.
    QFETCH(QString, what);
    QTemporaryDir dir;
    const QString base = dir.path() + '/';
    QVERIFY(QDir(base).mkpath("tables"));
    const QString path = base + "tables/items.txt";
    if (what == "fifo") {
        // A FIFO with no writer would block a plain read; the time bound below checks that the
        // loader does not wait on it.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    } else if (what == "huge") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A file one byte over kMaxTableBytes must be refused for its size.
        QVERIFY(file.resize(bottables::kMaxTableBytes + 1)); // sparse: costs no disk
    } else if (what == "folder") {
        // A folder stands where the file should be.
        QVERIFY(QDir(base).mkpath("tables/items.txt"));
    } else if (what == "utf16") {
        // Its zero bytes hold every name apart: read as text, no name would
        // be one the player writes.
        const QString text = "501#Red_Potion#\r\n602#Butterfly_Wing#\r\n";
        // FF FE is followed by the text's UTF-16 code units, copied as raw bytes.
        QVERIFY(
            writeBytes(path, "\xFF\xFE" + QByteArray(reinterpret_cast<const char*>(text.utf16()),
                                                     text.size() * 2)));
    } else {
        // A file that parses but yields no names counts as unusable too.
        QVERIFY(writeBytes(path, "// nothing but a comment\r\n"));
    }
    QStringList problems;
    QElapsedTimer timer;
    timer.start();
    const BotTables tables = bottables::loadTables(base, &problems);
    // Ten seconds is a loose bound; a loader stuck on the FIFO would exceed it.
    QVERIFY(timer.elapsed() < 10000);
    // Exactly one problem must be reported, it must name the table's path, and the items must
    // still resolve through the carried copy.
    QCOMPARE(problems.size(), 1);
    QVERIFY2(problems.first().contains("tables/items.txt"), qPrintable(problems.first()));
    QVERIFY(tables.items.resolves("Red Potion"));
}

// Older bot versions wrote their tables in Windows-1251; such bytes are not
// UTF-8 and must not stop the check.
void TestBotTables::windows1251Table() {
    QTemporaryDir dir;
    const QString base = dir.path() + '/';
    QVERIFY(QDir(base).mkpath("tables"));
    QVERIFY(
        writeBytes(base + "tables/items.txt", "501#Red_Potion#\r\n9001#\xCA\xE0\xF0\xF2\xE0#\r\n"));
    QStringList problems;
    const BotTables tables = bottables::loadTables(base, &problems);
    QVERIFY(problems.isEmpty());
    QVERIFY(tables.items.resolves(QString::fromUtf8("Карта")));
    QVERIFY(tables.items.resolves("Red Potion"));
}

void TestBotTables::lineMarks_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("inside");
    QTest::addColumn<QString>("marked");
    QTest::addColumn<int>("problem");

    // problem is read only when marked is not empty, so rows with no mark pass 0.
    const int unknown = int(Problem::UnknownName);
    QTest::newRow("known skill") << "attackSkillSlot Bash {" << false << "" << 0;
    QTest::newRow("skill by handle") << "attackSkillSlot RG_INTIMIDATE {" << false << "" << 0;
    QTest::newRow("skill, other case") << "useSelf_skill heal {" << false << "" << 0;
    // Sanctuary is not one of the three skills in the small table, so its name is marked.
    QTest::newRow("unknown skill") << "partySkill Sanctuary {" << false << "Sanctuary" << unknown;
    // Blanks around the name stay out of the mark, while the blank inside Divest Weapon stays in
    // it.
    QTest::newRow("unknown skill, blanks around")
        << "attackComboSlot  Divest Weapon   {" << false << "Divest Weapon" << unknown;
    // An opener with no name marks nothing.
    QTest::newRow("template block without a name") << "useSelf_skill {" << false << "" << 0;
    QTest::newRow("known item") << "buyAuto Red Potion {" << false << "" << 0;
    QTest::newRow("item with _") << "getAuto Butterfly_Wing {" << false << "" << 0;
    // ITEM is checked like any other item name and marked unknown.
    QTest::newRow("template item") << "getAuto ITEM {" << false << "ITEM" << unknown;
    // With inside true, the line is an attribute of an open block, and npc takes a map as its
    // first word.
    QTest::newRow("known npc map") << "\tnpc prontera 152 97" << true << "" << 0;
    QTest::newRow("unknown npc map") << "\tnpc ayoataya 200 150" << true << "ayoataya" << unknown;
    QTest::newRow("npc without a map") << "\tnpc " << true << "" << 0;
    // Only the exact attribute npc is checked; npcs is left alone.
    QTest::newRow("npcs is another attribute") << "\tnpcs prontera" << true << "" << 0;
    // An opener found inside a block marks the whole line with OpenerInBlock instead of having its
    // name checked.
    QTest::newRow("block opener inside a block")
        << "attackSkillSlot Bash {" << true << "attackSkillSlot Bash {"
        << int(Problem::OpenerInBlock);
    // Without { the line is not an opener, so Nothing is not checked.
    QTest::newRow("no opener without its {") << "attackSkillSlot Nothing" << false << "" << 0;
    // Comment lines are not checked, even when they hold an unknown name.
    QTest::newRow("comment line") << "##### Sanctuary #####" << false << "" << 0;
}

void TestBotTables::lineMarks() {
    QFETCH(QString, line);
    QFETCH(bool, inside);
    QFETCH(QString, marked);
    QFETCH(int, problem);
    const QList<Found> found = marksOf(line, inside, smallTables());
    if (marked.isEmpty()) {
        QVERIFY(found.isEmpty());
        return;
    }
    // Each row that has a mark expects exactly one.
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.first().marked, marked);
    QCOMPARE(int(found.first().problem), problem);
}

void TestBotTables::memoMarks() {
    const QStringList memo{"##### A #####",
                           "attackSkillSlot Bash {",
                           "\tlvl 5",
                           "attackSkillSlot Sanctuary {",
                           "\tlvl 1",
                           "}",
                           "",
                           "useSelf_skill Hiding {",
                           "}"};
    const std::vector<namecheck::LineMark> marks = namecheck::memoMarks(memo, smallTables());
    QCOMPARE(marks.size(), std::size_t(2));
    QCOMPARE(marks[0].line, 3);
    QCOMPARE(int(marks[0].mark.problem), int(Problem::OpenerInBlock));
    QCOMPARE(marks[1].line, 7);
    QCOMPARE(marks[1].mark.name, QString("Hiding"));
}

void TestBotTables::fieldMarks_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("marked");

    const int map = int(namecheck::Field::MapName);
    const int place = int(namecheck::Field::Place);
    QTest::newRow("known lock map") << "prt_fild08" << map << "";
    QTest::newRow("lock map, other case") << "PRT_FILD08" << map << "";
    // Blanks around the field's text stay out of the mark.
    QTest::newRow("unknown lock map") << " ayoataya " << map << "ayoataya";
    // Empty and blank fields get no mark.
    QTest::newRow("empty lock map") << "" << map << "";
    // In a place field only the first word, the map, is checked; the numbers after it are not.
    QTest::newRow("known place") << "prontera 146 86" << place << "";
    QTest::newRow("unknown place") << "teasure01 10 20" << place << "teasure01";
    QTest::newRow("blank place") << " " << place << "";
}

void TestBotTables::fieldMarks() {
    QFETCH(QString, text);
    QFETCH(int, field);
    QFETCH(QString, marked);
    const std::optional<namecheck::Mark> mark =
        namecheck::fieldMark(text, namecheck::Field(field), smallTables());
    // A missing mark compares as an empty string, which matches rows with nothing marked.
    QCOMPARE(mark ? text.mid(mark->start, mark->length) : QString(), marked);
}

void TestBotTables::tips() {
    const BotTables tables = smallTables();
    // at(0) takes the line's first mark, so every line given to tipOf must yield one.
    const auto tipOf = [&](const QString& line, bool inside) {
        return namecheck::tipFor(namecheck::lineMarks(line, inside, tables).at(0), tables);
    };
    // A skill tip names the table the name is missing from and adds the closest name.
    QCOMPARE(tipOf("attackSkillSlot Intimidate {", false),
             QString::fromUtf8("Бот не знает умение «Intimidate»: его нет в таблице "
                               "tables/skills.txt.\nВозможно, имелось в виду: «Intimidation»."));
    // With no near name, the tip ends after the table and has no suggestion sentence.
    QCOMPARE(
        tipOf("\tnpc zzzzzzzzzz 1 1", true),
        QString::fromUtf8("Бот не знает карту «zzzzzzzzzz»: её нет в таблице tables/maps.txt."));
    QVERIFY(tipOf("buyAuto Jelopy {", false).contains(QString::fromUtf8("«Jellopy»")));
    // A known item's opener inside a block gets the OpenerInBlock tip, which mentions the closing
    // brace.
    QVERIFY(tipOf("buyAuto Red Potion {", true).contains(QString::fromUtf8("«}»")));
    // Pasted from a web page: a no-break space the player cannot see.
    const QString pasted = tipOf(QString::fromUtf8("buyAuto Red\u00A0Potion {"), false);
    // A no-break space inside the name makes the item unknown, and the tip names that character.
    QVERIFY(pasted.contains(QString::fromUtf8("неразрывный пробел")));
}

void TestBotTables::pluralForms_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("text");
    // Russian plurals by the last two digits: 1 but not 11 takes имя (1, 21); 2 to 4 but not 12 to
    // 14 takes имени (3, 22); anything else, including 11, 12 and 111, takes имён.
    QTest::newRow("1") << 1 << QString::fromUtf8("Бот не знает 1 имя");
    QTest::newRow("3") << 3 << QString::fromUtf8("Бот не знает 3 имени");
    QTest::newRow("5") << 5 << QString::fromUtf8("Бот не знает 5 имён");
    QTest::newRow("11") << 11 << QString::fromUtf8("Бот не знает 11 имён");
    QTest::newRow("12") << 12 << QString::fromUtf8("Бот не знает 12 имён");
    QTest::newRow("21") << 21 << QString::fromUtf8("Бот не знает 21 имя");
    QTest::newRow("22") << 22 << QString::fromUtf8("Бот не знает 22 имени");
    QTest::newRow("111") << 111 << QString::fromUtf8("Бот не знает 111 имён");
}

void TestBotTables::pluralForms() {
    QFETCH(int, count);
    QFETCH(QString, text);
    QCOMPARE(namecheck::unknownNamesText(count), text);
}

// A main without GUI, since these tests open no window.
QTEST_GUILESS_MAIN(TestBotTables)
#include "test_bottables.moc"
