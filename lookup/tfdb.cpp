#include "lookup/tfdb.h"

#include "document/blocktexts.h"
#include "document/pickedtext.h"
#include "guicommon/commandboundary.h"
#include "guicommon/transientnote.h"
#include "lookup/resultsetmodel.h"
#include "lookup/tdm.h"
#include "ui_tfdb.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QStyle>

#include <algorithm>

unsigned char TradePickMode = 0;

namespace {

// The grid's columns, written once: result column and title. Their widths
// follow what they show.
struct TradeColumn {
    const char* field;
    const char* title;
};
constexpr TradeColumn kTradeColumns[] = {
    {"tabl2.item", "Шмотка"},
    {"tabl2.item(Rus)", "Шмотка(Русский)"},
    {"tabl2.Buy_Sell", "Цена Купить/Продать"},
    {"map", "Локация"},
    {"koord", "X Y"},
    {"tabl4.trader", "Продавец"},
};
constexpr int kBuyWidth = 319;
constexpr int kSellWidth = 185;
// A refused pick's note stays long enough to be read.
constexpr int kRefusalNoteMs = 8000;

} // namespace

TFDB::TFDB(QWidget* parent) : QDialog(parent) {}

void TFDB::setVisible(bool visible) {
    if (visible)
        makeControls();
    QDialog::setVisible(visible);
}

void TFDB::makeControls() {
    if (m_ui)
        return;
    m_ui = std::make_unique<Ui::TFDB>();
    m_ui->setupUi(this);
    move(465, 168);
    const auto search = [this] { guicommon::runRepeatedCommand(this, [this] { Edit1Change(); }); };
    connect(m_ui->Edit1, &QLineEdit::textChanged, this, search);
    connect(m_ui->Edit2, &QLineEdit::textChanged, this, search);
    connect(m_ui->CheckBox1, &QCheckBox::clicked, this, &TFDB::CheckBox1Click);
    connect(m_ui->CheckBox2, &QCheckBox::clicked, this, &TFDB::CheckBox2Click);
    connect(m_ui->DBGrid1, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        guicommon::runCommand(this, [this, index] { DBGrid1DblClick(index); });
    });
    m_ui->DBGrid1->installEventFilter(this);
    bindTrades();
}

TFDB::~TFDB() = default;

void TFDB::attachDataModule(TDM& dm) {
    m_dm = &dm;
    bindTrades();
}

void TFDB::bindTrades() {
    // The module holds the offers from the start; the grid shows them from
    // the first opening on.
    if (m_model || !m_dm || !m_ui)
        return;
    QList<ResultSetModel::Column> columns;
    for (const TradeColumn& column : kTradeColumns)
        columns.append({QString::fromUtf8(column.field), QString::fromUtf8(column.title)});
    m_model = new ResultSetModel(m_dm->trades(), columns, this);
    QTableView* grid = m_ui->DBGrid1;
    grid->setModel(m_model);
    grid->verticalHeader()->setDefaultSectionSize(18);
    grid->verticalHeader()->setFixedWidth(11);
    // A header click sorts, a third click goes back to the search's order.
    grid->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    grid->horizontalHeader()->setSortIndicatorClearable(true);
    grid->setSortingEnabled(true);
    connect(m_model, &QAbstractItemModel::modelReset, this, &TFDB::fitColumns);
}

void TFDB::fitColumns() {
    QTableView* grid = m_ui->DBGrid1;
    if (!m_model || !grid->isVisible())
        return;
    // Measured on the longest texts of each column only: a search keystroke
    // on thousands of offers must not wait for every cell to be laid out.
    constexpr int kMeasured = 50;
    const QFontMetrics metrics(grid->font());
    const int margin =
        2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1) +
        (grid->showGrid() ? 1 : 0);
    // No column wider than the grid, so each one can be seen whole.
    const int limit = grid->viewport()->width();
    for (int column = 0; column < m_model->columnCount(); ++column) {
        if (grid->isColumnHidden(column))
            continue;
        int width = grid->horizontalHeader()->sectionSizeHint(column);
        for (const QString& text : m_model->longestTexts(column, kMeasured))
            width = std::max(width, metrics.horizontalAdvance(text) + margin);
        grid->setColumnWidth(column, std::min(width, limit));
    }
}

