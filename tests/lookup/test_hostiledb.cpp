// A reference database made to hurt: files that are no database, a WAL file
// and leftover journals, a view that never ends, names that would add lines
// to the bot's file, a missing table. Each is refused or stopped with a
// message that names the file, and no pick writes what it must not.

#include "document/lumseterror.h"
#include "lookup/refdata/database.h"
#include "lookup/refdata/resultset.h"
#include "lookup/tdm.h"
#include "lookup/tfdb.h"
#include "lookup/tfskillconf.h"
#include "lookupwindows.h"
#include "support/gui/session.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <sqlite3.h>
#include <sys/stat.h>

using refdata::Database;
using refdata::ResultSet;

namespace {

// Builds a one-character string from a code point, so rows can name characters such as U+2028 that
// are hard to type in source.
QString cp(char32_t c) {
    return QString::fromUcs4(&c, 1);
}

// Runs SQL on a new database file at `path`: the schema of the reference
// data, then `sql`. Returns the engine's message, empty on success.
QString buildDatabase(const QString& path, const QString& sql, bool schema = true) {
    // sqlite3_open creates the file when it does not exist.
    sqlite3* db = nullptr;
    if (sqlite3_open(QFile::encodeName(path).constData(), &db) != SQLITE_OK)
        return QStringLiteral("cannot create");
    QByteArray all;
    if (schema) {
        // The schema is read from the source tree named by LUMSET_SOURCE_DIR. Passing schema=false
        // builds a file without the reference tables.
        QFile file(qEnvironmentVariable("LUMSET_SOURCE_DIR") + QStringLiteral("/data/schema.sql"));
        if (!file.open(QIODevice::ReadOnly))
            return QStringLiteral("no schema");
        all = file.readAll();
    }
    // The schema and the test SQL run as one script in a single sqlite3_exec, which stops at the
    // first failing statement.
    all += sql.toUtf8();
    char* error = nullptr;
    // No row callback is needed. SQLite allocates the error text, which sqlite3_free releases;
    // sqlite3_free also accepts null.
    const int rc = sqlite3_exec(db, all.constData(), nullptr, nullptr, &error);
    const QString message = rc == SQLITE_OK ? QString() : QString::fromUtf8(error);
    sqlite3_free(error);
    sqlite3_close(db);
    // An empty result means success, so callers compare it with QString().
    return message;
}

// Turns a LumsetError thrown by open into its message; an empty string means the file opened.
// Other exception types pass through.
QString openError(Database& db, const QString& path) {
    try {
        db.open(path);
    } catch (const LumsetError& error) {
        return error.message();
    }
    return QString();
}

// Trade rows whose texts come from `item`, `russian`, `map`, `koord`.
QString tradeRow(int kod, const QString& item, const QString& russian, const QString& map,
                 const QString& koord) {
    // A null QString becomes SQL NULL. Otherwise single quotes are doubled, so O'Hara becomes
    // 'O''Hara'.
    const auto quoted = [](const QString& text) {
        if (text.isNull())
            return QStringLiteral("NULL");
        QString escaped = text;
        return QLatin1Char('\'') + escaped.replace(QLatin1Char('\''), QStringLiteral("''")) +
               QLatin1Char('\'');
    };
    // One kod keys a row in each of four tables. arg(kod) fills every %1 first; the four-string
    // arg then fills %2 to %5. For kod 1 and item "a", this gives "INSERT INTO tabl2 VALUES (1,
    // 'a', ...".
    return QStringLiteral("INSERT INTO tabl2 VALUES (%1, %2, %3, '1/1');"
                          "INSERT INTO tabl3 VALUES (%1, %4, %5);"
                          "INSERT INTO tabl4 VALUES (%1, 'T');"
                          "INSERT INTO Full VALUES (%1, %1, %1);")
        .arg(kod)
        .arg(quoted(item), quoted(russian), quoted(map), quoted(koord));
}

} // namespace

