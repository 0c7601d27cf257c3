/*
 * Keeps one reference-database connection and five result sets on it, holds every query text, and
 * runs two flows. For trades, searchTrades or listSellPlaces gives the trade set a new text and
 * opens it. For skills, openProfessions or selectProfession calls professionChanged. That reruns
 * the skills query with the profession's code and, when skills are found, calls skillChanged.
 * skillChanged opens the templates once, reruns the formats query for the skill, and publishes the
 * labels. skillFormat maps a label index back to a formats row or a templates row.
 */
#include "lookup/tdm.h"

#include "document/lumseterror.h"

namespace {

// A missing column gives index -1, so the list holds one empty text per row; a closed set has no
// rows and gives an empty list.
QStringList columnTexts(const refdata::ResultSet& set, const QString& column) {
    QStringList texts;
    const int index = set.columnIndex(column);
    for (int row = 0; row < set.rowCount(); ++row)
        texts.append(set.cell(row, index));
    return texts;
}

} // namespace

TDM::TDM(const QString& databasePath, QObject* parent)
    : QObject(parent), m_trades(m_connection), m_professions(m_connection), m_skills(m_connection),
      m_formats(m_connection), m_templates(m_connection) {
    // The sets are built on m_connection before it is opened, so the connection is opened before
    // any query runs. Failures from either call pass out of the constructor.
    m_connection.open(databasePath);
    searchTrades(QString(), QString(), false);
}

TDM::~TDM() {
    // Closing the trade set emits closed, so models on it reset before the connection goes.
    m_trades.close();
    m_connection.close();
}

TDM* TDM::create(const QStringList& candidates, QString& reason) {
    // Only LumsetError is caught here; any other exception passes to the caller.
    try {
        return new TDM(refdata::firstExisting(candidates));
    } catch (const LumsetError& error) {
        reason = error.message();
        return nullptr;
    }
}

QString TDM::tradeQueryBase() {
    return QStringLiteral(
        "Select [tabl2.item],[tabl2.item(Rus)],[tabl2.Buy_Sell],[map],[koord],[tabl4.trader] "
        "from [Full],[tabl2],[tabl3],[tabl4] where ([Full.tab2_kod]=[tabl2.kod] and "
        "[Full.tab3_kod]=[tabl3.kod] and [Full.tab4_kod]=[tabl4.kod]");
}

QString TDM::fullTradeQuery() {
    // tradeQueryBase leaves the where clause's parenthesis open; this closes it, and a filtered
    // search closes it after its filter.
    return tradeQueryBase() + QLatin1Char(')');
}

QString TDM::distinctPlacesQuery() {
    return QStringLiteral("Select DISTINCT  [map],[koord]from [Full],[tabl2],[tabl3],[tabl4]where "
                          "([Full.tab2_kod]=[tabl2.kod] and[Full.tab3_kod]=[tabl3.kod] "
                          "and[Full.tab4_kod]=[tabl4.kod])order by [map],[koord]");
}

