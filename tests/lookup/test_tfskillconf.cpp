// The skill picker on the test database, driven by clicks: a double-click on
// a format appends the comment line and the skill's block, a double-click on
// a clear-skill template puts the skill's name into the template, and the
// format column follows the grid's width.

#include "lookupwindows.h"
#include "support/gui/session.h"

#include <QApplication>
#include <QSignalSpy>
#include <QSplitter>

using lookuptest::clickRow;
using lookuptest::LookupWindows;
using lookuptest::rowShowing;

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString lines(const QStringList& list) {
    return list.join(kCrLf) + kCrLf;
}

} // namespace

class TestTfSkillConf : public QObject {
    Q_OBJECT
    std::unique_ptr<LookupWindows> m_w;
    QTableView* m_professions = nullptr;
    QTableView* m_skills = nullptr;
    QTableWidget* m_formats = nullptr;

    void follow(const QString& path) { lookuptest::follow(m_professions, m_skills, path); }

    void doubleClickFormatRow(int row) {
        const QRect cell = m_formats->visualItemRect(m_formats->item(row, 0));
        QTest::mouseClick(m_formats->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(m_formats->viewport(), Qt::LeftButton, {}, cell.center());
    }

    // The format grid's row that shows `label` (the header row for an empty
    // label).
    int formatRow(const QString& label) const {
        for (int r = 0; r < m_formats->rowCount(); ++r) {
            const QTableWidgetItem* item = m_formats->item(r, 0);
            if ((item ? item->text() : QString()) == label)
                return r;
        }
        return -1;
    }

private slots:
    void init() {
        m_w = std::make_unique<LookupWindows>();
        m_w->skillConf->BSkillAddClick();
        QVERIFY(QTest::qWaitForWindowExposed(m_w->skillConf.get()));
        m_professions = guitest::child<QTableView>(m_w->skillConf.get(), QStringLiteral("DBGrid1"));
        m_skills = guitest::child<QTableView>(m_w->skillConf.get(), QStringLiteral("DBGrid2"));
        m_formats =
            guitest::child<QTableWidget>(m_w->skillConf.get(), QStringLiteral("StringGrid1"));
    }
    void cleanup() { m_w.reset(); }

    // The module runs its chain from the start; the picker's grids are made
    // on its first showing and show the chain then: the first profession and
    // its first skill current, and that skill's format labels below the
    // header row.
    void listsOnFirstShowing() {
        LookupWindows w;
        QVERIFY(!w.skillConf->findChild<QTableView*>());
        w.skillConf->BSkillAddClick();
        QVERIFY(QTest::qWaitForWindowExposed(w.skillConf.get()));
        auto* professions =
            guitest::child<QTableView>(w.skillConf.get(), QStringLiteral("DBGrid1"));
        auto* skills = guitest::child<QTableView>(w.skillConf.get(), QStringLiteral("DBGrid2"));
        auto* formats =
            guitest::child<QTableWidget>(w.skillConf.get(), QStringLiteral("StringGrid1"));
        QCOMPARE(professions->model()->rowCount(), 4);
        QCOMPARE(professions->currentIndex().row(), 0);
        QCOMPARE(skills->model()->rowCount(), 2);
        QCOMPARE(skills->currentIndex().row(), 0);
        QCOMPARE(skills->model()->index(0, 0).data().toString(), QStringLiteral("Удар"));
        QCOMPARE(formats->rowCount(), 1 + int(w.dm->formatLabels().size()));
        QCOMPARE(formats->item(1, 0)->text(), QStringLiteral("Атака"));
        QCOMPARE(formats->currentRow(), 1);
    }

    void layout() {
        QCOMPARE(m_w->skillConf->windowTitle(), QStringLiteral("lumset: База по скиллам"));
        QCOMPARE(m_formats->columnCount(), 1);
        QCOMPARE(m_professions->columnWidth(0), 85);
        QCOMPARE(m_skills->columnWidth(0), 100);
        QCOMPARE(m_skills->columnWidth(1), 100);
    }

    // Each pick by the label the player double-clicks; the comment line
    // names the skill selected in the skills grid.
    void pick_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("appended");
        const QString heal = QStringLiteral("##### Лечение #####");
        QTest::newRow("format") << QStringLiteral("Acolyte/Лечение") << QStringLiteral("На пати")
                                << lines({heal, QStringLiteral("partySkill Heal {"),
                                          QStringLiteral("\tlvl 10"), QStringLiteral("}")});
        QTest::newRow("other format of the same skill")
            << QStringLiteral("Acolyte/Лечение") << QStringLiteral("На себя")
            << lines({heal, QStringLiteral("useSelf_skill Heal {"), QStringLiteral("\tlvl 10"),
                      QStringLiteral("\thp < 50%"), QStringLiteral("}")});
        QTest::newRow("template: the name before the first blank")
            << QStringLiteral("Acolyte/Лечение") << QStringLiteral("Пустой на себя")
            << lines({heal, QStringLiteral("useSelf_skill Heal {"), QStringLiteral("\tlvl 1"),
                      QStringLiteral("}")});
        QTest::newRow("template without a blank")
            << QStringLiteral("Acolyte/Лечение") << QStringLiteral("Без пробела")
            << lines({heal, QStringLiteral(" Healabc")});
        QTest::newRow("skill without formats: row 1 is template 1")
            << QStringLiteral("Acolyte/Благословение") << QStringLiteral("Пустая атака")
            << lines({QStringLiteral("##### Благословение #####"),
                      QStringLiteral("attackSkillSlot Blessing {"), QStringLiteral("\tlvl 1"),
                      QStringLiteral("}")});
        QTest::newRow("first template row after the formats")
            << QStringLiteral("Swordman/Провокация") << QStringLiteral("Пустая атака")
            << lines({QStringLiteral("##### Провокация #####"),
                      QStringLiteral("attackSkillSlot Provoke {"), QStringLiteral("\tlvl 1"),
                      QStringLiteral("}")});
        QTest::newRow("header row") << QStringLiteral("Acolyte/Лечение") << QString() << QString();
        // No code: the grid keeps the last skill's rows, but no skill is
        // current, so there is no name to write.
        QTest::newRow("profession without a code")
            << QStringLiteral("Unknown") << QStringLiteral("Атака") << QString();
        QTest::newRow("profession without skills")
            << QStringLiteral("Novice") << QString() << QString();
    }
    void pick() {
        QFETCH(QString, path);
        QFETCH(QString, label);
        QFETCH(QString, appended);
        QSignalSpy chosen(m_w->skillConf.get(), &TFSkillConf::skillBlockChosen);
        follow(path);
        if (QTest::currentTestFailed())
            return;
        const int row = formatRow(label);
        QVERIFY(row >= 0);
        doubleClickFormatRow(row);
        QCOMPARE(chosen.size(), appended.isEmpty() ? 0 : 1);
        if (!appended.isEmpty())
            QCOMPARE(chosen.at(0).at(0).toString(), appended);
    }

