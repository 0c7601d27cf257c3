#pragma once

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVector>

// The reference database as the build made it, opened read-only: the tests
// check the file the program ships, not a copy of its SQL.
namespace refdb {

using Rows = QVector<QStringList>;

inline QSqlDatabase open(const QString& connection) {
    const QString path = QStringLiteral(LUMSET_REFERENCE_DATABASE);
    if (!QFileInfo::exists(path))
        qFatal("The reference database %s has not been built", qPrintable(path));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    db.setDatabaseName(path);
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!db.open())
        qFatal("Cannot open %s: %s", qPrintable(path), qPrintable(db.lastError().text()));
    return db;
}

// Every row of a query, each value as text (null as empty text). A failing
// query is a fault of the schema or of the test and stops the run.
inline Rows rows(const QSqlDatabase& db, const QString& sql) {
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(sql))
        qFatal("%s\n%s", qPrintable(sql), qPrintable(query.lastError().text()));
    Rows result;
    while (query.next()) {
        QStringList row;
        for (int i = 0; i < query.record().count(); ++i)
            row.append(query.value(i).toString());
        result.append(row);
    }
    return result;
}

// The first column of every row.
inline QStringList column(const QSqlDatabase& db, const QString& sql) {
    QStringList values;
    for (const QStringList& row : rows(db, sql))
        values.append(row.value(0));
    return values;
}

} // namespace refdb
