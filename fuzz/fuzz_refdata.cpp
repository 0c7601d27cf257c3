// libFuzzer target over what the player feeds the editor besides its file:
// the reference data layer and the values of the fields. The first byte of
// an input chooses what the rest is:
//   0  a query text in the reference dialect, run on a database built at
//      start whose names and values hold line breaks, braces and quotes;
//   1  the bytes of a database file, opened and given every query the
//      program runs;
//   2  values of the seven one-line fields (separated by NUL bytes), written
//      into a document and saved, and checked as picked names.
//
// Besides crashes and sanitizer reports it stops on these faults:
//  - a query runs past its time limit without being stopped;
//  - a field value without a line break is refused, or one with a break is
//    written, or a save adds or loses a line, or a value does not read back;
//  - a name the pick accepts adds a line to the file.
#include "document/blocksections.h"
#include "document/blocktexts.h"
#include "document/configlines.h"
#include "document/configvalues.h"
#include "document/lumseterror.h"
#include "document/pickedtext.h"
#include "document/settingsmap.h"
#include "lookup/refdata/database.h"
#include "lookup/refdata/resultset.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

namespace {

constexpr int kTimeLimitMs = 200;
QString g_dir;
std::unique_ptr<refdata::Database> g_hostile;

[[noreturn]] void fault(const char* what, const QString& detail) {
    std::fprintf(stderr, "\nfuzz_refdata: %s\n%s\n", what, qPrintable(detail));
    std::abort();
}

// The program's own query texts, as the windows and the data module run them.
const char* const kProgramQueries[] = {
    "Select [tabl2.item],[tabl2.item(Rus)],[tabl2.Buy_Sell],[map],[koord],[tabl4.trader] "
    "from [Full],[tabl2],[tabl3],[tabl4] where ([Full.tab2_kod]=[tabl2.kod] and "
    "[Full.tab3_kod]=[tabl3.kod] and [Full.tab4_kod]=[tabl4.kod])",
    "Select DISTINCT  [map],[koord]from [Full],[tabl2],[tabl3],[tabl4]where "
    "([Full.tab2_kod]=[tabl2.kod] and[Full.tab3_kod]=[tabl3.kod] "
    "and[Full.tab4_kod]=[tabl4.kod])order by [map],[koord]",
    "select * from [Prof]",
    "select skilprof.skills_kod, skills_name,[skills_name(rus)] from skills,skilprof "
    "where( skills_kod = skills.kod and prof_kod = 1)",
    "select [ФорматСкилла],fullskill from skillFormat,skilltype where( "
    "skilltype.skill_type1= skillFormat.kod and skilltype.skills1 = 1)",
    "SELECT [ФорматСкилла],clear_skill_slot FROM ClearSkill,skillFormat where "
    "SkillFormaT.Kod =ClearSkill.skill_slot",
};

// Runs a query text; every cell is read. Only the engine's or the layer's
// error may stop it, and only within the time limit.
void runQuery(refdata::Database& db, const QString& text) {
    QElapsedTimer clock;
    clock.start();
    try {
        refdata::ResultSet set(db);
        set.setText(text);
        set.open();
        for (int r = 0; r < set.rowCount(); ++r) {
            for (int c = 0; c < set.columnCount(); ++c)
                (void)set.cell(r, c);
        }
    } catch (const LumsetError&) {
    }
    if (clock.elapsed() > 20 * kTimeLimitMs)
        fault("a query ran past its time limit", text);
}

void buildHostileDatabase(const QString& path) {
    sqlite3* db = nullptr;
    if (sqlite3_open(QFile::encodeName(path).constData(), &db) != SQLITE_OK)
        fault("cannot build the hostile database", path);
    const char* sql =
        "CREATE TABLE Full (tab2_kod, tab3_kod, tab4_kod);"
        "CREATE TABLE tabl2 (kod INTEGER PRIMARY KEY, item, \"item(Rus)\", Buy_Sell);"
        "CREATE TABLE tabl3 (kod INTEGER PRIMARY KEY, map, koord);"
        "CREATE TABLE tabl4 (kod INTEGER PRIMARY KEY, trader);"
        "CREATE TABLE Prof (\"код\" INTEGER, Profession);"
        "CREATE TABLE \"we]ird\"\"name\" (\"a\nb\", \"{\");"
        "CREATE VIEW endless AS WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n) "
        "SELECT x FROM n;"
        "INSERT INTO tabl2 VALUES (1, 'a' || char(10) || 'adminPassword x', '{', '1/1');"
        "INSERT INTO tabl2 VALUES (2, NULL, '', NULL);"
        "INSERT INTO tabl3 VALUES (1, 'mor' || char(13), '1 }');"
        "INSERT INTO tabl4 VALUES (1, char(8232));"
        "INSERT INTO Full VALUES (1, 1, 1), (2, 1, 1);"
        "INSERT INTO Prof VALUES (1, 'x'), (NULL, NULL);";
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        fault("cannot build the hostile database", QString::fromUtf8(sqlite3_errmsg(db)));
    sqlite3_close(db);
}

void fuzzQueryText(const QByteArray& bytes) {
    runQuery(*g_hostile, QString::fromUtf8(bytes));
}

void fuzzDatabaseFile(const QByteArray& bytes) {
    const QString path = g_dir + QStringLiteral("input.db");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        fault("cannot write the input database", path);
    file.close();
    refdata::Database db;
    db.setQueryTimeLimit(kTimeLimitMs);
    QElapsedTimer clock;
    clock.start();
    try {
        db.open(path);
    } catch (const LumsetError&) {
        if (clock.elapsed() > 20 * kTimeLimitMs)
            fault("opening ran past its time limit", path);
        return;
    }
    for (const char* text : kProgramQueries)
        runQuery(db, QString::fromUtf8(text));
}

const char* const kFieldKeys[] = {"username",      "password",     "lockMap",        "followTarget",
                                  "adminPassword", "sellAuto_npc", "storageAuto_npc"};

int rowOf(const char* key) {
    for (int row = 0; row < kSettingCount; ++row) {
        if (qstrcmp(kSettingMappings[row].key, key) == 0)
            return row;
    }
    fault("no such key", QString::fromLatin1(key));
}

bool hasFileBreak(const QString& text) {
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

void checkPickedBlock(const QString& name) {
    const QString memo = blocktexts::buyBlock(name, name, name + QStringLiteral(" 1 2"));
    QStringList block = memo.split(QStringLiteral("\r\n"));
    block = block.mid(0, block.indexOf(QStringLiteral("}")) + 1);
    ConfigLines doc(QStringList{QStringLiteral("######## Autostorage/autosell ########"),
                                QStringLiteral("sellAuto 1")});
    try {
        StoreBlocks(doc, BlockMemos{std::nullopt, memo, std::nullopt});
        const ConfigLines saved = ConfigLines::decode(doc.encode(), QStringLiteral("fuzz"));
        const std::vector<blocks::Block> found = blocks::findBlocks(saved.lines());
        if (found.size() != 1 || saved.lines().mid(found[0].first, block.size()) != block)
            fault("an accepted name changed its block", saved.lines().join(QLatin1Char('\n')));
    } catch (const LumsetError& error) {
        fault("an accepted name broke the save", error.message() + QLatin1Char('\n') + name);
    }
}

void fuzzFieldValues(const QByteArray& bytes) {
    const QList<QByteArray> parts = bytes.split('\0');
    QStringList document;
    std::vector<std::optional<QString>> values(kSettingCount);
    bool breaks = false;
    for (int i = 0; i < int(std::size(kFieldKeys)); ++i) {
        document.append(QString::fromLatin1(kFieldKeys[i]) + QStringLiteral(" old"));
        const QString value = QString::fromUtf8(parts.value(i));
        values[size_t(rowOf(kFieldKeys[i]))] = value;
        breaks = breaks || hasFileBreak(value);

        // A name the pick accepts, made into a buy block as the trade search
        // makes one, comes back from the file as that one block.
        if (pickedtext::problem(pickedtext::Kind::Name, QStringLiteral("x"), value).isEmpty())
            checkPickedBlock(value);
    }
    ConfigLines lines{QStringList(document)};
    lines.normalizeLineBreaks();
    try {
        writeSettingValues(lines, values);
    } catch (const LumsetError& error) {
        if (!breaks)
            fault("a value without a line break was refused", error.message());
        return;
    }
    if (breaks)
        fault("a value with a line break was written",
              QString::fromUtf8(bytes.toPercentEncoding()));
    const ConfigLines saved = ConfigLines::decode(lines.encode(), QStringLiteral("fuzz"));
    if (saved.count() != qsizetype(document.size()))
        fault("a save added or lost lines", saved.lines().join(QLatin1Char('\n')));
    const std::vector<LoadedSetting> loaded = loadSettings(saved);
    for (const char* key : kFieldKeys) {
        const int row = rowOf(key);
        if (!loaded[size_t(row)].present || loaded[size_t(row)].value != *values[size_t(row)])
            fault("a value did not read back", QString::fromLatin1(key));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static QTemporaryDir dir;
    if (!dir.isValid())
        fault("no temporary folder", dir.errorString());
    g_dir = dir.path() + QLatin1Char('/');
    buildHostileDatabase(g_dir + QStringLiteral("hostile.db"));
    g_hostile = std::make_unique<refdata::Database>();
    g_hostile->setQueryTimeLimit(kTimeLimitMs);
    g_hostile->open(g_dir + QStringLiteral("hostile.db"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const QByteArray rest(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    switch (data[0] % 3) {
    case 0:
        fuzzQueryText(rest);
        break;
    case 1:
        fuzzDatabaseFile(rest);
        break;
    default:
        fuzzFieldValues(rest);
        break;
    }
    return 0;
}