QString TDM::professionsQuery() {
    return QStringLiteral("select * from [Prof]");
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

// Example: item "Sw", an empty map, russianItem false gives tradeQueryBase() + " and item like ?)"
// with one parameter, "Sw%".
void TDM::searchTrades(const QString& item, const QString& map, bool russianItem) {
    QString filter;
    QStringList parameters;
    if (!item.isEmpty()) {
        filter = russianItem ? QStringLiteral("[item(rus)] like ?") : QStringLiteral("item like ?");
        parameters.append(item + QLatin1Char('%'));
    }
    if (!map.isEmpty()) {
        if (!filter.isEmpty())
            filter += QLatin1String(" and ");
        filter += QLatin1String("map like ?");
        parameters.append(map + QLatin1Char('%'));
    }
    if (filter.isEmpty())
        m_trades.setText(fullTradeQuery());
    else
        m_trades.setText(tradeQueryBase() + QLatin1String(" and ") + filter + QLatin1Char(')'),
                         parameters);
    // setText has already closed the set, so if open throws, the trade set stays closed.
    m_trades.open();
}

void TDM::listSellPlaces() {
    m_trades.setText(distinctPlacesQuery());
    m_trades.open();
}

std::optional<TradeOffer> TDM::tradeOffer(int row) const {
    if (!m_trades.isOpen() || row < 0 || row >= m_trades.rowCount())
        return std::nullopt;
    // Columns are looked up by name on every call; a missing name leaves its field empty.
    const auto cell = [this, row](const char* column) {
        return m_trades.cell(row, m_trades.columnIndex(QString::fromUtf8(column)));
    };
    return TradeOffer{cell("tabl2.item"), cell("tabl2.item(Rus)"), cell("tabl2.Buy_Sell"),
                      cell("map"),        cell("koord"),           cell("tabl4.trader")};
}

void TDM::openProfessions() {
    m_professions.setText(professionsQuery());
    m_professions.open();
    // open makes the first profession current. With no professions, fieldText returns empty text,
    // so the chain stops.
    professionChanged();
}

void TDM::selectProfession(int row) {
    // currentRow is 1-based, like row. goToRow throws for a row outside 1..rowCount.
    if (!m_professions.isOpen() || row == m_professions.currentRow())
        return;
    m_professions.goToRow(row);
    professionChanged();
}

void TDM::selectSkill(int row) {
    if (!m_skills.isOpen() || row == m_skills.currentRow())
        return;
    m_skills.goToRow(row);
    skillChanged();
}

void TDM::professionChanged() {
    // The skills are closed first, so an empty code or a failed query leaves no skills from the
    // profession before.
    m_skills.close();
    const QString code =
        m_professions.isOpen() ? m_professions.fieldText(QStringLiteral("код")) : QString();
    // No code: the skills stay closed, and the formats stay as they were
    // with no skill to write them for.
    if (code.isEmpty())
        return;
    m_skills.setText(skillsQuery(), {code});
    m_skills.open();
    if (m_skills.rowCount() > 0) {
        // open made the first skill current, so the chain continues with it.
        skillChanged();
        return;
    }
    // No skills: the formats are closed and the labels cleared, unlike the empty-code case, which
    // keeps them.
    m_formats.close();
    setFormatLabels({});
}

void TDM::skillChanged() {
    m_formats.close();
    const QString code =
        m_skills.isOpen() ? m_skills.fieldText(QStringLiteral("skills_kod")) : QString();
    if (code.isEmpty())
        return;
    // The templates first: should they fail, the formats stay closed, so no
    // pick can read a format under a label of the skill shown before.
    if (!m_templates.isOpen()) {
        m_templates.setText(clearSkillQuery());
        m_templates.open();
    }
    m_formats.setText(formatsQuery(), {code});
    m_formats.open();
    const QString label = QStringLiteral("ФорматСкилла");
    // Labels list formats first, then templates, and skillFormat follows the same order: with 3
    // formats and 2 templates, index 4 is template row 1.
    setFormatLabels(columnTexts(m_formats, label) + columnTexts(m_templates, label));
}

void TDM::setFormatLabels(const QStringList& labels) {
    m_formatLabels = labels;
    emit formatsChanged();
}

std::optional<SkillFormat> TDM::skillFormat(int index) const {
    // A currentRow of 0 means there is no current skill.
    if (!m_formats.isOpen() || m_skills.currentRow() == 0 || index < 0)
        return std::nullopt;
    SkillFormat format;
    format.skillName = m_skills.fieldText(QStringLiteral("skills_name"));
    format.russianSkillName = m_skills.fieldText(QStringLiteral("skills_name(rus)"));
    const int formats = m_formats.rowCount();
    if (index < formats) {
        format.text = m_formats.cell(index, m_formats.columnIndex(QStringLiteral("fullskill")));
        return format;
    }
    // An index past both lists gives none.
    if (index - formats >= m_templates.rowCount())
        return std::nullopt;
    format.text = m_templates.cell(index - formats,
                                   m_templates.columnIndex(QStringLiteral("clear_skill_slot")));
    format.isTemplate = true;
    return format;
}
