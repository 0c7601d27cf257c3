// The NPC trade search window on the test database, driven by typing and
// clicking: the search by item and map name, the columns of both modes, the
// buy blocks and the sell NPC a double-click gives, and search texts that
// would break a query built by splicing.

#include "lookupwindows.h"
#include "support/gui/session.h"
#include "support/gui/userinput.h"

#include "document/blocktexts.h"
#include "guicommon/commandboundary.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>

using lookuptest::clickRow;
using lookuptest::columnTexts;
using lookuptest::LookupWindows;
using lookuptest::rowShowing;

namespace {

QStringList sorted(QStringList list) {
    list.sort();
    return list;
}

} // namespace

class TestTfdb : public QObject {
    Q_OBJECT
    std::unique_ptr<LookupWindows> m_w;
    QLineEdit* m_item = nullptr;
    QLineEdit* m_map = nullptr;
    QCheckBox* m_rus = nullptr;
    QCheckBox* m_allFields = nullptr;
    QTableView* m_grid = nullptr;
    QStringList m_errors;

    // The columns a player sees, by number.
    QList<int> visibleColumns() const {
        QList<int> shown;
        for (int c = 0; c < m_grid->model()->columnCount(); ++c)
            if (!m_grid->isColumnHidden(c))
                shown.append(c);
        return shown;
    }
    QStringList items() const { return sorted(columnTexts(m_grid->model(), 0)); }

