#pragma once

#include <QDialog>
#include <memory>
#include <vector>

class MapPicture;
class QAbstractButton;

namespace Ui {
class TFMap;
}

// The world map window: a scrollable picture of the game world with 119 map
// regions (Image1..Image119), 39 storage buttons (Button1..Button39) and 62
// dungeon buttons (Button40..Button101), made on its first opening. One
// window serves two fields of the main window; the pick mode of each opening
// decides which points are shown and which signal a pick emits. It never
// touches the main window itself: start-up connects its signals there.
class TFMap : public QDialog {
    Q_OBJECT

public:
    explicit TFMap(QWidget* parent = nullptr);
    ~TFMap() override;

    // The mode of the current or last opening: 1 picks the lock map (regions
    // and dungeon buttons), 0 the storage NPC (storage buttons). 0 at start.
    int mapPickMode() const { return m_mapPickMode; }

    // Starts decoding the picture on a worker thread, so the first opening
    // need not wait for it. The window does this by itself shortly after it
    // is made, once start-up is over.
    void preparePicture();

public slots:
    // Sets the mode and shows the window modally (through the modal seam);
    // returns once it is closed, by a pick, its close box or Esc.
    void pick(int mapPickMode);

signals:
    // A region or a dungeon button was picked: the map name, exactly as the
    // table lists it.
    void lockMapPicked(const QString& mapName);
    // A storage button was picked: "map x y" of its storage NPC.
    void storageNpcPicked(const QString& npc);

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    // Return and Enter on a focused button pick like Space and a click.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createPickPoints();
    void placeFirstTime();
    // Sizes the window so that its outer size, frame included, is the
    // first opening's; returns whether the frame was known.
    bool fitOuterSize();
    // Shows the pick points of the current mode, hides the others; the
    // picture and the scroll position stay as they are.
    void FormShow();
    // One handler per family, each given the text its control carries.
    void Image1Click(const QString& mapName);
    void Button1Click(const QString& npc);
    void Button40Click(const QString& mapName);

    std::unique_ptr<Ui::TFMap> m_ui;
    MapPicture* m_picture = nullptr;
    std::vector<QWidget*> m_regions;
    std::vector<QAbstractButton*> m_storageButtons;
    std::vector<QAbstractButton*> m_dungeonButtons;
    int m_mapPickMode = 0;
    bool m_placed = false;
    bool m_frameKnown = false;
    QSize m_fittedSize;
};
