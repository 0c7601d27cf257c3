// The data layer on the test database: the query texts in the reference
// dialect give the results and result-column names the windows read, LIKE and
// ORDER BY ignore letter case in every alphabet, and the connection only reads.

#include "document/lumseterror.h"
#include "lookup/refdata/database.h"
#include "lookup/refdata/jetdialect.h"
#include "lookup/refdata/resultset.h"
#include "lookup/refdata/unicodelike.h"
#include "lookuptestdb.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <sqlite3.h>

using refdata::Database;
using refdata::ResultSet;

namespace {

// The where clause opens a parenthesis that this text leaves unclosed, so a row can append ')' for
// the whole join or add further conditions before closing it. Bracketed names keep their dot, as
// in [tabl2.item], and the rows below read them back under that same dotted text.
const QString kTradeBase = QStringLiteral(
    "Select [tabl2.item],[tabl2.item(Rus)],[tabl2.Buy_Sell],[map],[koord],[tabl4.trader] from "
    "[Full],[tabl2],[tabl3],[tabl4] where ([Full.tab2_kod]=[tabl2.kod] and "
    "[Full.tab3_kod]=[tabl3.kod] and "
    "[Full.tab4_kod]=[tabl4.kod]");

// All rows of a result, one column per entry, cells joined by '|'.
QStringList rowsOf(ResultSet& set) {
    QStringList rows;
    // Reads by index through cell(), with rows counted from zero, so it does not move or depend on
    // the cursor that next() and goToRow() drive; the rows come out in result order, so callers
    // compare order as well as content.
    for (int r = 0; r < set.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < set.columnCount(); ++c)
            cells.append(set.cell(r, c));
        rows.append(cells.join(QLatin1Char('|')));
    }
    return rows;
}

} // namespace

class TestRefData : public QObject {
    Q_OBJECT
private:
    // Shared by every test function: it is opened once in initTestCase, and each ResultSet below
    // is built on it.
    Database m_db;

private slots:
    void initTestCase() {
        // Stops the whole run with a readable message when the built test database is absent,
        // rather than letting each test fail on its own.
        QVERIFY2(QFile::exists(lookuptest::testDatabase()), "LUMSET_TEST_DATABASE not built");
        m_db.open(lookuptest::testDatabase());
    }

