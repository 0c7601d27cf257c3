#include "lookup/refdata/database.h"

#include "document/lumseterror.h"
#include "lookup/refdata/jetdialect.h"
#include "lookup/refdata/unicodelike.h"

#include <QDir>
#include <QFileInfo>
#include <sqlite3.h>

namespace refdata {

QStringList databaseCandidates(const QString& programDir) {
    const QString relative = QStringLiteral("Data/vodb.db");
    QStringList paths{QDir::current().absoluteFilePath(relative)};
    if (!programDir.isEmpty()) {
        const QString besideProgram = QDir(programDir).absoluteFilePath(relative);
        if (QDir::cleanPath(besideProgram) != QDir::cleanPath(paths.front()))
            paths.append(besideProgram);
    }
    return paths;
}

QString firstExisting(const QStringList& paths) {
    for (const QString& path : paths)
        if (QFileInfo(path).isFile())
            return path;
    return paths.value(paths.size() - 1);
}

Database::~Database() {
    close();
}

void Database::open(const QString& path) {
    if (m_db)
        return;
    sqlite3* db = nullptr;
    const QByteArray file = QFile::encodeName(path);
    int rc =
        sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    QString reason;
    if (rc == SQLITE_OK) {
        // Names in double quotes only: a double-quoted text must never turn
        // into a string constant behind the program's back.
        sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
        sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
        // Opening is lazy: reading the schema finds a file that is no
        // database or cannot be read.
        rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    }
    if (rc != SQLITE_OK) {
        reason = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_close_v2(db);
        throw LumsetError(QStringLiteral("Cannot open the reference database \"%1\": %2")
                              .arg(QDir::toNativeSeparators(path), reason));
    }
    registerUnicodeFunctions(db);
    m_db = db;
    m_path = path;
    readNames();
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
                : QStringLiteral("The connection is closed");
}

void Database::readNames() {
    sqlite3_stmt* tables = nullptr;
    // The engine's own tables (the planner's statistics) are no names of
    // the reference data.
    sqlite3_prepare_v2(m_db,
                       "SELECT name FROM sqlite_master WHERE type IN ('table','view') "
                       "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'",
                       -1, &tables, nullptr);
    QStringList tableNames;
    while (tables && sqlite3_step(tables) == SQLITE_ROW)
        tableNames.append(
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(tables, 0))));
    sqlite3_finalize(tables);
    for (const QString& table : std::as_const(tableNames)) {
        m_names.insert(nameKey(table), table);
        sqlite3_stmt* columns = nullptr;
        sqlite3_prepare_v2(m_db, "SELECT name FROM pragma_table_info(?1)", -1, &columns, nullptr);
        const QByteArray utf8 = table.toUtf8();
        sqlite3_bind_text(columns, 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        while (columns && sqlite3_step(columns) == SQLITE_ROW) {
            const QString column =
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(columns, 0)));
            m_names.insert(nameKey(column), column);
        }
        sqlite3_finalize(columns);
    }
}

QString Database::translated(const QString& jetText) {
    auto it = m_translations.constFind(jetText);
    if (it == m_translations.constEnd())
        it = m_translations.insert(jetText, translateJetQuery(jetText, m_names));
    return *it;
}

sqlite3_stmt* Database::statement(const QString& jetText) {
    if (!m_db)
        throw LumsetError(QStringLiteral("The connection to the reference database is closed"));
    sqlite3_stmt* stmt = m_statements.value(jetText);
    if (stmt) {
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        return stmt;
    }
    const QByteArray sql = translated(jetText).toUtf8();
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(m_db, sql.constData(), int(sql.size()), &stmt, &tail) != SQLITE_OK)
        throw LumsetError(lastError());
    // One statement per text: anything after it would not run, so it is
    // refused rather than silently dropped.
    while (tail && *tail &&
           (*tail == ' ' || *tail == '\t' || *tail == '\r' || *tail == '\n' || *tail == ';'))
        ++tail;
    if (!stmt || (tail && *tail)) {
        sqlite3_finalize(stmt);
        throw LumsetError(QStringLiteral("A query text must hold exactly one statement"));
    }
    m_statements.insert(jetText, stmt);
    return stmt;
}

} // namespace refdata
