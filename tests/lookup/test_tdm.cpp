// The data module on the test database without any window: the trade search
// for given texts and the sell places, read row by row; the chain from a
// profession to its skills and from a skill to its formats and the
// clear-skill templates; what each format label stands for.

#include "lookup/tdm.h"
#include "lookuptestdb.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <sqlite3.h>

namespace {

// The clear-skill templates. In every chain case their labels come after the selected skill's own
// format labels, so with two own labels the first template is label 2.
const QStringList kTemplates{QStringLiteral("Пустая атака"), QStringLiteral("Пустой на себя"),
                             QStringLiteral("Без пробела")};

// The 1-based row of a set whose `column` holds `text`, or 0.
int rowOf(const refdata::ResultSet& set, const QString& column, const QString& text) {
    // Compares the cell in the named column by exact text and returns the row plus one. The select
    // calls and currentRow count from 1, so a match in row 0 gives 1 and 0 stays free for "not
    // found".
    for (int r = 0; r < set.rowCount(); ++r)
        if (set.cell(r, set.columnIndex(column)) == text)
            return r + 1;
    // Zero is the not-found value that follow checks before it selects anything.
    return 0;
}

// Every cell of one column, top to bottom, so a comparison also tests the order the set holds;
// callers sort first when only the contents matter.
QStringList columnOf(const refdata::ResultSet& set, const QString& column) {
    QStringList texts;
    for (int r = 0; r < set.rowCount(); ++r)
        texts.append(set.cell(r, set.columnIndex(column)));
    return texts;
}

} // namespace

// init gives each test a fresh module on the test database with the professions open, and cleanup
// drops it, so selections made in one test never reach the next.
class TestTdm : public QObject {
    Q_OBJECT
    std::unique_ptr<TDM> m_dm;

    // "Profession" or "Profession/Skill (rus)", chosen as the grids choose.
    void follow(const QString& path) {
        // The first part names a profession; an optional second part names a skill of it.
        const QStringList parts = path.split(QLatin1Char('/'));
        const int profession =
            rowOf(m_dm->professions(), QStringLiteral("Profession"), parts.at(0));
        // On failure QVERIFY2 returns only from follow, so a caller that goes on must check
        // QTest::currentTestFailed, as chain does.
        QVERIFY2(profession > 0, qPrintable(parts.at(0)));
        // The skill is looked up only after this call, because skills() lists the selected
        // profession's skills only once that profession is selected.
        m_dm->selectProfession(profession);
        if (parts.size() > 1) {
            const int skill =
                rowOf(m_dm->skills(), QStringLiteral("skills_name(rus)"), parts.at(1));
            QVERIFY2(skill > 0, qPrintable(parts.at(1)));
            m_dm->selectSkill(skill);
        }
    }

private slots:
    void init() {
        m_dm = std::make_unique<TDM>(lookuptest::testDatabase());
        // After this call the module already holds every offer and the first profession's first
        // skill, which filledAtCreation checks.
        m_dm->openProfessions();
    }
    void cleanup() { m_dm.reset(); }

    // Once opened: every offer, the first profession and its first skill.
    void filledAtCreation() {
        // Eight is every offer in the test database, the count the full trade query gives before
        // any search.
        QCOMPARE(m_dm->trades().rowCount(), 8);
        QCOMPARE(m_dm->trades().text(), TDM::fullTradeQuery());
        QCOMPARE(columnOf(m_dm->professions(), QStringLiteral("Profession")),
                 (QStringList{QStringLiteral("Swordman"), QStringLiteral("Acolyte"),
                              QStringLiteral("Novice"), QStringLiteral("Unknown")}));
        QCOMPARE(m_dm->professions().currentRow(), 1);
        QCOMPARE(m_dm->skills().currentRow(), 1);
        // The first skill of the first profession has one own label, "Атака", ahead of the three
        // templates.
        QCOMPARE(m_dm->formatLabels(), QStringList{QStringLiteral("Атака")} + kTemplates);
        QVERIFY(m_dm->formatsOpen());
    }

