#pragma once

#include "lookup/refdata/database.h"
#include "lookup/refdata/resultset.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

// One row of the trade search. For the list of sell places only the map and
// the coordinates are filled.
struct TradeOffer {
    QString item;
    QString russianItem;
    QString buySell;
    QString map;
    QString coordinates;
    QString trader;
};

// What the skill picker writes for one of its rows: the current skill's names
// and either one of its formats (the whole block) or a clear-skill template
// (a block without the skill's name).
struct SkillFormat {
    QString skillName;
    QString russianSkillName;
    QString text;
    bool isTemplate = false;
};

// The database module: the connection to the reference database, every
// query text the program runs on it, and the result sets the lookup windows
// show. It knows no window: the windows call it and read its sets, and
// start-up hands it to them.
//
// Trade search: one result set, either the offers found for the texts of a
// search or the distinct trader places.
// Skills: a chain of selections. A new current profession re-runs the skills
// query; a new current skill re-runs the formats query, and the labels of the
// skill's formats followed by those of the clear-skill templates change
// (formatsChanged).
class TDM : public QObject {
    Q_OBJECT
public:
    // Opens the database read-only and runs the trade search for empty texts;
    // a failure of either raises a LumsetError with the engine's reason.
    explicit TDM(const QString& databasePath, QObject* parent = nullptr);
    ~TDM() override;

    // The module on the first of `candidates` that exists, else on the last
    // one; null with the engine's reason in `reason` when it cannot be made.
    static TDM* create(const QStringList& candidates, QString& reason);

    const QString& databasePath() const { return m_connection.path(); }

    // The trade offers whose item (the Russian name when `russianItem`) and
    // map begin with the given texts, ignoring letter case; % and _ in them
    // are wildcards. Empty texts leave their field unfiltered. The texts are
    // bound to the query, never spliced into it.
    void searchTrades(const QString& item, const QString& map, bool russianItem);
    // The distinct trader places, ordered by map and coordinates.
    void listSellPlaces();
    // What the last of the two calls found; a view shows it.
    const refdata::ResultSet& trades() const { return m_trades; }
    // Row `row` (0-based) of trades(); none outside its rows.
    std::optional<TradeOffer> tradeOffer(int row) const;

    // Opens the professions and runs the chain for the first one. A failure
    // raises a LumsetError; the lists stay as far as they were filled.
    void openProfessions();
    const refdata::ResultSet& professions() const { return m_professions; }
    const refdata::ResultSet& skills() const { return m_skills; }
    // Makes row `row` (1-based) current and runs the chain from there; the
    // current row again does nothing.
    void selectProfession(int row);
    void selectSkill(int row);

    // The labels of the current skill's formats, then of the clear-skill
    // templates. Kept when the chain stops on an empty code.
    const QStringList& formatLabels() const { return m_formatLabels; }
    // What label `index` of formatLabels() stands for; none without a current
    // skill whose formats are open, or outside the labels.
    std::optional<SkillFormat> skillFormat(int index) const;
    // Whether the formats of a current skill are open (picks can be made).
    bool formatsOpen() const { return m_formats.isOpen(); }

    // The query texts, as the reference dialect writes them. The trade
    // search's filter is joined to tradeQueryBase() with " and ".
    static QString tradeQueryBase();
    static QString fullTradeQuery();
    static QString distinctPlacesQuery();
    static QString professionsQuery();
    static QString skillsQuery();
    static QString formatsQuery();
    static QString clearSkillQuery();

signals:
    void formatsChanged();

private:
    void professionChanged();
    void skillChanged();
    void setFormatLabels(const QStringList& labels);

    refdata::Database m_connection;
    refdata::ResultSet m_trades;
    refdata::ResultSet m_professions;
    refdata::ResultSet m_skills;
    // The formats of the current skill; closed when there is no current skill.
    refdata::ResultSet m_formats;
    // The clear-skill templates, the same under every skill.
    refdata::ResultSet m_templates;
    QStringList m_formatLabels;
};
