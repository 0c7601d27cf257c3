// The content of the built reference database: every key resolves, every
// place lies on a map of the world map, every town with a storage NPC has a
// tool dealer, and the lookup windows find nothing empty or doubled.

#include "botfolder/bottables.h"
#include "botfolder/namecheck.h"
#include "document/blocktexts.h"
#include "referencedb.h"
#include "worldmap/tables/maptables.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

namespace {

const QString kBeginner = QStringLiteral("Новичок");
const QString kToolDealer = QStringLiteral("Торговец инструментами");

// Interiors of the towns: the houses and shops a town's portals lead into.
// They are not drawn on the world map but belong to the town named here.
const QHash<QString, QString>& interiors() {
    static const QHash<QString, QString> map{
        {QStringLiteral("prt_in"), QStringLiteral("prontera")},
        {QStringLiteral("geffen_in"), QStringLiteral("geffen")},
        {QStringLiteral("payon_in01"), QStringLiteral("payon")},
        {QStringLiteral("morocc_in"), QStringLiteral("morocc")},
        {QStringLiteral("alberta_in"), QStringLiteral("alberta")},
        {QStringLiteral("aldeba_in"), QStringLiteral("aldebaran")},
        {QStringLiteral("yuno_in01"), QStringLiteral("yuno")},
    };
    return map;
}

// The map names of the world map: regions, storage spots (their first word)
// and dungeon buttons.
QSet<QString> worldMaps() {
    QSet<QString> maps;
    for (const auto& p : maptables::regions())
        maps.insert(p.text);
    for (const auto& p : maptables::storageButtons())
        maps.insert(p.text.section(QLatin1Char(' '), 0, 0));
    for (const auto& p : maptables::dungeonButtons())
        maps.insert(p.text);
    return maps;
}

// Towns with a storage NPC. A field or dungeon entrance is named after its
// town with a suffix ("prt_fild05", "izlu2dun"); a town's map name is a plain
// word.
QStringList storageTowns() {
    static const QRegularExpression plainWord(QStringLiteral("^[a-z]+$"));
    QStringList towns;
    for (const auto& p : maptables::storageButtons()) {
        const QString map = p.text.section(QLatin1Char(' '), 0, 0);
        if (plainWord.match(map).hasMatch() && !towns.contains(map))
            towns.append(map);
    }
    return towns;
}

bool hasCyrillic(const QString& text) {
    for (const QChar c : text) {
        if (c.script() == QChar::Script_Cyrillic)
            return true;
    }
    return false;
}

} // namespace

class TestReferenceData : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { m_db = refdb::open(QStringLiteral("referencedata")); }

    void minimumContent_data();
    void minimumContent();
    void keysResolve_data();
    void keysResolve();
    void namesAreFilled_data();
    void namesAreFilled();
    void placesLieOnWorldMaps();
    void storageTownsHaveToolDealer();
    void pricesAreBuyThenSell();
    void noDuplicates_data();
    void noDuplicates();
    void everyItemIsOffered();
    void professionsAndSkillsAreLinked();
    void namesAreTheBotsNames_data();
    void namesAreTheBotsNames();
    void skillTemplatesNameTheBotsSkills();
    void mapPicksAreTheBotsMaps();

private:
    QSqlDatabase m_db;
};

void TestReferenceData::minimumContent_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<int>("minimum");
    QTest::newRow("items") << QStringLiteral("select count(*) from tabl2") << 250;
    QTest::newRow("traders") << QStringLiteral("select count(*) from tabl4") << 60;
    QTest::newRow("offers") << QStringLiteral("select count(*) from Full") << 400;
    QTest::newRow("professions") << QStringLiteral("select count(*) from Prof") << 25;
    QTest::newRow("skills") << QStringLiteral("select count(*) from skills") << 250;
    QTest::newRow("formats in use")
        << QStringLiteral("select count(distinct skill_type1) from skilltype") << 4;
    QTest::newRow("clear-skill templates")
        << QStringLiteral("select count(*) from ClearSkill") << 3;
}

void TestReferenceData::minimumContent() {
    QFETCH(QString, sql);
    QFETCH(int, minimum);
    QVERIFY2(refdb::column(m_db, sql).value(0).toInt() >= minimum, qPrintable(sql));
}

