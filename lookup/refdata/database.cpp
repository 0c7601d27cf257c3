#include "lookup/refdata/database.h"

#include "document/fileio.h"
#include "document/lumseterror.h"
#include "lookup/refdata/jetdialect.h"
#include "lookup/refdata/unicodelike.h"

#include <QDir>
#include <QFileInfo>
#include <sqlite3.h>

namespace refdata {

QStringList databaseCandidates(const QString& programDir) {
    const QString relative = QStringLiteral("Data/vodb.db");
    QStringList paths;
    if (!programDir.isEmpty())
        paths.append(QDir(programDir).absoluteFilePath(relative));
    const QString inWorkingDir = QDir::current().absoluteFilePath(relative);
    if (paths.isEmpty() || QDir::cleanPath(inWorkingDir) != QDir::cleanPath(paths.front()))
        paths.append(inWorkingDir);
    return paths;
}

QString firstExisting(const QStringList& paths) {
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (info.exists() || info.isSymLink())
            return path;
    }
    return paths.value(0);
}

QString databaseNote(const QStringList& candidates, const QString& chosen) {
    if (candidates.isEmpty() || chosen == candidates.front())
        return {};
    return QStringLiteral(
               "Справочная база взята из рабочей папки: %1 (в папке программы её нет: %2)")
        .arg(QDir::toNativeSeparators(chosen), QDir::toNativeSeparators(candidates.front()));
}

namespace {

// The engine's URI for a file: opened read-only and as immutable, so that no
// lock, journal, -wal or -shm file is made or read. Every byte of the path
// that could end or change the URI is escaped.
QByteArray immutableUri(const QString& path) {
    const QByteArray file = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    return "file:" + file.toPercentEncoding("/") + "?mode=ro&immutable=1";
}

// The engine's reason for a failure, in Russian: the usual ones by their
// code, the rest with the engine's own words.
QString engineReason(int rc, const QString& engineMessage, int timeLimitMs) {
    const QString ofMissing = QStringLiteral("no such table: ");
    const QString ofColumn = QStringLiteral("no such column: ");
    switch (rc & 0xff) {
    case SQLITE_INTERRUPT:
        return QStringLiteral("запрос не закончился за %1 с и прерван (в базе, возможно, "
                              "бесконечное представление)")
            .arg(timeLimitMs / 1000.0, 0, 'g', 3);
    case SQLITE_NOTADB:
        return QStringLiteral("файл не является базой данных SQLite");
    case SQLITE_CORRUPT:
        return QStringLiteral("база данных повреждена");
    case SQLITE_CANTOPEN:
        return QStringLiteral("файл не открывается");
    case SQLITE_IOERR:
        return QStringLiteral("ошибка чтения файла");
    case SQLITE_NOMEM:
    case SQLITE_TOOBIG:
        return QStringLiteral("не хватило памяти");
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return QStringLiteral("нет доступа");
    default:
        break;
    }
    if (engineMessage.startsWith(ofMissing))
        return QStringLiteral("в базе нет таблицы «%1»").arg(engineMessage.mid(ofMissing.size()));
    if (engineMessage.startsWith(ofColumn))
        return QStringLiteral("в базе нет столбца «%1»").arg(engineMessage.mid(ofColumn.size()));
    return QStringLiteral("ошибка базы данных: %1").arg(engineMessage);
}

QString openFailure(const QString& path, const QString& reason) {
    return QStringLiteral("Не удалось открыть справочную базу «%1»: %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

} // namespace

Database::~Database() {
    close();
}

void Database::open(const QString& path) {
    if (m_db)
        return;
    // The engine would wait on a FIFO for a writer that never comes, and
    // report a folder as a disk error: only a regular file is handed over.
    const QString notAFile = fileio::regularFileProblem(path);
    if (!notAFile.isEmpty())
        throw LumsetError(openFailure(path, notAFile));
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(immutableUri(path).constData(), &db,
                             SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
    m_db = db;
    if (rc == SQLITE_OK) {
        // Names in double quotes only: a double-quoted text must never turn
        // into a string constant behind the program's back.
        sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
        sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
        sqlite3_progress_handler(db, 1000, &Database::progress, this);
        startQuery();
        // Opening is lazy: reading the schema finds a file that is no
        // database or cannot be read.
        rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK)
            rc = readNames();
    }
    if (rc != SQLITE_OK) {
        const QString reason = engineReason(
            rc, db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc)),
            m_timeLimitMs);
        m_db = nullptr;
        m_names.clear();
        sqlite3_close_v2(db);
        throw LumsetError(openFailure(path, reason));
    }
    registerUnicodeFunctions(db);
    m_path = path;
}