    // A database that cannot be opened gives no module and the reason.
    void createFails() {
        QString reason;
        // On failure create returns null and fills the reason, which names the path it could not
        // open.
        QCOMPARE(TDM::create({QStringLiteral("/nonexistent/Data/vodb.db")}, reason), nullptr);
        QVERIFY2(reason.contains(QStringLiteral("/nonexistent/Data/vodb.db")), qPrintable(reason));
        // The unique_ptr takes ownership of a module that create did make, so it is freed when the
        // test ends.
        std::unique_ptr<TDM> made(TDM::create({lookuptest::testDatabase()}, reason));
        QVERIFY(made);
        QCOMPARE(made->databasePath(), lookuptest::testDatabase());
    }

    // The texts are bound, not spliced; what is found is read row by row.
    void searchTrades_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("rus");
        QTest::addColumn<QString>("map");
        QTest::addColumn<QString>("textEnd");
        QTest::addColumn<QStringList>("parameters");
        QTest::addColumn<QStringList>("places");
        // With both texts empty there is no condition and no bound value, so the query ends right
        // after the join. The empty places list skips the row reading.
        QTest::newRow("none") << QString() << false << QString()
                              << QStringLiteral("[Full.tab4_kod]=[tabl4.kod])") << QStringList()
                              << QStringList();
        // With rus set, the item text is matched against [item(rus)]. Each typed text gets %
        // appended as a bound value, so both texts act as prefixes.
        QTest::newRow("Russian item and map")
            << QStringLiteral("ЯБЛ") << true << QStringLiteral("PRON")
            << QStringLiteral("[Full.tab4_kod]=[tabl4.kod] and [item(rus)] like ? and map like ?)")
            << QStringList{QStringLiteral("ЯБЛ%"), QStringLiteral("PRON%")}
            << QStringList{QStringLiteral("Apple|Яблоко|15/7|prontera|146 86|Торговец"),
                           QStringLiteral("Bad;Item --x|ЯБЛОЧНЫЙ пирог|5/2|prontera|146 86|"
                                          "Trader Joe")};
        // The quote travels inside the bound value, so the query text is the same as for any plain
        // item text.
        QTest::newRow("quote in the text")
            << QStringLiteral("O\"B") << false << QString()
            << QStringLiteral("[Full.tab4_kod]=[tabl4.kod] and item like ?)")
            << QStringList{QStringLiteral("O\"B%")}
            << QStringList{QStringLiteral("O\"Brien's Axe|Топор|300/150|mor|100 150|Торговец")};
    }
    void searchTrades() {
        QFETCH(QString, item);
        QFETCH(bool, rus);
        QFETCH(QString, map);
        QFETCH(QString, textEnd);
        QFETCH(QStringList, parameters);
        QFETCH(QStringList, places);
        m_dm->searchTrades(item, map, rus);
        const QString text = m_dm->trades().text();
        // Only the start and the end of the text are compared, so the shared base query can change
        // without touching these rows.
        QVERIFY2(text.startsWith(TDM::tradeQueryBase()) && text.endsWith(textEnd),
                 qPrintable(text));
        QCOMPARE(m_dm->trades().parameters(), parameters);
        // Only rows that expect places go on to read the offers.
        if (places.isEmpty())
            return;
        QStringList read;
        for (int row = 0; row < m_dm->trades().rowCount(); ++row) {
            // tradeOffer counts rows from 0, unlike selectProfession and selectSkill.
            const std::optional<TradeOffer> offer = m_dm->tradeOffer(row);
            QVERIFY(offer);
            read.append(QStringList{offer->item, offer->russianItem, offer->buySell, offer->map,
                                    offer->coordinates, offer->trader}
                            .join(QLatin1Char('|')));
        }
        // The read rows are sorted because the expected lists are written in sorted order.
        read.sort();
        QCOMPARE(read, places);
        // The positions just outside 0 to rowCount-1 on either side give no offer.
        QVERIFY(!m_dm->tradeOffer(-1));
        QVERIFY(!m_dm->tradeOffer(m_dm->trades().rowCount()));
    }

    // The sell places: map and coordinates only, in order.
    void sellPlaces() {
        m_dm->listSellPlaces();
        QCOMPARE(m_dm->trades().text(), TDM::distinctPlacesQuery());
        // Four distinct map and coordinate pairs come from the eight offers.
        QCOMPARE(m_dm->trades().rowCount(), 4);
        const std::optional<TradeOffer> third = m_dm->tradeOffer(2);
        QVERIFY(third);
        QCOMPARE(third->map + QLatin1Char(' ') + third->coordinates,
                 QStringLiteral("prontera 146 86"));
        // A place row fills only the map and the coordinates.
        QVERIFY(third->item.isEmpty() && third->trader.isEmpty());
    }

    // The sell places ignore letter case for the map, in every alphabet, so
    // the coordinates decide between one map written in several ways.
    void sellPlacesIgnoreCase() {
        // The test works on a copy in a temporary directory, so the shared test database stays
        // unchanged and the copy goes away with the directory.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("vodb.db"));
        QVERIFY(QFile::copy(lookuptest::testDatabase(), path));
        // The copy may keep the source's permissions, so owner write is set before sqlite inserts
        // into it.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        sqlite3* db = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
        // These places get offers through Full, since a place with no offer in Full is not
        // expected among the sell places.
        const char* const rows =
            "INSERT INTO tabl3 (kod, map, koord) VALUES (5, 'Mor', '55 60'), (6, 'MOR', '7 7'),"
            " (7, 'МОРОК', '5 5');"
            "INSERT INTO Full (tab2_kod, tab3_kod, tab4_kod) VALUES (1, 5, 1), (2, 6, 1), (3, 7, "
            "2);";
        // The result is kept and checked only after sqlite3_close, so the handle is closed even
        // when the insert fails.
        const int rc = sqlite3_exec(db, rows, nullptr, nullptr, nullptr);
        sqlite3_close(db);
        QCOMPARE(rc, SQLITE_OK);
        TDM dm(path);
        dm.listSellPlaces();
        QStringList places;
        for (int row = 0; row < dm.trades().rowCount(); ++row)
            places.append(dm.tradeOffer(row)->map + QLatin1Char(' ') +
                          dm.tradeOffer(row)->coordinates);
        // Maps that differ only in letter case sort together, and their coordinates decide the
        // order as text. For example, "100 150" comes before "55 60", which comes before "7 7",
        // because '1' < '5' < '7'; likewise "10 20" comes before "5 5".
        QCOMPARE(places, (QStringList{QStringLiteral("mor 100 150"), QStringLiteral("Mor 55 60"),
                                      QStringLiteral("MOR 7 7"), QStringLiteral("morroc 5 5"),
                                      QStringLiteral("prontera 146 86"),
                                      QStringLiteral("Морок 10 20"), QStringLiteral("МОРОК 5 5")}));
    }

    void chain_data() {
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<QStringList>("skills");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<bool>("formatsOpen");
        QTest::addColumn<bool>("lastChanges");
        const QStringList acolyte{QStringLiteral("Лечение"), QStringLiteral("Благословение")};
        // Лечение has two own formats, so its labels are those two followed by the templates.
        QTest::newRow("skill with formats")
            << QStringList{QStringLiteral("Acolyte/Лечение")} << acolyte
            << QStringList{QStringLiteral("На себя"), QStringLiteral("На пати")} + kTemplates
            << true << true;
        QTest::newRow("skill without formats: only the templates")
            << QStringList{QStringLiteral("Acolyte/Благословение")} << acolyte << kTemplates << true
            << true;
        // The last step lands on a skill of another profession. Its labels replace all earlier
        // ones rather than adding to them.
        QTest::newRow("through the skills: no old label stays")
            << QStringList{QStringLiteral("Acolyte/Лечение"),
                           QStringLiteral("Acolyte/Благословение"),
                           QStringLiteral("Swordman/Провокация")}
            << QStringList{QStringLiteral("Удар"), QStringLiteral("Провокация")}
            << QStringList{QStringLiteral("Атака")} + kTemplates << true << true;
        // A profession without skills empties the labels and closes the formats, and still signals
        // formatsChanged.
        QTest::newRow("profession without skills")
            << QStringList{QStringLiteral("Acolyte/Лечение"), QStringLiteral("Novice")}
            << QStringList() << QStringList() << false << true;
        // No code: the skills stay closed and the labels as they were, with
        // no skill to pick them for.
        QTest::newRow("profession without a code")
            << QStringList{QStringLiteral("Acolyte/Лечение"), QStringLiteral("Unknown")}
            << QStringList()
            << QStringList{QStringLiteral("На себя"), QStringLiteral("На пати")} + kTemplates
            << true << false;
    }
    void chain() {
        QFETCH(QStringList, paths);
        QFETCH(QStringList, skills);
        QFETCH(QStringList, labels);
        QFETCH(bool, formatsOpen);
        QFETCH(bool, lastChanges);
        // Whether the last step changes the labels (formatsChanged).
        std::unique_ptr<QSignalSpy> changed;
        for (const QString& path : paths) {
            // A fresh spy for each path, so after the loop it holds only the signals from the last
            // step.
            changed = std::make_unique<QSignalSpy>(m_dm.get(), &TDM::formatsChanged);
            follow(path);
            // Stops here after a failed lookup in follow, so the checks below don't run on a
            // half-made selection.
            if (QTest::currentTestFailed())
                return;
        }
        // Both lists are sorted, so only which skills are shown is compared, not their order.
        QStringList shown = columnOf(m_dm->skills(), QStringLiteral("skills_name(rus)"));
        shown.sort();
        skills.sort();
        QCOMPARE(shown, skills);
        QCOMPARE(m_dm->formatLabels(), labels);
        QCOMPARE(m_dm->formatsOpen(), formatsOpen);
        QCOMPARE(!changed->isEmpty(), lastChanges);
    }

    // What each label stands for: a format's block or a template, with the
    // current skill's names; nothing outside the labels or without a skill.
    void skillFormats() {
        follow(QStringLiteral("Acolyte/Лечение"));
        // skillFormat takes the label's 0-based index; index 1 is the second own format of
        // Лечение.
        const std::optional<SkillFormat> party = m_dm->skillFormat(1);
        QVERIFY(party);
        QCOMPARE(party->text, QStringLiteral("partySkill Heal {\n\tlvl 10\n}"));
        QCOMPARE(party->skillName, QStringLiteral("Heal"));
        QCOMPARE(party->russianSkillName, QStringLiteral("Лечение"));
        QVERIFY(!party->isTemplate);
        // Index 2 is the first template, right after Лечение's two own labels.
        const std::optional<SkillFormat> first = m_dm->skillFormat(2);
        QVERIFY(first && first->isTemplate);
        QCOMPARE(first->text, QStringLiteral("attackSkillSlot {\n\tlvl 1\n}"));
        // There are five labels, so 5 is one past the end.
        QVERIFY(!m_dm->skillFormat(5));
        QVERIFY(!m_dm->skillFormat(-1));
        // Reading leaves the chain where it was.
        QCOMPARE(m_dm->formatLabels().size(), 5);
        QCOMPARE(m_dm->skills().currentRow(),
                 rowOf(m_dm->skills(), QStringLiteral("skills_name"), QStringLiteral("Heal")));
        // A profession without a code leaves the labels as they were but no skill to read them
        // for, so even index 0 gives nothing.
        follow(QStringLiteral("Unknown"));
        QVERIFY(!m_dm->skillFormat(0));
    }
};

// A GUI-less test application, since the module shows no window.
QTEST_GUILESS_MAIN(TestTdm)
#include "test_tdm.moc"
