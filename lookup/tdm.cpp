#include "lookup/tdm.h"

#include "document/lumseterror.h"
#include "guicommon/commandboundary.h"
#include "lookup/tfdb.h"
#include "lookup/tfskillconf.h"

#include <QDir>

TDM::TDM(TFDB& fdb, TFSkillConf& skillConf, const QString& databasePath, QObject* parent)
    : QObject(parent), Query1(Connection1), ADOTable1(Connection1), ADOQuery1(Connection1),
      ADOQuery2(Connection1), m_fdb(fdb), m_skillConf(skillConf) {
    // The chain runs from grid moves as well as from here; its failures end
    // the handler that failed and are shown, never thrown through a signal.
    connect(&ADOTable1, &refdata::ResultSet::dataChange, this,
            [this] { guicommon::runCommand(&m_skillConf, [this] { DataSource2DataChange(); }); });
    connect(&ADOQuery1, &refdata::ResultSet::dataChange, this,
            [this] { guicommon::runCommand(&m_skillConf, [this] { DataSource3DataChange(); }); });
    connect(&ADOQuery1, &refdata::ResultSet::afterOpen, this,
            [this] { guicommon::runCommand(&m_skillConf, [this] { ADOQuery1AfterOpen(); }); });

    Connection1.open(databasePath);
    m_fdb.attachDataModule(this);
    m_skillConf.attachDataModule(this);
    Connection1AfterConnect();
    guicommon::runCommand(&m_skillConf, [this] { DataModuleCreate(); });
}

TDM* TDM::create(TFDB& fdb, TFSkillConf& skillConf, const QStringList& candidates,
                 QObject* parent) {
    try {
        return new TDM(fdb, skillConf, refdata::firstExisting(candidates), parent);
    } catch (const LumsetError& error) {
        QStringList looked;
        for (const QString& candidate : candidates)
            looked.append(QDir::toNativeSeparators(candidate));
        guicommon::showErrorBox(
            nullptr, QStringLiteral("The editor cannot start without its reference database.\n"
                                    "Looked for:\n%1\n%2")
                         .arg(looked.join(QLatin1Char('\n')), error.message()));
        return nullptr;
    }
}

TDM::~TDM() {
    Query1.close();
    Connection1.close();
}

QString TDM::skillsQuery() {
    return QStringLiteral(
        "select skilprof.skills_kod, skills_name,[skills_name(rus)] from skills,skilprof "
        "where( skills_kod = skills.kod and prof_kod = ?)");
}

QString TDM::formatsQuery() {
    return QStringLiteral("select [ФорматСкилла],fullskill from skillFormat,skilltype where( "
                          "skilltype.skill_type1= skillFormat.kod and skilltype.skills1 = ?)");
}

QString TDM::clearSkillQuery() {
    return QStringLiteral(
        "SELECT [ФорматСкилла],clear_skill_slot FROM ClearSkill,skillFormat where "
        "SkillFormaT.Kod =ClearSkill.skill_slot");
}

void TDM::Connection1AfterConnect() {
    // Outside the command boundary on purpose: a trade query that fails here
    // stops the start like a connection that does not open.
    m_fdb.Edit1Change();
    m_fdb.CheckBox1Click();
}

void TDM::DataModuleCreate() {
    ADOTable1.setText(QStringLiteral("select * from [Prof]"));
    ADOTable1.open();
}

void TDM::DataSource2DataChange() {
    ADOQuery1.close();
    const QString code =
        ADOTable1.isOpen() ? ADOTable1.fieldText(QStringLiteral("код")) : QString();
    if (code.isEmpty())
        return;
    ADOQuery1.setText(skillsQuery(), {code});
    ADOQuery1.open();
}

void TDM::DataSource3DataChange() {
    ADOQuery2.close();
    const QString code = ADOQuery1.fieldText(QStringLiteral("skills_kod"));
    if (code.isEmpty())
        return;
    ADOQuery2.setText(formatsQuery(), {code});
    ADOQuery2.open();
    m_skillConf.clearFormatRows();
    AppendFormatRows();
    ADOQuery2.close();
    ADOQuery2.setText(clearSkillQuery());
    ADOQuery2.open();
    AppendFormatRows();
    ADOQuery2.close();
    ADOQuery2.setText(formatsQuery(), {ADOQuery1.fieldText(QStringLiteral("skills_kod"))});
    ADOQuery2.open();
    // With neither formats nor templates the grid keeps its one empty row,
    // which cannot also be the header.
    m_skillConf.fixHeaderRow();
}

void TDM::AppendFormatRows() {
    for (; !ADOQuery2.atEnd(); ADOQuery2.next())
        m_skillConf.appendFormatRow(ADOQuery2.fieldText(QStringLiteral("ФорматСкилла")));
}

void TDM::ADOQuery1AfterOpen() {
    if (ADOQuery1.rowCount() > 0)
        return;
    m_skillConf.clearFormatRows();
    ADOQuery2.close();
}