// A reference to a missing row makes the lookup windows' joins drop the row
// that holds it without a word.
void TestReferenceData::keysResolve_data() {
    QTest::addColumn<QString>("sql");
    const auto row = [](const char* name, const char* table, const char* column,
                        const char* target) {
        QTest::newRow(name) << QStringLiteral("select %2 from %1 where %2 not in (select %3)")
                                   .arg(QLatin1String(table), QLatin1String(column),
                                        QString::fromUtf8(target));
    };
    row("offer item", "Full", "tab2_kod", "kod from tabl2");
    row("offer place", "Full", "tab3_kod", "kod from tabl3");
    row("offer trader", "Full", "tab4_kod", "kod from tabl4");
    row("profession of a skill", "skilprof", "prof_kod", "\"код\" from Prof");
    row("skill of a profession", "skilprof", "skills_kod", "kod from skills");
    row("skill of a block", "skilltype", "skills1", "kod from skills");
    row("format of a block", "skilltype", "skill_type1", "kod from skillFormat");
    row("format of a template", "ClearSkill", "skill_slot", "kod from skillFormat");
}

void TestReferenceData::keysResolve() {
    QFETCH(QString, sql);
    const QStringList missing = refdb::column(m_db, sql);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char(' '))));
}

void TestReferenceData::namesAreFilled_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<bool>("russian");
    QTest::newRow("item") << QStringLiteral("select item from tabl2") << false;
    QTest::newRow("item (rus)") << QStringLiteral("select \"item(Rus)\" from tabl2") << true;
    QTest::newRow("trader") << QStringLiteral("select trader from tabl4") << true;
    QTest::newRow("profession") << QStringLiteral("select Profession from Prof") << true;
    QTest::newRow("skill") << QStringLiteral("select skills_name from skills") << false;
    QTest::newRow("skill (rus)") << QStringLiteral("select \"skills_name(rus)\" from skills")
                                 << true;
    QTest::newRow("format") << QStringLiteral("select \"ФорматСкилла\" from skillFormat") << true;
}

// The bot's names go into blocks as they stand, so a stray blank at either end
// breaks the bot's lookup; a Russian name copied from the English column is a
// name the user cannot search for in "Rus" mode.
void TestReferenceData::namesAreFilled() {
    QFETCH(QString, sql);
    QFETCH(bool, russian);
    QStringList bad;
    for (const QString& name : refdb::column(m_db, sql)) {
        if (name.isEmpty() || name.trimmed() != name || (russian && !hasCyrillic(name)))
            bad.append(QLatin1Char('"') + name + QLatin1Char('"'));
    }
    QVERIFY2(bad.isEmpty(), qPrintable(bad.join(QLatin1Char(' '))));
}

// A place becomes "npc <map> <x> <y>" in a buy block and the sell NPC field:
// the bot must know the map and find the cell on it.
void TestReferenceData::placesLieOnWorldMaps() {
    const QSet<QString> maps = worldMaps();
    static const QRegularExpression cell(QStringLiteral("^(\\d+) (\\d+)$"));
    QStringList bad;
    for (const QStringList& place :
         refdb::rows(m_db, QStringLiteral("select map, koord from tabl3"))) {
        const QString& map = place.at(0);
        const QRegularExpressionMatch m = cell.match(place.at(1));
        const bool known = maps.contains(map) || maps.contains(interiors().value(map));
        const bool inRange =
            m.hasMatch() && m.captured(1).toInt() <= 400 && m.captured(2).toInt() <= 400;
        if (!known || !inRange)
            bad.append(map + QLatin1Char(' ') + place.at(1));
    }
    QVERIFY2(bad.isEmpty(), qPrintable(bad.join(QStringLiteral(", "))));
}

