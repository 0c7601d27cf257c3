// The map picks through the whole program: the main window's "Выбрать"
// (Button1) and "Выбрать.." (Button5) open the one map window in their mode,
// and a pick lands in EMap or EStoreCapra, replacing what the field held.

#include "mapdriver.h"
#include "support/gui/session.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace guitest;

namespace {

// How the player ends an opening of the map.
enum class Ending { PickProntera, PickStorage7, PickDungeon41, CloseBox, Escape };

// These are the points the window test also checks. 1500,1000 lies in the prontera region,
// 1536,1057 on the storage button for prontera, and 1850,1236 in the second button of the payon
// column.
void endOpening(TFMap& map, Ending ending) {
    switch (ending) {
    case Ending::PickProntera:
        maptest::clickPicture(map, QPoint(1500, 1000));
        break;
    case Ending::PickStorage7:
        maptest::clickPicture(map, QPoint(1536, 1057));
        break;
    case Ending::PickDungeon41:
        maptest::clickPicture(map, QPoint(1850, 1236));
        break;
    case Ending::CloseBox:
        map.close();
        break;
    case Ending::Escape:
        QTest::keyClick(&map, Qt::Key_Escape);
        break;
    }
}

} // namespace

// Each test starts a fresh program on a new bot folder and reaches the map only through the main
// window's buttons.
class TestWorldMapProgram : public QObject {
    Q_OBJECT

private slots:
    void pickThroughMainWindow_data();
    void pickThroughMainWindow();
    void alternatingOpeningsShowTheirPoints();
};

// Each row gives the button that opens the map, both fields before, how the opening ends, and both
// fields after. A pick changes only the field of the opener's mode, and closing or Escape leaves
// both fields as they were.
void TestWorldMapProgram::pickThroughMainWindow_data() {
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("mapBefore");
    QTest::addColumn<QString>("storeBefore");
    QTest::addColumn<int>("ending");
    QTest::addColumn<QString>("mapAfter");
    QTest::addColumn<QString>("storeAfter");
    const QString typed = QStringLiteral("my_map 1 2 пояснение");
    QTest::newRow("region replaces a typed name")
        << "Button1" << typed << "payon 1 1" << int(Ending::PickProntera) << "prontera"
        << "payon 1 1";
    QTest::newRow("region fills an empty field") << "Button1"
                                                 << ""
                                                 << "" << int(Ending::PickProntera) << "prontera"
                                                 << "";
    QTest::newRow("dungeon button") << "Button1"
                                    << "prontera"
                                    << "" << int(Ending::PickDungeon41) << "pay_dun01"
                                    << "";
    // The storage row starts with typed text in EStoreCapra; the pick replaces it while EMap keeps
    // geffen.
    QTest::newRow("storage button replaces the npc")
        << "Button5"
        << "geffen" << typed << int(Ending::PickStorage7) << "geffen"
        << "prontera 146 86";
    QTest::newRow("close box, lock map") << "Button1"
                                         << "geffen"
                                         << "payon 1 1" << int(Ending::CloseBox) << "geffen"
                                         << "payon 1 1";
    QTest::newRow("close box, storage") << "Button5"
                                        << ""
                                        << "payon 1 1" << int(Ending::CloseBox) << ""
                                        << "payon 1 1";
    QTest::newRow("Esc, storage") << "Button5"
                                  << "geffen"
                                  << "" << int(Ending::Escape) << "geffen"
                                  << "";
}

void TestWorldMapProgram::pickThroughMainWindow() {
    QFETCH(QString, opener);
    QFETCH(QString, mapBefore);
    QFETCH(QString, storeBefore);
    QFETCH(int, ending);
    QFETCH(QString, mapAfter);
    QFETCH(QString, storeAfter);

    BotFolder bot;
    Session session(bot);
    auto* map = session.get<QLineEdit>("EMap");
    auto* store = session.get<QLineEdit>("EStoreCapra");
    // The fields are set directly, not typed, since only their content before the pick matters
    // here.
    map->setText(mapBefore);
    store->setText(storeBefore);

    int openings = 0;
    // The map reaches the seam as a dialog the ModalAnswers runner does not handle, so it lands
    // here. Other dialogs are rejected without being counted in `unanswered`.
    session.answers.otherDialogs = [&](QDialog& dialog) {
        auto* worldMap = qobject_cast<TFMap*>(&dialog);
        if (!worldMap)
            return int(QDialog::Rejected);
        ++openings;
        // As in `openMap`: the result is preset to -1, then set by the ending, and the window is
        // hidden so the next opening starts from a hidden window.
        dialog.setResult(-1);
        dialog.show();
        if (QTest::qWaitForWindowExposed(&dialog))
            endOpening(*worldMap, Ending(ending));
        const int result = dialog.result();
        dialog.hide();
        return result;
    };
    // The main window's own button, not the map's Button1 of the same name.
    QTest::mouseClick(session.get<QPushButton>(qPrintable(opener)), Qt::LeftButton);

    // A click must open the map exactly once, and no dialog may fall through to the runner's
    // rejecting default.
    QCOMPARE(openings, 1);
    QCOMPARE(session.answers.unanswered, 0);
    QCOMPARE(map->text(), mapAfter);
    QCOMPARE(store->text(), storeAfter);
}

// Mode 1 shows the regions (Image83) and dungeon buttons (Button41) and hides the storage buttons
// (Button7); mode 0 does the reverse. Alternating openings check that each opening sets the points
// afresh rather than keeping the previous mode's.
void TestWorldMapProgram::alternatingOpeningsShowTheirPoints() {
    BotFolder bot;
    Session session(bot);
    QStringList seen;
    session.answers.otherDialogs = [&](QDialog& dialog) {
        auto* worldMap = qobject_cast<TFMap*>(&dialog);
        if (!worldMap)
            return int(QDialog::Rejected);
        // The window is shown so the pick points' `isVisible` follows the mode, since a child of a
        // hidden window never reads visible. It is then rejected at once, so nothing is picked.
        dialog.show();
        const QString shown = maptest::shownPoints(*worldMap);
        seen << QStringLiteral("%1 Image83=%2 Button7=%3 Button41=%4")
                    .arg(worldMap->mapPickMode())
                    .arg(shown.contains(QLatin1String("Image83=1")))
                    .arg(shown.contains(QLatin1String("Button7=1")))
                    .arg(shown.contains(QLatin1String("Button41=1")));
        dialog.hide();
        return int(QDialog::Rejected);
    };
    // The same two buttons each open the map twice, so the comparison also covers a second opening
    // after the other mode.
    for (const char* opener : {"Button1", "Button5", "Button1", "Button5"})
        QTest::mouseClick(session.get<QPushButton>(opener), Qt::LeftButton);
    QCOMPARE(seen,
             QStringList({"1 Image83=1 Button7=0 Button41=1", "0 Image83=0 Button7=1 Button41=0",
                          "1 Image83=1 Button7=0 Button41=1", "0 Image83=0 Button7=1 Button41=0"}));
}

QTEST_MAIN(TestWorldMapProgram)
#include "test_worldmap_program.moc"
