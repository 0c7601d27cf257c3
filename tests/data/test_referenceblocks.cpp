// The block texts of the built reference database against the editor's own
// block loaders: every skill block, every clear-skill template with a skill
// name put in, and the buy block of every offer reaches the memo after a save
// and a load exactly as the lookup windows appended it.

#include "document/blocksections.h"
#include "document/blocktexts.h"
#include "document/configlines.h"
#include "referencedb.h"

#include <QHash>
#include <QtTest>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

const QStringList& skillPrefixes() {
    static const QStringList prefixes{
        QStringLiteral("attackSkillSlot "), QStringLiteral("attackComboSlot "),
        QStringLiteral("useSelf_skill "), QStringLiteral("partySkill ")};
    return prefixes;
}

// The three block areas of a configuration, each still empty.
ConfigLines blockAreas() {
    return ConfigLines(QStringList{
        QStringLiteral("######## Block options ########"), QString(), QString(),
        QStringLiteral("autoSwitch_default_rightHand Sword"), QString(),
        QStringLiteral("######## Autostorage/autosell ########"), QStringLiteral("sellAuto 0"),
        QStringLiteral("relogAfterStorage 1"), QStringLiteral("######## Equipment ########")});
}

// A save (into the areas, then to bytes) and a load from those bytes.
ConfigLines savedAndLoaded(const QString& skills, const QString& buy) {
    ConfigLines doc = blockAreas();
    StoreBlocks(doc, {skills, buy, QString()});
    return ConfigLines::decode(doc.encode(), QStringLiteral("config.txt"));
}

QString memoOf(const QStringList& lines) {
    QString memo;
    for (const QString& line : lines)
        blocks::appendMemoLine(memo, line);
    return memo;
}

QString withSkillName(const QString& text, const QString& name) {
    return blocktexts::skillFormatText(text, true, name);
}

// Why a skill block of `name` is not one the loader finds whole, or an empty
// text when it is.
QString skillBlockFault(const QString& text, const QString& name) {
    const QStringList lines = ConfigLines::splitLines(text);
    if (lines.size() < 3)
        return QStringLiteral("fewer than three lines");
    const QString& first = lines.first();
    bool prefixed = false;
    for (const QString& prefix : skillPrefixes())
        prefixed = prefixed || first == prefix + name + QStringLiteral(" {");
    if (!prefixed)
        return QStringLiteral("first line: ") + first;
    if (lines.last() != QLatin1String("}"))
        return QStringLiteral("last line: ") + lines.last();
    for (qsizetype i = 1; i + 1 < lines.size(); ++i) {
        if (!lines.at(i).startsWith(QLatin1Char('\t')) || lines.at(i).trimmed().isEmpty())
            return QStringLiteral("attribute line: ") + lines.at(i);
    }
    return QString();
}

} // namespace

class TestReferenceBlocks : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { m_db = refdb::open(QStringLiteral("referenceblocks")); }

    void skillBlockRoundTrip_data();
    void skillBlockRoundTrip();
    void formatsKeepOneKeyword();
    void buyBlockRoundTrip_data();
    void buyBlockRoundTrip();
    void allBlocksInOneSave();

private:
    QSqlDatabase m_db;
};

// One row per skill block and per template with a name put in, named after
// the skill and the format label as the picker lists them.
void TestReferenceBlocks::skillBlockRoundTrip_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("russian");
    QTest::addColumn<QString>("text");
    const refdb::Rows blocks = refdb::rows(
        m_db,
        QStringLiteral("select skills_name, \"skills_name(rus)\", \"ФорматСкилла\", fullskill "
                       "from skills, skilltype, skillFormat where skills.kod = skills1 "
                       "and skillFormat.kod = skill_type1 order by skills.kod, skill_type1"));
    for (const QStringList& b : blocks) {
        QTest::addRow("%s / %s", qPrintable(b.at(0)), qPrintable(b.at(2)))
            << b.at(0) << b.at(1) << b.at(3);
    }
    // A short name, one of two words and one with an apostrophe.
    const refdb::Rows templates = refdb::rows(
        m_db,
        QStringLiteral("select \"ФорматСкилла\", clear_skill_slot from ClearSkill, skillFormat "
                       "where skillFormat.kod = ClearSkill.skill_slot"));
    const refdb::Rows names = refdb::rows(
        m_db,
        QStringLiteral("select skills_name, \"skills_name(rus)\" from skills where skills_name "
                       "in ('Heal', 'Magnum Break', 'Heaven''s Drive')"));
    QCOMPARE(names.size(), 3);
    for (const QStringList& t : templates) {
        for (const QStringList& n : names) {
            QTest::addRow("%s / %s", qPrintable(t.at(0)), qPrintable(n.at(0)))
                << n.at(0) << n.at(1) << withSkillName(t.at(1), n.at(0));
        }
    }
}