void TestReferenceData::storageTownsHaveToolDealer() {
    // Each place of a trader who sells both basics, by the name of its map.
    const QString sql =
        QStringLiteral(
            "select distinct tabl3.map from Full, tabl2, tabl3, tabl4 "
            "where Full.tab2_kod = tabl2.kod and Full.tab3_kod = tabl3.kod "
            "and Full.tab4_kod = tabl4.kod and tabl4.trader like '%1%' "
            "and tabl2.item = 'Red Potion' and tabl4.kod in (select Full.tab4_kod from Full, tabl2 "
            "where Full.tab2_kod = tabl2.kod and tabl2.item = 'Fly Wing')")
            .arg(kToolDealer);
    QSet<QString> townsServed;
    for (const QString& map : refdb::column(m_db, sql))
        townsServed.insert(interiors().value(map, map));
    const QStringList towns = storageTowns();
    QVERIFY(towns.contains(QStringLiteral("prontera")));
    QStringList missing;
    for (const QString& town : towns) {
        if (!townsServed.contains(town))
            missing.append(town);
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char(' '))));
}

// The grid's column reads "Цена Купить/Продать": what a trader asks, then
// what he pays back, which is never more.
void TestReferenceData::pricesAreBuyThenSell() {
    static const QRegularExpression price(QStringLiteral("^(\\d+)/(\\d+)$"));
    QStringList bad;
    for (const QStringList& item :
         refdb::rows(m_db, QStringLiteral("select item, Buy_Sell from tabl2"))) {
        const QRegularExpressionMatch m = price.match(item.at(1));
        if (!m.hasMatch() || m.captured(1).toInt() <= 0 ||
            m.captured(2).toInt() > m.captured(1).toInt())
            bad.append(item.join(QLatin1Char(' ')));
    }
    QVERIFY2(bad.isEmpty(), qPrintable(bad.join(QStringLiteral(", "))));
}

// A doubled row shows the user the same line twice in a lookup grid, and a
// doubled name makes two rows the user cannot tell apart.
void TestReferenceData::noDuplicates_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("table");
    QTest::newRow("offer") << QStringLiteral("tab2_kod, tab3_kod, tab4_kod")
                           << QStringLiteral("Full");
    QTest::newRow("item") << QStringLiteral("item") << QStringLiteral("tabl2");
    QTest::newRow("place") << QStringLiteral("map, koord") << QStringLiteral("tabl3");
    QTest::newRow("trader") << QStringLiteral("trader") << QStringLiteral("tabl4");
    QTest::newRow("profession") << QStringLiteral("Profession") << QStringLiteral("Prof");
    QTest::newRow("skill") << QStringLiteral("skills_name") << QStringLiteral("skills");
    QTest::newRow("skill of a profession")
        << QStringLiteral("prof_kod, skills_kod") << QStringLiteral("skilprof");
    QTest::newRow("format of a skill")
        << QStringLiteral("skills1, skill_type1") << QStringLiteral("skilltype");
    QTest::newRow("format label") << QStringLiteral("\"ФорматСкилла\"")
                                  << QStringLiteral("skillFormat");
}

void TestReferenceData::noDuplicates() {
    QFETCH(QString, key);
    QFETCH(QString, table);
    const refdb::Rows doubled = refdb::rows(
        m_db, QStringLiteral("select %1 from %2 group by %1 having count(*) > 1").arg(key, table));
    QVERIFY2(doubled.isEmpty(), qPrintable(doubled.value(0).join(QLatin1Char(' '))));
}

// An item that no trader sells never shows in the trade search.
void TestReferenceData::everyItemIsOffered() {
    const QStringList unsold = refdb::column(
        m_db,
        QStringLiteral("select item from tabl2 where kod not in (select tab2_kod from Full)"));
    QVERIFY2(unsold.isEmpty(), qPrintable(unsold.join(QStringLiteral(", "))));
}

void TestReferenceData::professionsAndSkillsAreLinked() {
    const QStringList professions =
        refdb::column(m_db, QStringLiteral("select Profession from Prof where \"код\" not in "
                                           "(select prof_kod from skilprof)"));
    QVERIFY2(professions.isEmpty() || professions == QStringList{kBeginner},
             qPrintable(QStringLiteral("without skills: ") + professions.join(QLatin1Char(' '))));
    QVERIFY(refdb::column(
                m_db,
                QStringLiteral("select count(*) from Prof where Profession = '%1'").arg(kBeginner))
                .value(0) == QLatin1String("1"));

    const QStringList withoutFormat = refdb::column(
        m_db,
        QStringLiteral(
            "select skills_name from skills where kod not in (select skills1 from skilltype)"));
    QVERIFY2(withoutFormat.isEmpty(), qPrintable(withoutFormat.join(QStringLiteral(", "))));

    const QStringList withoutProfession = refdb::column(
        m_db,
        QStringLiteral(
            "select skills_name from skills where kod not in (select skills_kod from skilprof)"));
    QVERIFY2(withoutProfession.isEmpty(), qPrintable(withoutProfession.join(QStringLiteral(", "))));
}