    // Every fixed text of the program runs and is read by the names the
    // windows use.
    void fixedTexts_data() {
        // parameters fill the ? placeholders in order; fields are read by name through
        // fieldText(), and each row of rows is those cells joined by '|'.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("parameters");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QStringList>("rows");
        // kTradeBase + ')' closes the where clause; eight rows come back, with Apple once for each
        // of its two places.
        QTest::newRow("full trade query")
            << kTradeBase + QLatin1Char(')') << QStringList()
            << QStringList{QStringLiteral("tabl2.item"),     QStringLiteral("tabl2.item(Rus)"),
                           QStringLiteral("tabl2.Buy_Sell"), QStringLiteral("map"),
                           QStringLiteral("koord"),          QStringLiteral("tabl4.trader")}
            << QStringList{
                   QStringLiteral("Apple|Яблоко|15/7|mor|100 150|Trader Joe"),
                   QStringLiteral("Apple|Яблоко|15/7|prontera|146 86|Торговец"),
                   QStringLiteral("apricot|Абрикос|20/10|mor|100 150|Trader Joe"),
                   QStringLiteral("Red_Potion|Красное зелье|50/25|prontera|146 86|Торговец"),
                   QStringLiteral("RedXPotion|Красная смесь|60/30|morroc|5 5|Trader Joe"),
                   QStringLiteral("Sword [old]|Меч \"старый\"|100/50|Морок|10 20|Торговец"),
                   QStringLiteral("Bad;Item --x|ЯБЛОЧНЫЙ пирог|5/2|prontera|146 86|Trader Joe"),
                   QStringLiteral("O\"Brien's Axe|Топор|300/150|mor|100 150|Торговец")};
        // Ordered by map without regard to case: the Cyrillic name last.
        QTest::newRow("distinct places")
            << QStringLiteral(
                   "Select DISTINCT  [map],[koord]from [Full],[tabl2],[tabl3],[tabl4]where "
                   "([Full.tab2_kod]=[tabl2.kod] and[Full.tab3_kod]=[tabl3.kod] "
                   "and[Full.tab4_kod]=[tabl4.kod])order by [map],[koord]")
            << QStringList() << QStringList{QStringLiteral("MAP"), QStringLiteral("Koord")}
            << QStringList{QStringLiteral("mor|100 150"), QStringLiteral("morroc|5 5"),
                           QStringLiteral("prontera|146 86"), QStringLiteral("Морок|10 20")};
        // Selected as skilprof.skills_kod but read as skills_kod, while the bracketed [tabl2.item]
        // above is read with its dot; the single parameter "2" binds to prof_kod.
        QTest::newRow("skills of a profession")
            << QStringLiteral("select skilprof.skills_kod, skills_name,[skills_name(rus)] from "
                              "skills,skilprof "
                              "where( skills_kod = skills.kod and prof_kod = ?)")
            << QStringList{QStringLiteral("2")}
            << QStringList{QStringLiteral("skills_kod"), QStringLiteral("skills_name"),
                           QStringLiteral("skills_name(rus)")}
            << QStringList{QStringLiteral("2|Heal|Лечение"),
                           QStringLiteral("3|Blessing|Благословение")};
        // The cell text keeps its newline and tab as stored, and the Cyrillic bracketed name is
        // read as written.
        QTest::newRow("formats of a skill")
            << QStringLiteral("select [ФорматСкилла],fullskill from skillFormat,skilltype where( "
                              "skilltype.skill_type1= skillFormat.kod and skilltype.skills1 = ?)")
            << QStringList{QStringLiteral("1")}
            << QStringList{QStringLiteral("ФорматСкилла"), QStringLiteral("fullskill")}
            << QStringList{QStringLiteral("Атака|attackSkillSlot Bash {\n\tlvl 10\n}")};
        // The table is written SkillFormaT and the column Kod, and both fields are read with every
        // letter's case flipped, so names match regardless of case on both sides.
        QTest::newRow("clear-skill templates, mixed-case names")
            << QStringLiteral(
                   "SELECT [ФорматСкилла],clear_skill_slot FROM ClearSkill,skillFormat where "
                   "SkillFormaT.Kod =ClearSkill.skill_slot")
            << QStringList()
            << QStringList{QStringLiteral("фОРМАТсКИЛЛА"), QStringLiteral("CLEAR_SKILL_SLOT")}
            << QStringList{QStringLiteral("Пустая атака|attackSkillSlot {\n\tlvl 1\n}"),
                           QStringLiteral("Пустой на себя|useSelf_skill {\n\tlvl 1\n}"),
                           QStringLiteral("Без пробела|abc")};
        // [КОД] and [Код] are the same column, and it is read back as "код": Cyrillic names fold
        // case too.
        QTest::newRow("Cyrillic name in another case")
            << QStringLiteral("select [КОД],[profession] from [prof] where [Код] = 3")
            << QStringList() << QStringList{QStringLiteral("код"), QStringLiteral("Profession")}
            << QStringList{QStringLiteral("3|Novice")};
    }
    void fixedTexts() {
        QFETCH(QString, text);
        QFETCH(QStringList, parameters);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, rows);
        ResultSet set(m_db);
        set.setText(text, parameters);
        set.open();
        QStringList read;
        // Walks the cursor from the first row until atEnd(), reading each named field of the
        // current row.
        for (; !set.atEnd(); set.next()) {
            QStringList cells;
            for (const QString& field : fields)
                cells.append(set.fieldText(field));
            read.append(cells.join(QLatin1Char('|')));
        }
        // Without ORDER BY the engine's order is not promised; with it, it is.
        if (!text.contains(QLatin1String("order by"))) {
            // The check looks for lowercase "order by" only, which the distinct-places text uses.
            read.sort();
            rows.sort();
        }
        QCOMPARE(read, rows);
    }

    // Double-quoted text is a string constant, never a name; a bare name that
    // is not in the schema is an error, not a string.
    void quotedConstants_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("equal to a constant")
            << QStringLiteral("select [item] from tabl2 where item = \"Apple\"")
            << QStringList{QStringLiteral("Apple")};
        // Were "item" taken as the column, every row would match; an empty result shows it is the
        // string.
        QTest::newRow("constant spelled like a column")
            << QStringLiteral("select [item] from tabl2 where item = \"item\"") << QStringList();
        // The doubled quote stands for one quote character in the constant.
        QTest::newRow("doubled quote inside")
            << QStringLiteral("select [item] from tabl2 where item = \"O\"\"Brien's Axe\"")
            << QStringList{QStringLiteral("O\"Brien's Axe")};
        // Both Яблоко and ЯБЛОЧНЫЙ пирог start with ябл once case is ignored; ordered by item,
        // Apple comes before Bad;Item --x.
        QTest::newRow("like with a constant")
            << QStringLiteral(
                   "select [item] from tabl2 where [item(rus)] like \"ябл%\" order by item")
            << QStringList{QStringLiteral("Apple"), QStringLiteral("Bad;Item --x")};
    }
    void quotedConstants() {
        QFETCH(QString, text);
        QFETCH(QStringList, rows);
        ResultSet set(m_db);
        set.setText(text);
        set.open();
        QCOMPARE(rowsOf(set), rows);
    }

    void unknownNameFails() {
        ResultSet set(m_db);
        set.setText(QStringLiteral("select nosuch from tabl2"));
        // A failed open throws and leaves the set closed.
        QVERIFY_THROWS_EXCEPTION(LumsetError, set.open());
        QVERIFY(!set.isOpen());
        // A second statement is refused, not dropped or run.
        set.setText(QStringLiteral("select item from tabl2; delete from tabl2"));
        QVERIFY_THROWS_EXCEPTION(LumsetError, set.open());
        // The connection itself takes double quotes for names only, so a
        // translated text can never slip a name through as a string.
        sqlite3_stmt* stmt = nullptr;
        // The raw handle is prepared directly, bypassing the translation, so this shows the
        // connection's own rule.
        QCOMPARE(
            sqlite3_prepare_v2(m_db.handle(), "select \"nosuch\" from tabl2", -1, &stmt, nullptr),
            SQLITE_ERROR);
        // sqlite3_prepare_v2 leaves stmt null on failure, and finalizing a null statement does
        // nothing.
        sqlite3_finalize(stmt);
    }

    void like_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("match");
        QTest::newRow("Cyrillic upper text")
            << QStringLiteral("ябл%") << QStringLiteral("ЯБЛОКО") << true;
        QTest::newRow("Cyrillic upper pattern")
            << QStringLiteral("ЯБЛ%") << QStringLiteral("яблоко") << true;
        QTest::newRow("ё and Ё") << QStringLiteral("Ёж") << QStringLiteral("ёЖ") << true;
        QTest::newRow("Latin") << QStringLiteral("APP%") << QStringLiteral("apple") << true;
        QTest::newRow("Greek") << QStringLiteral("Σοφ_α") << QStringLiteral("σΟΦΙΑ") << true;
        QTest::newRow("no prefix") << QStringLiteral("ябл%") << QStringLiteral("крем") << false;
        QTest::newRow("underscore one") << QStringLiteral("a_c") << QStringLiteral("abc") << true;
        QTest::newRow("underscore not none")
            << QStringLiteral("a_c") << QStringLiteral("ac") << false;
        QTest::newRow("underscore one Cyrillic")
            << QStringLiteral("_Б") << QStringLiteral("яб") << true;
        QTest::newRow("percent inside")
            << QStringLiteral("a%c%e") << QStringLiteral("abcde") << true;
        // The leading % must first take "a" and then give it back: it takes nothing, "aab" fails
        // against "aaa", so % takes one "a" and "aab" matches the rest.
        QTest::newRow("backtracking") << QStringLiteral("%aab") << QStringLiteral("aaab") << true;
        // Brackets are plain characters here, matched with case ignored, so "[a]" matches "[A]".
        QTest::newRow("bracket literal")
            << QStringLiteral("[a]%") << QStringLiteral("[A]x") << true;
        QTest::newRow("bracket not a class")
            << QStringLiteral("[ab]") << QStringLiteral("a") << false;
        // The blank in the pattern must meet a blank: the fourth character of morroc is 'r', so
        // this fails.
        QTest::newRow("trailing blank kept")
            << QStringLiteral("mor %") << QStringLiteral("morroc") << false;
        // A match must cover the whole text; a pattern without % matches no longer text.
        QTest::newRow("whole text") << QStringLiteral("abc") << QStringLiteral("abcd") << false;
        QTest::newRow("empty pattern") << QString() << QString() << true;
    }
    void like() {
        QFETCH(QString, pattern);
        QFETCH(QString, text);
        QFETCH(bool, match);
        // unicodeLike takes the pattern first, the text second.
        QCOMPARE(refdata::unicodeLike(pattern, text), match);
        // The same through the engine, with both operands bound.
        ResultSet set(m_db);
        // The text is the left operand and the pattern the right, the reverse of unicodeLike's
        // order; the query yields one row exactly when the match holds.
        set.setText(QStringLiteral("select 1 where ? like ?"), {text, pattern});
        set.open();
        QCOMPARE(set.rowCount(), match ? 1 : 0);
    }

    void likeWithEscape() {
        ResultSet set(m_db);
        // With '!' as the escape, "_" is literal, so RedXPotion, which a bare "_" would match, is
        // left out.
        set.setText(
            QStringLiteral("select item from tabl2 where item like ? escape '!' order by item"),
            {QStringLiteral("red!_%")});
        set.open();
        QCOMPARE(rowsOf(set), QStringList{QStringLiteral("Red_Potion")});
        // An escape of two characters is refused when the set opens.
        set.setText(QStringLiteral("select item from tabl2 where item like ? escape ?"),
                    {QStringLiteral("x"), QStringLiteral("!!")});
        QVERIFY_THROWS_EXCEPTION(LumsetError, set.open());
    }

    // Texts order without regard to case in every alphabet.
    void orderByIgnoresCase() {
        ResultSet set(m_db);
        // Compared byte-wise, "ЯБ" sorts before "Яб", which would put Яблоко first in descending
        // order; with case ignored the two agree up to "ябло", and 'ч' after 'к' puts ЯБЛОЧНЫЙ
        // пирог first.
        set.setText(QStringLiteral("select [item(Rus)] from tabl2 where kod in (1, 2, 6) order by "
                                   "[item(rus)] desc, [item]"));
        set.open();
        QCOMPARE(rowsOf(set), (QStringList{QStringLiteral("ЯБЛОЧНЫЙ пирог"),
                                           QStringLiteral("Яблоко"), QStringLiteral("Абрикос")}));
        // Here case does not decide: apple and apricot differ first at 'p' and 'r'.
        set.setText(QStringLiteral("select item from tabl2 where kod in (1, 2) order by item"));
        set.open();
        QCOMPARE(rowsOf(set), (QStringList{QStringLiteral("Apple"), QStringLiteral("apricot")}));
    }

    // The static cursor: numbered rows, null as empty text, nothing to read
    // past the end, an error for a row outside the result.
    void cursor() {
        ResultSet set(m_db);
        set.setText(QStringLiteral("select [Profession],[код] from [Prof]"));
        // Reading a field before open() throws.
        QVERIFY_THROWS_EXCEPTION(LumsetError, set.fieldText(QStringLiteral("код")));
        set.open();
        QCOMPARE(set.rowCount(), 4);
        // Cursor rows are numbered from one, unlike cell(), which counts from zero.
        QCOMPARE(set.currentRow(), 1);
        set.goToRow(4);
        QCOMPARE(set.fieldText(QStringLiteral("Profession")), QStringLiteral("Unknown"));
        // This row's null код reads as empty text.
        QCOMPARE(set.fieldText(QStringLiteral("код")), QString());
        set.next();
        QVERIFY(set.atEnd());
        QCOMPARE(set.fieldText(QStringLiteral("Profession")), QString());
        // Valid rows run from 1 to rowCount(), here 4, so both 5 and 0 throw.
        QVERIFY_THROWS_EXCEPTION(LumsetError, set.goToRow(5));
        QVERIFY_THROWS_EXCEPTION(LumsetError, set.goToRow(0));
        QVERIFY_THROWS_EXCEPTION(LumsetError, set.fieldText(QStringLiteral("nosuch")));
        set.setText(QStringLiteral("select 1"));
        // Setting a new text closes the set.
        QVERIFY(!set.isOpen());
    }

    // The program never writes the reference database.
    void readOnly() {
        ResultSet set(m_db);
        set.setText(QStringLiteral("delete from tabl2"));
        QVERIFY_THROWS_EXCEPTION(LumsetError, set.open());
        set.setText(QStringLiteral("select count(*) from tabl2"));
        set.open();
        // Still seven items: the refused delete changed nothing.
        QCOMPARE(set.cell(0, 0), QStringLiteral("7"));
    }

    void openFailures_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("create");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << QByteArray() << false << QStringLiteral("файла нет");
        QTest::newRow("not a database")
            << QByteArray("just text, not a database file at all\n").repeated(40) << true
            << QStringLiteral("не является базой данных SQLite");
    }
    void openFailures() {
        QFETCH(QByteArray, content);
        QFETCH(bool, create);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Data/vodb.db"));
        if (create) {
            QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("Data")));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        Database db;
        try {
            db.open(path);
            QFAIL("opened");
        } catch (const LumsetError& error) {
            QVERIFY2(error.message().contains(QDir::toNativeSeparators(path)),
                     qPrintable(error.message()));
            QVERIFY2(error.message().contains(reason), qPrintable(error.message()));
        }
        QVERIFY(!db.isOpen());
        // A failed open leaves the file system as it was; with the file missing, open creates no
        // file.
        QCOMPARE(QFile::exists(path), create);
    }

    // The program's own database comes first, then the working directory's,
    // which the note names when it is taken.
    void databaseLookupOrder() {
        QTemporaryDir work;
        QTemporaryDir program;
        const QString previous = QDir::currentPath();
        // Makes work the working directory, so the working-directory candidate resolves below
        // work.
        QVERIFY(QDir::setCurrent(work.path()));
        const QString inWork = QDir(work.path()).filePath(QStringLiteral("Data/vodb.db"));
        const QString inProgram = QDir(program.path()).filePath(QStringLiteral("Data/vodb.db"));
        const QStringList candidates{inProgram, inWork};
        QCOMPARE(refdata::databaseCandidates(program.path()), candidates);
        // With neither file present, the first candidate, the program's own path, is returned.
        QCOMPARE(refdata::findDatabase(program.path()), inProgram);
        QVERIFY(QDir(work.path()).mkpath(QStringLiteral("Data")));
        QVERIFY(QFile::copy(lookuptest::testDatabase(), inWork));
        QCOMPARE(refdata::findDatabase(program.path()), inWork);
        QVERIFY(
            refdata::databaseNote(candidates, inWork).contains(QDir::toNativeSeparators(inWork)));
        // Whatever stands at the program's own place is taken, and its
        // opening says what is wrong with it.
        QVERIFY(QDir(program.path()).mkpath(QStringLiteral("Data/vodb.db")));
        QCOMPARE(refdata::findDatabase(program.path()), inProgram);
        QCOMPARE(refdata::databaseNote(candidates, inProgram), QString());
        QVERIFY(QDir::setCurrent(previous));
    }
};

// Runs under QCoreApplication: nothing here needs a window.
QTEST_GUILESS_MAIN(TestRefData)
#include "test_refdata.moc"
