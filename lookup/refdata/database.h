#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

struct sqlite3;
struct sqlite3_stmt;

namespace refdata {

// Where the reference database is looked for, in this order: "Data/vodb.db"
// below the working directory, then below the program's own folder, so the
// editor also starts from a desktop menu or another folder.
QStringList databaseCandidates(const QString& programDir);
// The first of `paths` that is a file, else the last one (whose opening then
// fails with the engine's reason).
QString firstExisting(const QStringList& paths);
inline QString findDatabase(const QString& programDir) {
    return firstExisting(databaseCandidates(programDir));
}

// The connection to the reference database. It is opened read-only: the
// program never writes the file. Query texts come in the reference dialect
// (see jetdialect.h) and are translated and prepared once per text.
class Database {
public:
    Database() = default;
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opening an open connection does nothing. Failure (no file, not a
    // database, unreadable) raises a LumsetError naming the path and the
    // engine's reason; the connection stays closed.
    void open(const QString& path);
    void close();
    bool isOpen() const { return m_db != nullptr; }
    const QString& path() const { return m_path; }

    // The prepared statement for a query text, reset and with its bindings
    // cleared; owned by the connection. Raises a LumsetError with the
    // engine's message when the text does not compile.
    sqlite3_stmt* statement(const QString& jetText);
    QString translated(const QString& jetText);

    sqlite3* handle() const { return m_db; }
    // The engine's message of the last failure on this connection.
    QString lastError() const;

private:
    void readNames();

    sqlite3* m_db = nullptr;
    QString m_path;
    // Table and column names of the schema by their case-folded form.
    QHash<QString, QString> m_names;
    QHash<QString, QString> m_translations;
    QHash<QString, sqlite3_stmt*> m_statements;
};

} // namespace refdata