void TestReferenceBlocks::skillBlockRoundTrip() {
    QFETCH(QString, name);
    QFETCH(QString, russian);
    QFETCH(QString, text);
    const QString fault = skillBlockFault(text, name);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));

    // What the picker appends, and the empty line a load puts after a block.
    const QString memo =
        QStringLiteral("##### %1 #####").arg(russian) + kCrLf + text + kCrLf + kCrLf;
    QCOMPARE(LoadSkillBlocks(savedAndLoaded(memo, QString())).text(), memo);
}

// The picker lists a format by its label; the blocks under one label must all
// be of the same kind, or the user picks a party block and gets an attack.
void TestReferenceBlocks::formatsKeepOneKeyword() {
    QHash<QString, QString> keywordOf;
    const refdb::Rows blocks =
        refdb::rows(m_db, QStringLiteral("select skill_type1, fullskill from skilltype"));
    for (const QStringList& b : blocks) {
        const QString keyword = b.at(1).section(QLatin1Char(' '), 0, 0);
        const QString known = keywordOf.value(b.at(0), keyword);
        QVERIFY2(known == keyword, qPrintable(b.at(1)));
        keywordOf.insert(b.at(0), keyword);
    }
}

void TestReferenceBlocks::buyBlockRoundTrip_data() {
    QTest::addColumn<QStringList>("lines");
    const refdb::Rows offers = refdb::rows(
        m_db, QStringLiteral("select tabl2.item, \"item(Rus)\", map, koord, trader "
                             "from Full, tabl2, tabl3, tabl4 where Full.tab2_kod = tabl2.kod "
                             "and Full.tab3_kod = tabl3.kod and Full.tab4_kod = tabl4.kod"));
    for (const QStringList& o : offers) {
        // The nine lines the trade search appends for a pick.
        QTest::addRow("%s / %s", qPrintable(o.at(0)), qPrintable(o.at(4)))
            << QStringList{QStringLiteral("##### %1 #####").arg(o.at(1)),
                           QStringLiteral("buyAuto %1 {").arg(o.at(0)),
                           QStringLiteral("\tnpc %1 %2").arg(o.at(2), o.at(3)),
                           QStringLiteral("\tstandpoint "),
                           QStringLiteral("\tdistance 5"),
                           QStringLiteral("\tminAmount 2"),
                           QStringLiteral("\tmaxAmount 3"),
                           QStringLiteral("}"),
                           QString()};
    }
}

void TestReferenceBlocks::buyBlockRoundTrip() {
    QFETCH(QStringList, lines);
    const QString memo = memoOf(lines);
    QCOMPARE(LoadTradeBlocks(ConfigLines(lines)).buy.text(), memo);
    const TradeMemos loaded = LoadTradeBlocks(savedAndLoaded(QString(), memo));
    QCOMPARE(loaded.buy.text(), memo);
    QCOMPARE(loaded.store.text(), QString());
}

// The user picks many blocks into one memo: all of them together must come
// back in order, none swallowing the next.
void TestReferenceBlocks::allBlocksInOneSave() {
    QString skills;
    for (const QStringList& b : refdb::rows(
             m_db, QStringLiteral("select \"skills_name(rus)\", fullskill from skills, skilltype "
                                  "where skills.kod = skills1 order by skills.kod, skill_type1"))) {
        skills += QStringLiteral("##### %1 #####").arg(b.at(0)) + kCrLf + b.at(1) + kCrLf + kCrLf;
    }
    QString buy;
    for (const QStringList& o : refdb::rows(
             m_db, QStringLiteral(
                       "select tabl2.item, \"item(Rus)\", map, koord from Full, tabl2, "
                       "tabl3 where Full.tab2_kod = tabl2.kod and Full.tab3_kod = tabl3.kod"))) {
        buy += memoOf({QStringLiteral("##### %1 #####").arg(o.at(1)),
                       QStringLiteral("buyAuto %1 {").arg(o.at(0)),
                       QStringLiteral("\tnpc %1 %2").arg(o.at(2), o.at(3)),
                       QStringLiteral("\tstandpoint "), QStringLiteral("\tdistance 5"),
                       QStringLiteral("\tminAmount 2"), QStringLiteral("\tmaxAmount 3"),
                       QStringLiteral("}"), QString()});
    }
    const ConfigLines loaded = savedAndLoaded(skills, buy);
    QCOMPARE(LoadSkillBlocks(loaded).text(), skills);
    QCOMPARE(LoadTradeBlocks(loaded).buy.text(), buy);
}

QTEST_GUILESS_MAIN(TestReferenceBlocks)
#include "test_referenceblocks.moc"