void TFDB::Edit1Change() {
    if (m_dm && m_ui)
        m_dm->searchTrades(m_ui->Edit1->text(), m_ui->Edit2->text(), m_ui->CheckBox2->isChecked());
}

void TFDB::CheckBox1Click() {
    if (!m_ui)
        return;
    const bool panel = !m_ui->Panel1->isHidden();
    const bool allFields = m_ui->CheckBox1->isChecked() && panel;
    m_ui->DBGrid1->setColumnHidden(1, !(m_ui->CheckBox2->isChecked() && panel));
    m_ui->DBGrid1->setColumnHidden(2, !allFields);
    m_ui->DBGrid1->setColumnHidden(5, !allFields);
    fitColumns();
}

void TFDB::CheckBox2Click() {
    if (!m_ui)
        return;
    m_ui->DBGrid1->setColumnHidden(1, !(m_ui->CheckBox2->isChecked() && !m_ui->Panel1->isHidden()));
    fitColumns();
    m_ui->Edit1->setFocus();
}

void TFDB::showForTradePick(int tradePickMode) {
    if (!m_dm)
        return;
    guicommon::runCommand(this, [this, tradePickMode] {
        if (tradePickMode == 1)
            Button4Click();
        else
            Button3Click();
    });
}

void TFDB::Button4Click() {
    makeControls();
    // The grid shows what the search fields ask for, whatever an earlier
    // opening left in them.
    Edit1Change();
    TradePickMode = 1;
    resize(kBuyWidth, height());
    guicommon::runModal(*this);
}

void TFDB::Button3Click() {
    makeControls();
    TradePickMode = 0;
    m_ui->Panel1->hide();
    m_dm->listSellPlaces();
    m_ui->DBGrid1->setColumnHidden(0, true);
    resize(kSellWidth, height());
    guicommon::runModal(*this);
}

void TFDB::DBGrid1DblClick(const QModelIndex& index) {
    // A click on an empty result, or below its rows, picks nothing: a block
    // without an item, or an NPC made of a blank, would only spoil the file.
    if (!m_dm || !m_model)
        return;
    const int row = index.isValid() ? index.row() : m_ui->DBGrid1->currentIndex().row();
    if (row < 0)
        return;
    // The row as the grid shows it, sorted or not.
    const std::optional<TradeOffer> offer = m_dm->tradeOffer(m_model->sourceRow(row));
    if (!offer)
        return;
    using pickedtext::Kind;
    const pickedtext::Check map{Kind::Name, QStringLiteral("карта"), offer->map};
    const pickedtext::Check coordinates{Kind::Name, QStringLiteral("координаты"),
                                        offer->coordinates};
    const QString refused =
        TradePickMode == 1
            ? pickedtext::refusal(
                  {{Kind::Name, QStringLiteral("название предмета"), offer->item},
                   {Kind::Comment, QStringLiteral("русское название предмета"), offer->russianItem},
                   map,
                   coordinates})
            : pickedtext::refusal({map, coordinates});
    if (!refused.isEmpty()) {
        guicommon::showTransientNote(this, refused, kRefusalNoteMs);
        return;
    }
    const QString place = offer->map + QLatin1Char(' ') + offer->coordinates;
    if (TradePickMode == 1) {
        emit buyBlockChosen(blocktexts::buyBlock(offer->russianItem, offer->item, place));
    } else {
        emit sellNpcPicked(place);
        accept();
    }
}

// Return in the grid picks the current row, as a double-click does, so the
// window can be used from the keyboard alone.
bool TFDB::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_ui->DBGrid1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            const QModelIndex current = m_ui->DBGrid1->currentIndex();
            guicommon::runCommand(this, [this, current] { DBGrid1DblClick(current); });
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFDB::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    CheckBox1Click();
    // Typing goes to the item field at once; picking the sell NPC has no
    // search fields, so the places list takes the keys.
    if (m_ui->Panel1->isHidden()) {
        m_ui->DBGrid1->setFocus();
    } else {
        m_ui->Edit1->setFocus();
        m_ui->Edit1->selectAll();
    }
}

void TFDB::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    m_ui->Panel1->show();
    m_ui->DBGrid1->setColumnHidden(0, false);
}