    // Two picks give two blocks one right after the other, without an empty
    // line between; the grid still offers the same rows.
    void twoPicks() {
        QSignalSpy chosen(m_w->skillConf.get(), &TFSkillConf::skillBlockChosen);
        follow(QStringLiteral("Acolyte/Лечение"));
        const int rows = m_formats->rowCount();
        doubleClickFormatRow(formatRow(QStringLiteral("Пустая атака")));
        doubleClickFormatRow(formatRow(QStringLiteral("На себя")));
        QCOMPARE(chosen.size(), 2);
        const QString both = chosen.at(0).at(0).toString() + chosen.at(1).at(0).toString();
        QVERIFY2(!both.contains(kCrLf + kCrLf), qPrintable(both));
        QVERIFY(both.contains(QStringLiteral("}\r\n##### Лечение #####\r\nuseSelf_skill Heal {")));
        QCOMPARE(m_formats->rowCount(), rows);
    }

    // Return picks the current row like a double-click.
    void keyboardPick() {
        QSignalSpy chosen(m_w->skillConf.get(), &TFSkillConf::skillBlockChosen);
        follow(QStringLiteral("Acolyte/Лечение"));
        const int row = formatRow(QStringLiteral("Пустой на себя"));
        QTest::mouseClick(m_formats->viewport(), Qt::LeftButton, {},
                          m_formats->visualItemRect(m_formats->item(row, 0)).center());
        QTest::keyClick(m_formats, Qt::Key_Down);
        QCOMPARE(m_formats->currentRow(), formatRow(QStringLiteral("Без пробела")));
        QTest::keyClick(m_formats, Qt::Key_Return);
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.at(0).at(0).toString(),
                 lines({QStringLiteral("##### Лечение #####"), QStringLiteral(" Healabc")}));
    }

    // The picker without a mouse: the arrows move in a list, Tab and
    // Shift+Tab go from list to list and round, Return picks, Esc closes.
    void keyboardOnly() {
        QSignalSpy chosen(m_w->skillConf.get(), &TFSkillConf::skillBlockChosen);
        m_w->skillConf->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_w->skillConf.get()));
        QCOMPARE(QApplication::focusWidget(), m_professions);
        QTest::keyClick(m_professions, Qt::Key_Home);
        QTest::keyClick(m_professions, Qt::Key_Down);
        QCOMPARE(m_professions->currentIndex().data().toString(), QStringLiteral("Acolyte"));
        QTest::keyClick(m_professions, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), m_skills);
        const int heal = rowShowing(m_skills->model(), QStringLiteral("Лечение"));
        QTest::keyClick(m_skills, Qt::Key_Home);
        for (int i = 0; i < heal; ++i)
            QTest::keyClick(m_skills, Qt::Key_Down);
        QCOMPARE(m_skills->currentIndex().data().toString(), QStringLiteral("Лечение"));
        QTest::keyClick(m_skills, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), m_formats);
        QTest::keyClick(m_formats, Qt::Key_Down);
        QCOMPARE(m_formats->currentItem()->text(), QStringLiteral("На пати"));
        QTest::keyClick(m_formats, Qt::Key_Return);
        QCOMPARE(chosen.size(), 1);
        QVERIFY(chosen.at(0).at(0).toString().startsWith(
            QStringLiteral("##### Лечение #####\r\npartySkill Heal {")));
        QTest::keyClick(m_formats, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), m_professions);
        QTest::keyClick(m_professions, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), m_formats);
        QTest::keyClick(m_formats, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), m_skills);
        QTest::keyClick(m_skills, Qt::Key_Escape);
        QVERIFY(m_w->skillConf->isHidden());
    }

    // The format column stays 26 pixels narrower than its grid when the
    // window is resized or either splitter is dragged.
    void columnFollowsGrid() {
        const auto check = [this] {
            QTRY_COMPARE(m_formats->columnWidth(0), m_formats->width() - 26);
        };
        check();
        m_w->skillConf->resize(900, 431);
        check();
        for (const char* name : {"Splitter1", "Splitter2"}) {
            auto* splitter =
                guitest::child<QSplitter>(m_w->skillConf.get(), QString::fromLatin1(name));
            QSplitterHandle* handle = splitter->handle(1);
            const int before = m_formats->width();
            const QPoint grip = handle->rect().center();
            QTest::mousePress(handle, Qt::LeftButton, {}, grip);
            QTest::mouseMove(handle, grip + QPoint(40, 0));
            QTest::mouseRelease(handle, Qt::LeftButton, {}, grip + QPoint(40, 0));
            QVERIFY2(m_formats->width() < before, name);
            check();
        }
    }

    // The format grid: an empty header row that cannot be picked above the
    // labels, or a single empty row when there are none.
    void formatGrid_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<bool>("header");
        QTest::newRow("skill with formats") << QStringLiteral("Acolyte/Лечение")
                                            << QStringList{QString(),
                                                           QStringLiteral("На себя"),
                                                           QStringLiteral("На пати"),
                                                           QStringLiteral("Пустая атака"),
                                                           QStringLiteral("Пустой на себя"),
                                                           QStringLiteral("Без пробела")}
                                            << true;
        QTest::newRow("profession without skills")
            << QStringLiteral("Novice") << QStringList{QString()} << false;
    }
    void formatGrid() {
        QFETCH(QString, path);
        QFETCH(QStringList, rows);
        QFETCH(bool, header);
        follow(path);
        QStringList shown;
        for (int r = 0; r < m_formats->rowCount(); ++r)
            shown.append(m_formats->item(r, 0)->text());
        QCOMPARE(shown, rows);
        QCOMPARE(m_formats->item(0, 0)->flags() == Qt::NoItemFlags, header);
        if (header)
            QCOMPARE(m_formats->currentRow(), 1);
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

    // A second press of the button only brings the open window forward.
    void secondShowKeepsState() {
        follow(QStringLiteral("Acolyte/Благословение"));
        m_w->skillConf->BSkillAddClick();
        QVERIFY(m_w->skillConf->isVisible());
        QCOMPARE(m_w->dm->skills().fieldText(QStringLiteral("skills_name")),
                 QStringLiteral("Blessing"));
        m_w->skillConf->close();
        QVERIFY(m_w->skillConf->isHidden());
        m_w->skillConf->BSkillAddClick();
        QVERIFY(QTest::qWaitForWindowExposed(m_w->skillConf.get()));
        QCOMPARE(m_w->dm->skills().fieldText(QStringLiteral("skills_name")),
                 QStringLiteral("Blessing"));
    }
};

QTEST_MAIN(TestTfSkillConf)
#include "test_tfskillconf.moc"