void Database::startQuery() {
    m_deadline = QDeadlineTimer(m_timeLimitMs);
}

int Database::progress(void* database) {
    return static_cast<Database*>(database)->m_deadline.hasExpired() ? 1 : 0;
}

QString Database::failure(int rc) const {
    const QString engine =
        m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QString::fromUtf8(sqlite3_errstr(rc));
    return QStringLiteral("Справочная база «%1»: %2")
        .arg(QDir::toNativeSeparators(m_path), engineReason(rc, engine, m_timeLimitMs));
}

void Database::close() {
    for (sqlite3_stmt* stmt : std::as_const(m_statements))
        sqlite3_finalize(stmt);
    m_statements.clear();
    m_translations.clear();
    m_names.clear();
    if (m_db)
        sqlite3_close_v2(m_db);
    m_db = nullptr;
}

QString Database::lastError() const {
    return m_db ? QString::fromUtf8(sqlite3_errmsg(m_db))
                : QStringLiteral("Справочная база не открыта");
}

// The names of every table and view and their columns. The schema is the
// file's own, so a name may be anything, and a broken view fails here.
int Database::readNames() {
    sqlite3_stmt* tables = nullptr;
    // The engine's own tables (the planner's statistics) are no names of
    // the reference data.
    int rc = sqlite3_prepare_v2(m_db,
                                "SELECT name FROM sqlite_master WHERE type IN ('table','view') "
                                "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'",
                                -1, &tables, nullptr);
    QStringList tableNames;
    if (rc == SQLITE_OK)
        rc = SQLITE_ROW;
    while (rc == SQLITE_ROW && (rc = sqlite3_step(tables)) == SQLITE_ROW)
        tableNames.append(
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(tables, 0))));
    sqlite3_finalize(tables);
    if (rc != SQLITE_DONE)
        return rc;
    for (const QString& table : std::as_const(tableNames)) {
        m_names.insert(nameKey(table), table);
        sqlite3_stmt* columns = nullptr;
        rc = sqlite3_prepare_v2(m_db, "SELECT name FROM pragma_table_info(?1)", -1, &columns,
                                nullptr);
        const QByteArray utf8 = table.toUtf8();
        if (rc == SQLITE_OK) {
            sqlite3_bind_text(columns, 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
            rc = SQLITE_ROW;
        }
        while (rc == SQLITE_ROW && (rc = sqlite3_step(columns)) == SQLITE_ROW) {
            const QString column =
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(columns, 0)));
            m_names.insert(nameKey(column), column);
        }
        sqlite3_finalize(columns);
        // A view that does not compile has no columns to offer; its name
        // stays known, and a query that uses it fails with the reason.
        if (rc != SQLITE_DONE && (rc & 0xff) != SQLITE_ERROR)
            return rc;
    }
    return SQLITE_OK;
}

QString Database::translated(const QString& jetText) {
    auto it = m_translations.constFind(jetText);
    if (it == m_translations.constEnd())
        it = m_translations.insert(jetText, translateJetQuery(jetText, m_names));
    return *it;
}

sqlite3_stmt* Database::statement(const QString& jetText) {
    if (!m_db)
        throw LumsetError(QStringLiteral("Справочная база не открыта"));
    sqlite3_stmt* stmt = m_statements.value(jetText);
    if (stmt) {
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        return stmt;
    }
    const QByteArray sql = translated(jetText).toUtf8();
    const char* tail = nullptr;
    startQuery();
    const int rc = sqlite3_prepare_v2(m_db, sql.constData(), int(sql.size()), &stmt, &tail);
    if (rc != SQLITE_OK)
        throw LumsetError(failure(rc));
    // One statement per text: anything after it would not run, so it is
    // refused rather than silently dropped.
    while (tail && *tail &&
           (*tail == ' ' || *tail == '\t' || *tail == '\r' || *tail == '\n' || *tail == ';'))
        ++tail;
    if (!stmt || (tail && *tail)) {
        sqlite3_finalize(stmt);
        throw LumsetError(QStringLiteral("В тексте запроса должна быть ровно одна команда"));
    }
    m_statements.insert(jetText, stmt);
    return stmt;
}

} // namespace refdata
