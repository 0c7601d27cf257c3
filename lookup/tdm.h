#pragma once

#include "lookup/refdata/database.h"
#include "lookup/refdata/resultset.h"

#include <QObject>
#include <QString>
#include <QStringList>

class TFDB;
class TFSkillConf;

// The database module: the connection to the reference database and the
// four result sets the two lookup windows show. It has no window. Created
// after both lookup windows, it fills them at once, and from then on keeps a
// chain of selections up to date on its own: a new current profession re-runs
// the skills query; a new current skill re-runs the formats query and refills
// the skill picker's format grid with the skill's formats followed by the
// clear-skill templates.
class TDM : public QObject {
    Q_OBJECT
public:
    // Opens the database read-only and runs the trade search; a failure
    // there raises a LumsetError and start-up must end. A failure in the
    // professions chain that follows is shown in the error box and start-up
    // goes on with the lists as far as they were filled.
    TDM(TFDB& fdb, TFSkillConf& skillConf, const QString& databasePath, QObject* parent = nullptr);
    ~TDM() override;

    // Start-up's way in: the module on the first of `candidates` that
    // exists, else on the last one. When it cannot be made, the error box
    // names every path looked for and the engine's reason, and the result is
    // null: the program must not go on without its reference data.
    static TDM* create(TFDB& fdb, TFSkillConf& skillConf, const QStringList& candidates,
                       QObject* parent = nullptr);

    // The query texts of the chain. A code read from the database is bound
    // to the ? of the text rather than spliced into it, so whatever a row
    // holds can only be compared, never run.
    static QString skillsQuery();
    static QString formatsQuery();
    static QString clearSkillQuery();

    refdata::Database Connection1;
    // The trade offers, or the distinct trader places; set by TFDB.
    refdata::ResultSet Query1;
    // The professions table "Prof".
    refdata::ResultSet ADOTable1;
    // The skills of the current profession.
    refdata::ResultSet ADOQuery1;
    // The formats of the current skill; closed when there is no current skill.
    refdata::ResultSet ADOQuery2;

    void DataSource2DataChange();
    void DataSource3DataChange();
    void ADOQuery1AfterOpen();

private:
    void Connection1AfterConnect();
    void DataModuleCreate();
    void AppendFormatRows();

    TFDB& m_fdb;
    TFSkillConf& m_skillConf;
};