// Blocks the lookup windows write from these names are skipped by the bot
// when it does not know a name, so every name is spelt exactly as the bot's
// tables (those the program carries) spell it.
void TestReferenceData::namesAreTheBotsNames_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<bool>("firstLine");
    using bottables::NameKind;
    QTest::newRow("skill") << int(NameKind::Skill)
                           << QStringLiteral("select skills_name from skills") << false;
    QTest::newRow("skill of a block text")
        << int(NameKind::Skill) << QStringLiteral("select fullskill from skilltype") << true;
    QTest::newRow("item") << int(NameKind::Item) << QStringLiteral("select item from tabl2")
                          << false;
    QTest::newRow("map of a place")
        << int(NameKind::Map) << QStringLiteral("select distinct map from tabl3") << false;
}

void TestReferenceData::namesAreTheBotsNames() {
    QFETCH(int, kind);
    QFETCH(QString, sql);
    QFETCH(bool, firstLine);
    const bottables::BotTables tables = bottables::bundledTables();
    const QStringList known = tables.of(bottables::NameKind(kind)).names();
    const QSet<QString> exact(known.cbegin(), known.cend());
    static const QRegularExpression opener(QStringLiteral("^\\S+ (.*) \\{$"));
    QStringList bad;
    for (const QString& value : refdb::column(m_db, sql)) {
        QString name = value;
        if (firstLine)
            name = opener.match(value.section(QStringLiteral("\r\n"), 0, 0)).captured(1);
        if (!exact.contains(name))
            bad.append(QLatin1Char('"') + value.left(60) + QLatin1Char('"'));
    }
    QVERIFY2(bad.isEmpty(), qPrintable(QString::number(bad.size()) + QStringLiteral(": ") +
                                       bad.join(QLatin1Char(' '))));
}

// A clear-skill template gets the skill's name in front of its first blank:
// the block it makes opens with a name the bot knows, for every skill.
void TestReferenceData::skillTemplatesNameTheBotsSkills() {
    const bottables::BotTables tables = bottables::bundledTables();
    const QStringList templates =
        refdb::column(m_db, QStringLiteral("select clear_skill_slot from ClearSkill"));
    QVERIFY(!templates.isEmpty());
    QStringList bad;
    for (const QString& name :
         refdb::column(m_db, QStringLiteral("select skills_name from skills"))) {
        for (const QString& stored : templates) {
            const QString text = blocktexts::skillFormatText(stored, true, name);
            const QString first = text.section(QStringLiteral("\r\n"), 0, 0);
            if (!namecheck::lineMarks(first, false, tables).empty())
                bad.append(first);
        }
    }
    QVERIFY2(bad.isEmpty(), qPrintable(bad.join(QStringLiteral(", "))));
}

// Every map a pick on the world map writes (a region, a dungeon button, the
// map of a storage spot) is one the bot's map table has.
void TestReferenceData::mapPicksAreTheBotsMaps() {
    const bottables::NameTable maps = bottables::bundledTables().maps;
    const QStringList known = maps.names();
    const QSet<QString> exact(known.cbegin(), known.cend());
    QStringList bad;
    for (const QString& map : worldMaps()) {
        if (!exact.contains(map))
            bad.append(map);
    }
    QVERIFY2(bad.isEmpty(), qPrintable(bad.join(QLatin1Char(' '))));
    for (const char* map : {"ayothaya", "treasure01", "treasure02"})
        QVERIFY2(worldMaps().contains(QLatin1String(map)), map);
}

QTEST_GUILESS_MAIN(TestReferenceData)
#include "test_referencedata.moc"
