// The NPC trade search window on the test database, driven by typing and
// clicking: the search by item and map name, the columns of both modes, the
// buy blocks and the sell NPC a double-click gives, and search texts that
// would break a query built by splicing.

#include "lookupwindows.h"
#include "support/gui/session.h"
#include "support/gui/userinput.h"

#include "guicommon/commandboundary.h"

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

const QString kCrLf = QStringLiteral("\r\n");

QString buyBlock(const QString& russian, const QString& item, const QString& place) {
    return QStringList{QStringLiteral("##### ") + russian + QStringLiteral(" #####"),
                       QStringLiteral("buyAuto ") + item + QStringLiteral(" {"),
                       QStringLiteral("\tnpc ") + place,
                       QStringLiteral("\tstandpoint "),
                       QStringLiteral("\tdistance 5"),
                       QStringLiteral("\tminAmount 2"),
                       QStringLiteral("\tmaxAmount 3"),
                       QStringLiteral("}"),
                       QString()}
               .join(kCrLf) +
           kCrLf;
}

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
        m_item = guitest::child<QLineEdit>(m_w->fdb.get(), QStringLiteral("Edit1"));
        m_map = guitest::child<QLineEdit>(m_w->fdb.get(), QStringLiteral("Edit2"));
        m_rus = guitest::child<QCheckBox>(m_w->fdb.get(), QStringLiteral("CheckBox2"));
        m_allFields = guitest::child<QCheckBox>(m_w->fdb.get(), QStringLiteral("CheckBox1"));
        m_grid = guitest::child<QTableView>(m_w->fdb.get(), QStringLiteral("DBGrid1"));
    }
    void cleanup() {
        m_w.reset();
        guicommon::setModalRunner({});
        QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join(QLatin1Char('\n'))));
    }

    // Before its first showing the window holds every offer and shows only
    // the item, map and coordinates.
    void readyAtStart() {
        QCOMPARE(m_w->fdb->windowTitle(), QStringLiteral("lumset: База по NPC торговцам"));
        QCOMPARE(m_grid->model()->rowCount(), 8);
        QCOMPARE(visibleColumns(), (QList<int>{0, 3, 4}));
        const QStringList titles{QStringLiteral("Шмотка"),
                                 QStringLiteral("Шмотка(Русский)"),
                                 QStringLiteral("Цена Купить/Продать"),
                                 QStringLiteral("Локация"),
                                 QStringLiteral("X Y"),
                                 QStringLiteral("Продавец")};
        const QList<int> widths{117, 143, 90, 74, 63, 90};
        open(1);
        guitest::clickCheckBox(m_rus);
        guitest::clickCheckBox(m_allFields);
        for (int c = 0; c < titles.size(); ++c) {
            QCOMPARE(m_grid->model()->headerData(c, Qt::Horizontal).toString(), titles.at(c));
            QCOMPARE(m_grid->columnWidth(c), widths.at(c));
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

    // Opening for a buy request shows every offer even with texts left in
    // the fields; the next keystroke applies both fields again.
    void buyOpeningShowsAll() {
        open(1);
        guitest::typeInto(m_item, QStringLiteral("ap"));
        guitest::typeInto(m_map, QStringLiteral("mo"));
        QCOMPARE(m_grid->model()->rowCount(), 2);
        QTest::keyClick(m_w->fdb.get(), Qt::Key_Escape);
        QVERIFY(m_w->fdb->isHidden());
        open(1);
        QCOMPARE(m_grid->model()->rowCount(), 8);
        QCOMPARE(m_item->text(), QStringLiteral("ap"));
        m_map->setFocus();
        QTest::keyClick(m_map, Qt::Key_End);
        guitest::typeText(m_map, QStringLiteral("r"));
        QCOMPARE(m_map->text(), QStringLiteral("mor"));
        QCOMPARE(items(), (QStringList{QStringLiteral("Apple"), QStringLiteral("apricot")}));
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
        const QString appleBlock = buyBlock(QStringLiteral("Яблоко"), QStringLiteral("Apple"),
                                            QStringLiteral("mor 100 150"));
        QCOMPARE(blocks.at(0).at(0).toString(), appleBlock);
        QCOMPARE(blocks.at(1).at(0).toString(),
                 buyBlock(QStringLiteral("Топор"), QStringLiteral("O\"Brien's Axe"),
                          QStringLiteral("mor 100 150")));
        QCOMPARE(blocks.at(2).at(0).toString(), appleBlock);
        QVERIFY(m_w->fdb->isVisible());
    }

    // Return in the grid picks the current row like a double-click; the
    // arrow keys move it.
    void keyboardPicks() {
        QSignalSpy blocks(m_w->fdb.get(), &TFDB::buyBlockChosen);
        QSignalSpy picked(m_w->fdb.get(), &TFDB::sellNpcPicked);
        open(1);
        guitest::typeInto(m_item, QStringLiteral("ap"));
        clickRow(m_grid, 0);
        QTest::keyClick(m_grid, Qt::Key_Down);
        const QAbstractItemModel* model = m_grid->model();
        const QString place = model->index(1, 3).data().toString() + QLatin1Char(' ') +
                              model->index(1, 4).data().toString();
        QTest::keyClick(m_grid, Qt::Key_Return);
        QCOMPARE(blocks.size(), 1);
        QVERIFY2(blocks.at(0).at(0).toString().contains(QStringLiteral(" {\r\n\tnpc ") + place +
                                                        QStringLiteral("\r\n")),
                 qPrintable(blocks.at(0).at(0).toString()));
        QVERIFY(m_w->fdb->isVisible());
        m_w->fdb->close();

        open(0);
        clickRow(m_grid, 0, false, 3);
        QTest::keyClick(m_grid, Qt::Key_Down);
        QTest::keyClick(m_grid, Qt::Key_Enter);
        QCOMPARE(picked.size(), 1);
        QCOMPARE(picked.at(0).at(0).toString(), QStringLiteral("morroc 5 5"));
        QVERIFY(m_w->fdb->isHidden());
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
