#include "tfmap.h"

#include "guicommon/commandboundary.h"
#include "mappicture.h"
#include "mapregion.h"
#include "ui_tfmap.h"
#include "worldmap/tables/maptables.h"

#include <QKeyEvent>
#include <QMoveEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QTimer>
#include <QWindow>

namespace {

// The window's outer size (frame included) at its first showing.
constexpr QSize kOuterSize(715, 614);
// Decoding the picture waits this long after the window is made, so it never
// competes with the program's start-up; a player needs longer than that to
// reach a map button.
constexpr int kPrepareDelayMs = 1500;

} // namespace

TFMap::TFMap(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<Ui::TFMap>()) {
    m_ui->setupUi(this);
    move(464, 170);
    m_picture = new MapPicture(m_ui->ScrollBox1);
    m_ui->ScrollBox1->setWidget(m_picture);
    // The button captions ("K", "D1".."D6") must fit a 17-pixel square.
    QFont small = font();
    small.setPixelSize(9);
    m_picture->setFont(small);
    // The 220 pick points are made on the first opening: a player who never
    // opens the map pays nothing for them at start.
    QTimer::singleShot(kPrepareDelayMs, this, &TFMap::preparePicture);
}

TFMap::~TFMap() = default;

void TFMap::createPickPoints() {
    // Later siblings lie above earlier ones, so creating the regions in
    // number order and the buttons after them (each column in number order)
    // gives the hit rules by themselves: a shown button above every region,
    // the higher number on top where regions or column buttons overlap.
    for (const maptables::PickPoint& point : maptables::regions()) {
        auto* region = new MapRegion(point.text, m_picture);
        region->setObjectName(point.objectName);
        region->setGeometry(point.rect);
        connect(region, &MapRegion::clicked, this,
                [this, region] { Image1Click(region->mapName()); });
        m_regions.push_back(region);
    }
    auto makeButton = [this](const maptables::PickPoint& point) {
        auto* button = new QPushButton(point.caption, m_picture);
        button->setObjectName(point.objectName);
        button->setGeometry(point.rect);
        // A focused button picks with Return (see eventFilter), but opening
        // the window must not make one of them the default that Return
        // presses wherever the focus is.
        button->setAutoDefault(false);
        button->installEventFilter(this);
        return button;
    };
    for (const maptables::PickPoint& point : maptables::storageButtons()) {
        QPushButton* button = makeButton(point);
        const QString npc = point.text;
        connect(button, &QPushButton::clicked, this, [this, npc] { Button1Click(npc); });
        m_storageButtons.push_back(button);
    }
    for (const maptables::PickPoint& point : maptables::dungeonButtons()) {
        QPushButton* button = makeButton(point);
        const QString mapName = point.text;
        connect(button, &QPushButton::clicked, this, [this, mapName] { Button40Click(mapName); });
        m_dungeonButtons.push_back(button);
    }
}

bool TFMap::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (button && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            button->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFMap::preparePicture() {
    m_picture->startDecoding();
}

void TFMap::pick(int mapPickMode) {
    m_mapPickMode = mapPickMode;
    guicommon::runModal(*this);
}

void TFMap::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    m_picture->finishDecoding();
    if (m_regions.empty())
        createPickPoints();
    placeFirstTime();
    FormShow();
}

void TFMap::placeFirstTime() {
    if (m_placed)
        return;
    m_placed = true;
    // Later openings keep the size and the scroll position the user left.
    m_frameKnown = fitOuterSize();
    m_ui->ScrollBox1->horizontalScrollBar()->setValue(maptables::kFirstScroll.x());
    m_ui->ScrollBox1->verticalScrollBar()->setValue(maptables::kFirstScroll.y());
    m_ui->ScrollBox1->setFocus();
}

bool TFMap::fitOuterSize() {
    const QWindow* window = windowHandle();
    const QMargins frame = window ? window->frameMargins() : QMargins();
    m_fittedSize = kOuterSize.shrunkBy(frame);
    resize(m_fittedSize);
    return !frame.isNull();
}

void TFMap::moveEvent(QMoveEvent* event) {
    QDialog::moveEvent(event);
    // A window manager may add its frame only after the first showing; the
    // outer size is fitted again then, unless the player has resized the
    // window meanwhile.
    if (m_placed && !m_frameKnown && size() == m_fittedSize)
        m_frameKnown = fitOuterSize();
}

void TFMap::FormShow() {
    const bool lockMap = m_mapPickMode != 0;
    for (QWidget* region : m_regions)
        region->setVisible(lockMap);
    for (QAbstractButton* button : m_storageButtons)
        button->setVisible(!lockMap);
    for (QAbstractButton* button : m_dungeonButtons)
        button->setVisible(lockMap);
}

void TFMap::Image1Click(const QString& mapName) {
    emit lockMapPicked(mapName);
    accept();
}

void TFMap::Button1Click(const QString& npc) {
    emit storageNpcPicked(npc);
    accept();
}

void TFMap::Button40Click(const QString& mapName) {
    emit lockMapPicked(mapName);
    accept();
}