class TestHostileDb : public QObject {
    Q_OBJECT

private slots:
    // What stands at the database's place but is no regular file is refused
    // at once with the reason, never handed to the engine (which would wait
    // on a FIFO for ever).
    void notAFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("FIFO") << "fifo"
                              << "FIFO";
        QTest::newRow("folder") << "folder"
                                << "папка";
        QTest::newRow("device") << "device"
                                << "устройство";
        QTest::newRow("missing") << "missing"
                                 << "файла нет";
    }
    // The 5000 ms bound checks that the open returns at once rather than blocking.
    void notAFile() {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QString path = dir.filePath(QStringLiteral("vodb.db"));
        // For "missing", nothing is created, and the path names an absent file.
        if (kind == QLatin1String("fifo"))
            QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        else if (kind == QLatin1String("folder"))
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("vodb.db")));
        else if (kind == QLatin1String("device"))
            path = QStringLiteral("/dev/zero");
        QElapsedTimer clock;
        clock.start();
        Database db;
        const QString error = openError(db, path);
        // elapsed() is in milliseconds.
        QVERIFY(clock.elapsed() < 5000);
        QVERIFY2(error.contains(reason), qPrintable(error));
        // The message must show the path with the platform's separators.
        QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
        // A refused open leaves the database closed.
        QVERIFY(!db.isOpen());
    }

    // A database in WAL mode, and leftover -journal, -wal and -shm files:
    // the file is read as it is, and nothing is made beside it.
    void journalsNeitherMadeNorRead_data() {
        QTest::addColumn<bool>("wal");
        QTest::addColumn<QStringList>("leftovers");
        QTest::newRow("WAL database") << true << QStringList();
        QTest::newRow("leftover journal") << false << QStringList{"-journal"};
        QTest::newRow("WAL database, leftover -wal and -shm")
            << true << QStringList{"-wal", "-shm"};
    }
    void journalsNeitherMadeNorRead() {
        QFETCH(bool, wal);
        QFETCH(QStringList, leftovers);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("vodb.db"));
        QCOMPARE(buildDatabase(path, QStringLiteral("%1 INSERT INTO Prof VALUES (1, 'Swordman');")
                                         .arg(wal ? "PRAGMA journal_mode=WAL;" : "")),
                 QString());
        for (const QString& suffix : leftovers) {
            QFile junk(path + suffix);
            QVERIFY(junk.open(QIODevice::WriteOnly));
            // About 2300 bytes of text that is no valid journal or WAL content.
            junk.write(QByteArray("left behind by a crash ").repeated(100));
        }
        // The file list after building and after the leftovers are placed: opening and querying
        // must add nothing to it.
        const QStringList before = QDir(dir.path()).entryList(QDir::Files);
        {
            Database db;
            QCOMPARE(openError(db, path), QString());
            ResultSet set(db);
            set.setText(QStringLiteral("select * from [Prof]"));
            set.open();
            QCOMPARE(set.rowCount(), 1);
            // Checked while db and set are still alive, and again after the block destroys them,
            // so neither reading nor closing makes files.
            QCOMPARE(QDir(dir.path()).entryList(QDir::Files), before);
        }
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), before);
    }

    // A view that never ends stops at the time limit with a message, at
    // opening as at a query.
    void endlessViewStops() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("vodb.db"));
        QCOMPARE(
            buildDatabase(
                path, QStringLiteral("DROP TABLE Prof; CREATE VIEW Prof AS WITH RECURSIVE n(x) AS "
                                     "(SELECT 1 UNION ALL SELECT x + 1 FROM n) "
                                     "SELECT x AS \"код\", 'p' AS Profession FROM n;")),
            QString());
        Database db;
        // A small limit keeps the test short; the 5000 ms bound below checks that the query gives
        // up well before it.
        db.setQueryTimeLimit(300);
        // Opening must succeed; only the query touches the view.
        QCOMPARE(openError(db, path), QString());
        ResultSet set(db);
        set.setText(QStringLiteral("select * from [Prof]"));
        QElapsedTimer clock;
        clock.start();
        QString error;
        try {
            set.open();
        } catch (const LumsetError& e) {
            error = e.message();
        }
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
        // The message must carry the word «прерван» and the file's path.
        QVERIFY2(error.contains(QStringLiteral("прерван")), qPrintable(error));
        QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
        // The set stays closed after the failed query.
        QVERIFY(!set.isOpen());
    }

    // A missing table is said in Russian, naming the file and the table.
    void missingTableNamed() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("vodb.db"));
        // The schema runs first, and then the skills table is dropped from it.
        QCOMPARE(buildDatabase(path, QStringLiteral("DROP TABLE skills;")), QString());
        Database db;
        db.open(path);
        ResultSet set(db);
        // TDM's skills query runs with "1" as its parameter, so it reads the missing table.
        set.setText(TDM::skillsQuery(), {QStringLiteral("1")});
        QString error;
        try {
            set.open();
        } catch (const LumsetError& e) {
            error = e.message();
        }
        // The table is named in «» quotes.
        QVERIFY2(error.contains(QStringLiteral("нет таблицы «skills»")), qPrintable(error));
        QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
    }

    // Rows whose names would add lines, or write an empty name: the pick
    // appends nothing and the window says why in a note.
    void hostileTradeRowsRefused_data() {
        // The value is passed to showForTradePick; the rows marked "sell NPC" use 0.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("russian");
        QTest::addColumn<QString>("map");
        QTest::addColumn<QString>("koord");
        const QString ok = QStringLiteral("ok");
        // An LF in the map would start a new line in the bot's file.
        QTest::newRow("map with LF") << 1 << ok << ok << "alberta\nadminPassword hacked"
                                     << "1 2";
        QTest::newRow("item with CR") << 1 << "Apple\rlockMap x" << ok << ok << "1 2";
        // U+2028 counts as a line break too.
        QTest::newRow("item with U+2028") << 1 << "Apple" + cp(0x2028) + "x" << ok << ok << "1 2";
        QTest::newRow("item with brace") << 1 << "Apple {" << ok << ok << "1 2";
        QTest::newRow("Russian name with LF") << 1 << ok << "Яблоко\nlockMap x" << ok << "1 2";
        // A null QString becomes NULL through tradeRow's quoting.
        QTest::newRow("NULL item") << 1 << QString() << ok << ok << "1 2";
        QTest::newRow("empty coordinates") << 1 << ok << ok << ok << "";
        QTest::newRow("sell NPC, NULL map") << 0 << ok << ok << QString() << "1 2";
        QTest::newRow("sell NPC, coordinates with brace") << 0 << ok << ok << ok << "1 }";
        QTest::newRow("sell NPC, map with LF") << 0 << ok << ok << "mor\nadminPassword x"
                                               << "1 2";
    }
    void hostileTradeRowsRefused() {
        QFETCH(int, mode);
        QFETCH(QString, item);
        QFETCH(QString, russian);
        QFETCH(QString, map);
        QFETCH(QString, koord);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("vodb.db"));
        QCOMPARE(buildDatabase(path, tradeRow(1, item, russian, map, koord)), QString());
        QStringList errors;
        // Message boxes are recorded and answered Ok; other dialogs are only shown. A refusal must
        // come as a note, not a box, so errors must stay empty.
        guicommon::setModalRunner([&errors](QDialog& dialog) {
            if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
                errors.append(box->text());
                return int(QMessageBox::Ok);
            }
            dialog.show();
            return 0;
        });
        TDM dm(path);
        TFDB fdb;
        fdb.attachDataModule(dm);
        {
            // Neither signal may fire for a refused row.
            QSignalSpy blocks(&fdb, &TFDB::buyBlockChosen);
            QSignalSpy picked(&fdb, &TFDB::sellNpcPicked);
            fdb.showForTradePick(mode);
            QVERIFY(QTest::qWaitForWindowExposed(&fdb));
            auto* grid = guitest::child<QTableView>(&fdb, QStringLiteral("DBGrid1"));
            QCOMPARE(grid->model()->rowCount(), 1);
            // Double-clicks column 0 in mode 1 and column 3 otherwise.
            lookuptest::clickRow(grid, 0, true, mode == 1 ? 0 : 3);
            QCOMPARE(blocks.size(), 0);
            QCOMPARE(picked.size(), 0);
            // The window stays open after the refusal.
            QVERIFY(fdb.isVisible());
            const auto* note = fdb.findChild<QLabel*>(QStringLiteral("TransientNote"));
            QVERIFY(note && note->isVisible());
            QVERIFY2(note->text().startsWith(QStringLiteral("Не добавлено")),
                     qPrintable(note->text()));
            fdb.close();
        }
        // Resets the runner so later tests get the default dialog handling.
        guicommon::setModalRunner({});
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
    }

    // Skill picks: a block text that would leave a setting outside its
    // block, or a skill name with a break written into a template.
    void hostileSkillRowsRefused_data() {
        QTest::addColumn<QString>("skillName");
        QTest::addColumn<QString>("fullskill");
        QTest::addColumn<int>("formatRow"); // 1: the format, 2: the template
        // The block closes its brace, and then a further setting line follows outside it.
        QTest::newRow("setting after the block")
            << "Bash"
            << "attackSkillSlot Bash {\n}\nadminPassword hacked" << 1;
        QTest::newRow("block left open") << "Bash"
                                         << "attackSkillSlot Bash {\n\tlvl 1" << 1;
        // This row tests the template path: the skill name, carrying a brace and an LF, is written
        // into the ClearSkill template.
        QTest::newRow("skill name with LF into a template") << "Bash {\n}\nlockMap x"
                                                            << "attackSkillSlot Bash {\n}" << 2;
        QTest::newRow("empty skill name into a template") << ""
                                                          << "attackSkillSlot Bash {\n}" << 2;
    }
    void hostileSkillRowsRefused() {
        QFETCH(QString, skillName);
        QFETCH(QString, fullskill);
        QFETCH(int, formatRow);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("vodb.db"));
        QString sql = tradeRow(1, QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("m"),
                               QStringLiteral("1 2"));
        // Format 1 uses the skilltype text for skill 1; format 2 uses the ClearSkill template with
        // the skill name. This matches the formatRow column.
        sql += QStringLiteral("INSERT INTO Prof VALUES (1, 'Swordman');"
                              "INSERT INTO skills VALUES (1, '%1', 'Удар');"
                              "INSERT INTO skilprof VALUES (1, 1);"
                              "INSERT INTO skillFormat VALUES (1, 'Атака');"
                              "INSERT INTO skillFormat VALUES (2, 'Пустая атака');"
                              "INSERT INTO skilltype VALUES (1, 1, '%2');"
                              "INSERT INTO ClearSkill VALUES (2, 'attackSkillSlot {\n\tlvl 1\n}');")
                   .arg(QString(skillName).replace(QLatin1Char('\''), QStringLiteral("''")),
                        QString(fullskill).replace(QLatin1Char('\''), QStringLiteral("''")));
        QCOMPARE(buildDatabase(path, sql), QString());
        TDM dm(path);
        TFSkillConf skillConf;
        skillConf.attachDataModule(dm);
        dm.openProfessions();
        QSignalSpy blocks(&skillConf, &TFSkillConf::skillBlockChosen);
        skillConf.BSkillAddClick();
        QVERIFY(QTest::qWaitForWindowExposed(&skillConf));
        // Two labels confirm that both skillFormat rows loaded.
        QCOMPARE(dm.formatLabels().size(), 2);
        skillConf.StringGrid1DblClick(formatRow);
        QCOMPARE(blocks.size(), 0);
        const auto* note = skillConf.findChild<QLabel*>(QStringLiteral("TransientNote"));
        QVERIFY(note && note->isVisible());
        // The other row is sound and still picks.
        skillConf.StringGrid1DblClick(3 - formatRow);
        QCOMPARE(blocks.size(), 1);
        skillConf.close();
    }

    // A broken table fails on every move in the grids: one box per showing
    // of the window, not one per move.
    void brokenTableOneBoxPerShowing() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("vodb.db"));
        QCOMPARE(buildDatabase(path, tradeRow(1, QStringLiteral("a"), QStringLiteral("a"),
                                              QStringLiteral("m"), QStringLiteral("1 2")) +
                                         QStringLiteral("INSERT INTO Prof VALUES (1, 'A');"
                                                        "INSERT INTO Prof VALUES (2, 'B');"
                                                        "INSERT INTO Prof VALUES (3, 'C');"
                                                        "DROP TABLE skills;")),
                 QString());
        QStringList errors;
        // Every dialog is answered Ok, and the text of each message box is kept for counting.
        guicommon::setModalRunner([&errors](QDialog& dialog) {
            if (auto* box = qobject_cast<QMessageBox*>(&dialog))
                errors.append(box->text());
            return int(QMessageBox::Ok);
        });
        TDM dm(path);
        TFSkillConf skillConf;
        skillConf.attachDataModule(dm);
        {
            // As start-up runs the chain for the first profession.
            guicommon::runRepeatedCommand(&skillConf, [&dm] { dm.openProfessions(); });
            QCOMPARE(errors.size(), 1);
            QVERIFY2(errors.at(0).contains(QStringLiteral("skills")), qPrintable(errors.at(0)));
            skillConf.BSkillAddClick();
            QVERIFY(QTest::qWaitForWindowExposed(&skillConf));
            auto* professions = guitest::child<QTableView>(&skillConf, QStringLiteral("DBGrid1"));
            for (int round = 0; round < 2; ++round) {
                // Four clicks, each moving the profession; however many fail, each round may add
                // only one box.
                for (const int row : {1, 2, 0, 1})
                    lookuptest::clickRow(professions, row);
                // One box from start-up plus one per showing so far: 2 after round 0 and 3 after
                // round 1.
                QCOMPARE(errors.size(), 2 + round);
                // Hiding and showing again starts a new showing, which may raise its own box.
                skillConf.hide();
                skillConf.BSkillAddClick();
                QVERIFY(QTest::qWaitForWindowExposed(&skillConf));
            }
            skillConf.close();
        }
        guicommon::setModalRunner({});
    }
};

QTEST_MAIN(TestHostileDb)
#include "test_hostiledb.moc"