    // Opens the window as one of the main window's buttons does. The modal
    // runner only shows it, so the test goes on while it is open.
    void open(int mode) {
        m_w->fdb->showForTradePick(mode);
        QVERIFY(QTest::qWaitForWindowExposed(m_w->fdb.get()));
        m_item = guitest::child<QLineEdit>(m_w->fdb.get(), QStringLiteral("Edit1"));
        m_map = guitest::child<QLineEdit>(m_w->fdb.get(), QStringLiteral("Edit2"));
        m_rus = guitest::child<QCheckBox>(m_w->fdb.get(), QStringLiteral("CheckBox2"));
        m_allFields = guitest::child<QCheckBox>(m_w->fdb.get(), QStringLiteral("CheckBox1"));
        m_grid = guitest::child<QTableView>(m_w->fdb.get(), QStringLiteral("DBGrid1"));
    }

private slots:
    void init() {
        m_errors.clear();
        guicommon::setModalRunner([this](QDialog& dialog) {
            if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
                m_errors.append(box->text());
                return int(QMessageBox::Ok);
            }
            dialog.show();
            return 0;
        });
        m_w = std::make_unique<LookupWindows>();
    }
    void cleanup() {
        m_w.reset();
        guicommon::setModalRunner({});
        QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join(QLatin1Char('\n'))));
    }

    // The module holds every offer from the start; the window's controls are
    // made on its first opening and show them then, only the item, map and
    // coordinates, under their titles.
    void readyAtStart() {
        QCOMPARE(m_w->dm->trades().rowCount(), 8);
        QVERIFY(!m_w->fdb->findChild<QTableView*>());
        open(1);
        QCOMPARE(m_w->fdb->windowTitle(), QStringLiteral("lumset: База по NPC торговцам"));
        QCOMPARE(m_grid->model()->rowCount(), 8);
        QCOMPARE(visibleColumns(), (QList<int>{0, 3, 4}));
        const QStringList titles{QStringLiteral("Шмотка"),
                                 QStringLiteral("Шмотка(Русский)"),
                                 QStringLiteral("Цена Купить/Продать"),
                                 QStringLiteral("Локация"),
                                 QStringLiteral("X Y"),
                                 QStringLiteral("Продавец")};
        for (int c = 0; c < titles.size(); ++c)
            QCOMPARE(m_grid->model()->headerData(c, Qt::Horizontal).toString(), titles.at(c));
    }

    // Every shown column is as wide as its title and its texts, within the
    // grid, whenever the result or the shown columns change.
    void columnsFitContents_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("width");
        QTest::newRow("every offer") << QString() << 319;
        QTest::newRow("after a search") << QStringLiteral("Sw") << 319;
        QTest::newRow("narrow window") << QString() << 200;
    }
    void columnsFitContents() {
        QFETCH(QString, typed);
        QFETCH(int, width);
        open(1);
        m_w->fdb->resize(width, m_w->fdb->height());
        QCoreApplication::processEvents();
        guitest::clickCheckBox(m_rus);
        guitest::clickCheckBox(m_allFields);
        guitest::typeInto(m_item, typed);
        QVERIFY(!typed.isEmpty() || m_grid->model()->rowCount() == 8);
        const QFontMetrics text(m_grid->font());
        const QFontMetrics title(m_grid->horizontalHeader()->font());
        const int limit = m_grid->viewport()->width();
        for (int c : visibleColumns()) {
            int wanted =
                title.horizontalAdvance(m_grid->model()->headerData(c, Qt::Horizontal).toString());
            for (const QString& cell : columnTexts(m_grid->model(), c))
                wanted = qMax(wanted, text.horizontalAdvance(cell));
            const int shown = m_grid->columnWidth(c);
            QVERIFY2(shown >= qMin(wanted, limit) && shown <= limit,
                     qPrintable(QStringLiteral("column %1: %2 for %3 within %4")
                                    .arg(c)
                                    .arg(shown)
                                    .arg(wanted)
                                    .arg(limit)));
        }
    }

    // The five ways of filling the two fields. The typed text is a bound
    // value, so the query text carries a ? where the Part spliced the text.
    void search_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("rus");
        QTest::addColumn<QString>("map");
        QTest::addColumn<QString>("textEnd");
        QTest::addColumn<QStringList>("parameters");
        QTest::addColumn<QStringList>("found");
        const QString apple = QStringLiteral("Apple");
        QTest::newRow("none") << QString() << false << QString()
                              << QStringLiteral("[Full.tab4_kod]=[tabl4.kod])") << QStringList()
                              << QStringList{apple,
                                             apple,
                                             QStringLiteral("Bad;Item --x"),
                                             QStringLiteral("O\"Brien's Axe"),
                                             QStringLiteral("RedXPotion"),
                                             QStringLiteral("Red_Potion"),
                                             QStringLiteral("Sword [old]"),
                                             QStringLiteral("apricot")};
        QTest::newRow("item, any letter case")
            << QStringLiteral("AP") << false << QString()
            << QStringLiteral("[Full.tab4_kod]=[tabl4.kod] and item like ?)")
            << QStringList{QStringLiteral("AP%")}
            << QStringList{apple, apple, QStringLiteral("apricot")};
        QTest::newRow("Russian item, any letter case")
            << QStringLiteral("ябл") << true << QString()
            << QStringLiteral("[Full.tab4_kod]=[tabl4.kod] and [item(rus)] like ?)")
            << QStringList{QStringLiteral("ябл%")}
            << QStringList{apple, apple, QStringLiteral("Bad;Item --x")};
        QTest::newRow("map") << QString() << false << QStringLiteral("mor")
                             << QStringLiteral("[Full.tab4_kod]=[tabl4.kod] and map like ?)")
                             << QStringList{QStringLiteral("mor%")}
                             << QStringList{apple, QStringLiteral("O\"Brien's Axe"),
                                            QStringLiteral("RedXPotion"),
                                            QStringLiteral("apricot")};
        QTest::newRow("both") << QStringLiteral("ap") << false << QStringLiteral("mor")
                              << QStringLiteral(
                                     "[Full.tab4_kod]=[tabl4.kod] and item like ? and map like ?)")
                              << QStringList{QStringLiteral("ap%"), QStringLiteral("mor%")}
                              << QStringList{apple, QStringLiteral("apricot")};
    }
    void search() {
        QFETCH(QString, item);
        QFETCH(bool, rus);
        QFETCH(QString, map);
        QFETCH(QString, textEnd);
        QFETCH(QStringList, parameters);
        QFETCH(QStringList, found);
        open(1);
        if (rus)
            guitest::clickCheckBox(m_rus);
        guitest::typeInto(m_item, item);
        guitest::typeInto(m_map, map);
        const QString text = m_w->dm->trades().text();
        QVERIFY2(text.startsWith(TDM::tradeQueryBase()) && text.endsWith(textEnd),
                 qPrintable(text));
        QCOMPARE(m_w->dm->trades().parameters(), parameters);
        QCOMPARE(items(), found);
    }

    // Quotes, brackets, a semicolon or a comment mark are characters to look
    // for; % and _ stay wildcards; a trailing blank stays in the pattern.
    void hostileSearchTexts_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("double quote")
            << QStringLiteral("O\"B") << QStringList{QStringLiteral("O\"Brien's Axe")};
        QTest::newRow("lone double quote") << QStringLiteral("\"") << QStringList();
        QTest::newRow("single quote")
            << QStringLiteral("O\"Brien'") << QStringList{QStringLiteral("O\"Brien's Axe")};
        QTest::newRow("bracket") << QStringLiteral("Sword [")
                                 << QStringList{QStringLiteral("Sword [old]")};
        QTest::newRow("semicolon and comment")
            << QStringLiteral("Bad;Item --") << QStringList{QStringLiteral("Bad;Item --x")};
        QTest::newRow("statement after a quote")
            << QStringLiteral("\"); delete from tabl2; --") << QStringList();
        QTest::newRow("underscore is one character")
            << QStringLiteral("Red_P")
            << QStringList{QStringLiteral("RedXPotion"), QStringLiteral("Red_Potion")};
        QTest::newRow("percent is any run")
            << QStringLiteral("%potion")
            << QStringList{QStringLiteral("RedXPotion"), QStringLiteral("Red_Potion")};
        QTest::newRow("trailing blank kept") << QStringLiteral("Apple ") << QStringList();
    }
    void hostileSearchTexts() {
        QFETCH(QString, typed);
        QFETCH(QStringList, found);
        open(1);
        guitest::typeInto(m_item, typed);
        QCOMPARE(items(), found);
        // Nothing else changed: clearing the field shows every offer again.
        guitest::typeInto(m_item, QString());
        QCOMPARE(m_grid->model()->rowCount(), 8);
    }

    // Opening again shows the offers for the texts the fields still show;
    // the next keystroke goes on from them.
    void reopeningKeepsFilter() {
        open(1);
        guitest::typeInto(m_item, QStringLiteral("ap"));
        guitest::typeInto(m_map, QStringLiteral("mo"));
        QCOMPARE(m_grid->model()->rowCount(), 2);
        QTest::keyClick(m_w->fdb.get(), Qt::Key_Escape);
        QVERIFY(m_w->fdb->isHidden());
        open(0);
        QCOMPARE(m_grid->model()->rowCount(), 4);
        m_w->fdb->close();
        open(1);
        QCOMPARE(m_item->text(), QStringLiteral("ap"));
        QCOMPARE(items(), (QStringList{QStringLiteral("Apple"), QStringLiteral("apricot")}));
        m_map->setFocus();
        QTest::keyClick(m_map, Qt::Key_End);
        guitest::typeText(m_map, QStringLiteral("r"));
        QCOMPARE(m_map->text(), QStringLiteral("mor"));
        QCOMPARE(items(), (QStringList{QStringLiteral("Apple"), QStringLiteral("apricot")}));
    }

    // The window without a mouse: the cursor waits in the item field, Tab
    // goes through the search controls to the grid, the arrows and Return
    // pick, Esc closes. Picking the sell NPC starts in the grid.
    void keyboardOnly() {
        QSignalSpy blocks(m_w->fdb.get(), &TFDB::buyBlockChosen);
        QSignalSpy picked(m_w->fdb.get(), &TFDB::sellNpcPicked);
        open(1);
        m_w->fdb->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_w->fdb.get()));
        QCOMPARE(QApplication::focusWidget(), m_item);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Sw"));
        QCOMPARE(m_item->text(), QStringLiteral("Sw"));
        QCOMPARE(items(), QStringList{QStringLiteral("Sword [old]")});
        for (QWidget* next : QList<QWidget*>{m_rus, m_map, m_allFields, m_grid}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        QTest::keyClick(m_grid, Qt::Key_Down);
        QTest::keyClick(m_grid, Qt::Key_Return);
        QCOMPARE(blocks.size(), 1);
        QVERIFY(blocks.at(0).at(0).toString().contains(QStringLiteral("buyAuto Sword [old] {")));
        QVERIFY(m_w->fdb->isVisible());
        QTest::keyClick(m_grid, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), m_allFields);
        QTest::keyClick(m_allFields, Qt::Key_Escape);
        QVERIFY(m_w->fdb->isHidden());

        open(0);
        m_w->fdb->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_w->fdb.get()));
        QCOMPARE(QApplication::focusWidget(), m_grid);
        QTest::keyClick(m_grid, Qt::Key_Home);
        QTest::keyClick(m_grid, Qt::Key_Down);
        QTest::keyClick(m_grid, Qt::Key_Enter);
        QCOMPARE(picked.size(), 1);
        QCOMPARE(picked.at(0).at(0).toString(), QStringLiteral("morroc 5 5"));
        QVERIFY(m_w->fdb->isHidden());
    }

    // A header click sorts (letter case ignored, numbers by value), the next
    // reverses, the third goes back to the search's order; a new result
    // keeps the sort, and a pick takes the row as the grid shows it.
    void headerSorts() {
        QSignalSpy blocks(m_w->fdb.get(), &TFDB::buyBlockChosen);
        open(1);
        guitest::clickCheckBox(m_allFields);
        const QStringList unsorted = columnTexts(m_grid->model(), 0);
        QHeaderView* header = m_grid->horizontalHeader();
        const auto clickHeader = [header](int column) {
            QTest::mouseClick(
                header->viewport(), Qt::LeftButton, {},
                QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                       header->height() / 2));
        };
        clickHeader(0);
        const QStringList ascending{
            QStringLiteral("Apple"),          QStringLiteral("Apple"),
            QStringLiteral("apricot"),        QStringLiteral("Bad;Item --x"),
            QStringLiteral("O\"Brien's Axe"), QStringLiteral("Red_Potion"),
            QStringLiteral("RedXPotion"),     QStringLiteral("Sword [old]")};
        QCOMPARE(columnTexts(m_grid->model(), 0), ascending);
        clickHeader(0);
        QStringList descending = ascending;
        std::reverse(descending.begin(), descending.end());
        QCOMPARE(columnTexts(m_grid->model(), 0), descending);
        clickRow(m_grid, 0, true);
        QCOMPARE(blocks.size(), 1);
        QVERIFY(blocks.at(0).at(0).toString().contains(QStringLiteral("buyAuto Sword [old] {")));
        clickHeader(0);
        QCOMPARE(columnTexts(m_grid->model(), 0), unsorted);

        // Prices: "5/2" before "15/7" before "100/50"; kept while typing.
        clickHeader(2);
        guitest::typeInto(m_map, QStringLiteral("pr"));
        QCOMPARE(
            columnTexts(m_grid->model(), 2),
            (QStringList{QStringLiteral("5/2"), QStringLiteral("15/7"), QStringLiteral("50/25")}));
    }

    // "Rus" shows the Russian column at once; the search turns to the
    // Russian names with the next change of a field.
    void rusTakesEffectWithNextChange() {
        open(1);
        guitest::typeInto(m_item, QStringLiteral("ЯБ"));
        QCOMPARE(m_grid->model()->rowCount(), 0);
        guitest::clickCheckBox(m_rus);
        QVERIFY(!m_grid->isColumnHidden(1));
        QCOMPARE(m_grid->model()->rowCount(), 0);
        QCOMPARE(m_w->fdb->focusWidget(), m_item);
        guitest::typeText(m_item, QStringLiteral("л"));
        QCOMPARE(m_grid->model()->rowCount(), 3);
    }

    // Which columns show in each mode, with each state of the two boxes.
    void columns_data() {
        QTest::addColumn<bool>("rus");
        QTest::addColumn<bool>("allFields");
        QTest::addColumn<QList<int>>("buyColumns");
        QTest::newRow("neither") << false << false << QList<int>{0, 3, 4};
        QTest::newRow("Rus") << true << false << QList<int>{0, 1, 3, 4};
        QTest::newRow("all fields") << false << true << QList<int>{0, 2, 3, 4, 5};
        QTest::newRow("both") << true << true << QList<int>{0, 1, 2, 3, 4, 5};
    }
    void columns() {
        QFETCH(bool, rus);
        QFETCH(bool, allFields);
        QFETCH(QList<int>, buyColumns);
        open(1);
        QCOMPARE(m_w->fdb->width(), 319);
        if (rus)
            guitest::clickCheckBox(m_rus);
        if (allFields)
            guitest::clickCheckBox(m_allFields);
        QCOMPARE(visibleColumns(), buyColumns);
        m_w->fdb->close();

        // Picking the sell NPC: only the places, without the search panel.
        open(0);
        QCOMPARE(m_w->fdb->width(), 185);
        QVERIFY(!guitest::child<QWidget>(m_w->fdb.get(), QStringLiteral("Panel1"))->isVisible());
        QCOMPARE(visibleColumns(), (QList<int>{3, 4}));
        m_w->fdb->close();

        // Back to a buy request: the panel, the item column and the boxes'
        // columns return.
        open(1);
        QVERIFY(guitest::child<QWidget>(m_w->fdb.get(), QStringLiteral("Panel1"))->isVisible());
        QCOMPARE(visibleColumns(), buyColumns);
    }

    // Each double-click appends a whole block in the order of the clicks;
    // the window stays open.
    void buyBlocks() {
        QSignalSpy blocks(m_w->fdb.get(), &TFDB::buyBlockChosen);
        open(1);
        guitest::clickCheckBox(m_rus);
        guitest::typeInto(m_map, QStringLiteral("mor"));
        const int apple = rowShowing(m_grid->model(), QStringLiteral("Apple"));
        const int axe = rowShowing(m_grid->model(), QStringLiteral("O\"Brien's Axe"));
        QVERIFY(apple >= 0 && axe >= 0);
        clickRow(m_grid, apple, true);
        clickRow(m_grid, axe, true, 1);
        clickRow(m_grid, apple, true, 4);
        QCOMPARE(blocks.size(), 3);
        const QString appleBlock = blocktexts::buyBlock(
            QStringLiteral("Яблоко"), QStringLiteral("Apple"), QStringLiteral("mor 100 150"));
        QCOMPARE(blocks.at(0).at(0).toString(), appleBlock);
        QCOMPARE(blocks.at(1).at(0).toString(),
                 blocktexts::buyBlock(QStringLiteral("Топор"), QStringLiteral("O\"Brien's Axe"),
                                      QStringLiteral("mor 100 150")));
        QCOMPARE(blocks.at(2).at(0).toString(), appleBlock);
        QVERIFY(m_w->fdb->isVisible());
    }

    // A double-click on an empty result, or below the rows, picks nothing.
    void emptyResultPicksNothing() {
        QSignalSpy blocks(m_w->fdb.get(), &TFDB::buyBlockChosen);
        open(1);
        guitest::typeInto(m_item, QStringLiteral("zzz"));
        QCOMPARE(m_grid->model()->rowCount(), 0);
        QTest::mouseDClick(m_grid->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
        guitest::typeInto(m_item, QStringLiteral("Sword"));
        QCOMPARE(m_grid->model()->rowCount(), 1);
        QTest::mouseDClick(m_grid->viewport(), Qt::LeftButton, {},
                           QPoint(20, m_grid->viewport()->height() - 5));
        QCOMPARE(blocks.size(), 0);
    }

    // Picking the sell NPC: the distinct places in order; a double-click
    // gives "<map> <X> <Y>" and closes the window.
    void sellNpc() {
        QSignalSpy picked(m_w->fdb.get(), &TFDB::sellNpcPicked);
        QSignalSpy blocks(m_w->fdb.get(), &TFDB::buyBlockChosen);
        open(0);
        QCOMPARE(columnTexts(m_grid->model(), 3),
                 (QStringList{QStringLiteral("mor"), QStringLiteral("morroc"),
                              QStringLiteral("prontera"), QStringLiteral("Морок")}));
        clickRow(m_grid, 2, true, 3);
        QCOMPARE(picked.size(), 1);
        QCOMPARE(picked.at(0).at(0).toString(), QStringLiteral("prontera 146 86"));
        QVERIFY(m_w->fdb->isHidden());
        QCOMPARE(blocks.size(), 0);
    }
};

QTEST_MAIN(TestTfdb)
#include "test_tfdb.moc"
