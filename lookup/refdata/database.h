#pragma once

#include <QDeadlineTimer>
#include <QHash>
#include <QString>
#include <QStringList>

struct sqlite3;
struct sqlite3_stmt;

namespace refdata {

// Where the reference database is looked for, in this order: "Data/vodb.db"
// below the program's own folder, then below the working directory. The
// program's own comes first: a stray Data/vodb.db in whatever folder the
// editor was started from must not feed the picks.
QStringList databaseCandidates(const QString& programDir);
// The first of `paths` that exists (whatever it is: opening refuses what is
// not a regular file, rather than passing over it to the next), else the
// first one, whose opening then says it is missing.
QString firstExisting(const QStringList& paths);
inline QString findDatabase(const QString& programDir) {
    return firstExisting(databaseCandidates(programDir));
}
// What the window tells the player about the database in use: empty for the
// first candidate, else which one was taken and that the first is missing.
QString databaseNote(const QStringList& candidates, const QString& chosen);

// The connection to the reference database. It is opened read-only and as
// immutable: the program never writes the file, and no journal or WAL file
// is made beside it or read from there. Query texts come in the reference
// dialect (see jetdialect.h) and are translated and prepared once per text.
// Every query runs under a time limit, so a database made to never answer
// (an endless recursive view) stops with a message instead of freezing the
// program. Messages are in Russian and name the file.
class Database {
public:
    Database() = default;
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // How long one query may run, by default kQueryTimeLimitMs.
    static constexpr int kQueryTimeLimitMs = 10000;
    void setQueryTimeLimit(int milliseconds) { m_timeLimitMs = milliseconds; }

    // Opening an open connection does nothing. Only a regular file is
    // opened: a FIFO, a device or a folder is refused with the reason. A
    // failure (no file, not a database, unreadable) raises a LumsetError
    // naming the path and the reason; the connection stays closed.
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
    // The message for a failure with the engine's code `rc`, in Russian and
    // naming the file.
    QString failure(int rc) const;

    // Starts the clock of one query; the engine stops it with
    // SQLITE_INTERRUPT once the limit has passed.
    void startQuery();

private:
    int readNames();
    static int progress(void* database);

    sqlite3* m_db = nullptr;
    QString m_path;
    int m_timeLimitMs = kQueryTimeLimitMs;
    QDeadlineTimer m_deadline;
    // Table and column names of the schema by their case-folded form.
    QHash<QString, QString> m_names;
    QHash<QString, QString> m_translations;
    QHash<QString, sqlite3_stmt*> m_statements;
};

} // namespace refdata
