// The data module's chain, driven through the skill picker's grids: a move in
// the professions grid re-runs the skills query, a move in the skills grid
// refills the format grid with the skill's formats and the clear-skill
// templates.

#include "lookupwindows.h"

using lookuptest::clickRow;
using lookuptest::columnTexts;
using lookuptest::LookupWindows;
using lookuptest::rowShowing;

namespace {

const QStringList kTemplates{QStringLiteral("Пустая атака"), QStringLiteral("Пустой на себя"),
                             QStringLiteral("Без пробела")};

QStringList gridRows(const TFSkillConf& window) {
    QStringList rows;
    for (int r = 0; r < window.formatRowCount(); ++r)
        rows.append(window.formatRowText(r));
    return rows;
}

} // namespace

class TestTdm : public QObject {
    Q_OBJECT
    std::unique_ptr<LookupWindows> m_w;
    QTableView* m_professions = nullptr;
    QTableView* m_skills = nullptr;

    void follow(const QString& path) { lookuptest::follow(m_professions, m_skills, path); }

private slots:
    void init() {
        m_w = std::make_unique<LookupWindows>();
        m_w->skillConf->BSkillAddClick();
        QVERIFY(QTest::qWaitForWindowExposed(m_w->skillConf.get()));
        m_professions = m_w->skillConf->findChild<QTableView*>(QStringLiteral("DBGrid1"));
        m_skills = m_w->skillConf->findChild<QTableView*>(QStringLiteral("DBGrid2"));
        QVERIFY(m_professions && m_skills);
    }
    void cleanup() { m_w.reset(); }

    // Before anything is shown the lists hold the first profession and its
    // first skill, and the trade search holds every offer.
    void filledAtCreation() {
        QCOMPARE(m_w->dm->ADOTable1.currentRow(), 1);
        QCOMPARE(columnTexts(m_professions->model(), 0),
                 (QStringList{QStringLiteral("Swordman"), QStringLiteral("Acolyte"),
                              QStringLiteral("Novice"), QStringLiteral("Unknown")}));
        QCOMPARE(m_professions->model()->headerData(0, Qt::Horizontal).toString(),
                 QStringLiteral("Профессия"));
        QCOMPARE(m_skills->model()->headerData(0, Qt::Horizontal).toString(),
                 QStringLiteral("Skill (rus)"));
        QCOMPARE(m_skills->model()->headerData(1, Qt::Horizontal).toString(),
                 QStringLiteral("Skill (eng)"));
        const QString first = m_w->dm->ADOQuery1.fieldText(QStringLiteral("skills_name"));
        QVERIFY(first == QStringLiteral("Bash") || first == QStringLiteral("Provoke"));
        QCOMPARE(gridRows(*m_w->skillConf),
                 QStringList{QString()} + QStringList{QStringLiteral("Атака")} + kTemplates);
        QCOMPARE(m_w->skillConf->fixedFormatRows(), 1);
        QCOMPARE(m_w->dm->Query1.rowCount(), 8);
    }

    void chain_data() {
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<QStringList>("skills");
        QTest::addColumn<QStringList>("grid");
        QTest::addColumn<int>("fixedRows");
        QTest::addColumn<bool>("formatsOpen");
        const QStringList acolyte{QStringLiteral("Лечение"), QStringLiteral("Благословение")};
        QTest::newRow("skill with formats")
            << QStringList{QStringLiteral("Acolyte/Лечение")} << acolyte
            << QStringList{QString(), QStringLiteral("На себя"), QStringLiteral("На пати")} +
                   kTemplates
            << 1 << true;
        QTest::newRow("skill without formats: templates from row 1")
            << QStringList{QStringLiteral("Acolyte/Благословение")} << acolyte
            << QStringList{QString()} + kTemplates << 1 << true;
        QTest::newRow("through the skills: no old row stays")
            << QStringList{QStringLiteral("Acolyte/Лечение"),
                           QStringLiteral("Acolyte/Благословение"),
                           QStringLiteral("Swordman/Провокация")}
            << QStringList{QStringLiteral("Удар"), QStringLiteral("Провокация")}
            << QStringList{QString(), QStringLiteral("Атака")} + kTemplates << 1 << true;
        QTest::newRow("profession without skills")
            << QStringList{QStringLiteral("Acolyte/Лечение"), QStringLiteral("Novice")}
            << QStringList() << QStringList{QString()} << 0 << false;
        // No code: the skills list stays closed; the grid keeps what it showed.
        QTest::newRow("profession without a code")
            << QStringList{QStringLiteral("Acolyte/Лечение"), QStringLiteral("Unknown")}
            << QStringList()
            << QStringList{QString(), QStringLiteral("На себя"), QStringLiteral("На пати")} +
                   kTemplates
            << 1 << true;
    }
    void chain() {
        QFETCH(QStringList, paths);
        QFETCH(QStringList, skills);
        QFETCH(QStringList, grid);
        QFETCH(int, fixedRows);
        QFETCH(bool, formatsOpen);
        for (const QString& path : paths) {
            follow(path);
            if (QTest::currentTestFailed())
                return;
        }
        QStringList shown = columnTexts(m_skills->model(), 0);
        shown.sort();
        skills.sort();
        QCOMPARE(shown, skills);
        QCOMPARE(gridRows(*m_w->skillConf), grid);
        QCOMPARE(m_w->skillConf->fixedFormatRows(), fixedRows);
        QCOMPARE(m_w->dm->ADOQuery2.isOpen(), formatsOpen);
        if (formatsOpen) // left on the formats of the current skill, first row
            QCOMPARE(m_w->dm->ADOQuery2.text(), TDM::formatsQuery());
    }

    // A skill picked in the grid is the current row the module reads.
    void gridRowIsCurrentSkill() {
        follow(QStringLiteral("Swordman/Провокация"));
        QCOMPARE(m_w->dm->ADOQuery1.fieldText(QStringLiteral("skills_name")),
                 QStringLiteral("Provoke"));
        QCOMPARE(m_w->dm->ADOQuery2.rowCount(), 1);
        QCOMPARE(m_w->dm->ADOQuery2.fieldText(QStringLiteral("fullskill")),
                 QStringLiteral("attackSkillSlot Provoke {\n\tlvl 5\n}"));
    }

    // The module owns the result sets the grids show; when it goes first
    // (as the program ends), the shown grids hold no rows rather than read
    // what is gone.
    void gridsEmptyOnceModuleGoes() {
        QVERIFY(m_professions->model()->rowCount() > 0);
        m_w->dm.reset();
        QCOMPARE(m_professions->model()->rowCount(), 0);
        QCOMPARE(m_skills->model()->rowCount(), 0);
        m_professions->viewport()->grab();
        m_w->skillConf->resize(m_w->skillConf->size() + QSize(10, 10));
        QCoreApplication::processEvents();
    }
};

QTEST_MAIN(TestTdm)
#include "test_tdm.moc"
