#include "lookup/tfskillconf.h"

#include "guicommon/commandboundary.h"
#include "lookup/gridbinding.h"
#include "lookup/tdm.h"
#include "ui_tfskillconf.h"

#include <QEvent>
#include <QKeyEvent>

namespace {

constexpr int kColumnMargin = 26;

QString commentLine(const QString& russianName) {
    return QStringLiteral("##### ") + russianName + QStringLiteral(" #####");
}

// A memo line each, every one ending in CR LF; a value that holds line
// breaks becomes several lines.
QString memoLines(const QStringList& lines) {
    QString text;
    for (QString line : lines) {
        line.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        line.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        line.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
        text += line + QLatin1String("\r\n");
    }
    return text;
}

} // namespace

TFSkillConf::TFSkillConf(QWidget* parent)
    : QWidget(parent, Qt::Window), m_ui(std::make_unique<Ui::TFSkillConf>()) {
    m_ui->setupUi(this);
    move(464, 168);
    m_ui->Splitter1->setSizes({118, width() - 118 - 7});
    m_ui->Splitter1->setStretchFactor(0, 0);
    m_ui->Splitter1->setStretchFactor(1, 1);
    m_ui->Splitter2->setSizes({235, width() - 118 - 235 - 14});
    m_ui->Splitter2->setStretchFactor(0, 0);
    m_ui->Splitter2->setStretchFactor(1, 1);
    m_ui->StringGrid1->installEventFilter(this);
    connect(m_ui->Splitter1, &QSplitter::splitterMoved, this, &TFSkillConf::Splitter2Moved);
    connect(m_ui->Splitter2, &QSplitter::splitterMoved, this, &TFSkillConf::Splitter2Moved);
    connect(m_ui->StringGrid1, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        guicommon::runCommand(this, [this, row] { StringGrid1DblClick(row); });
    });
    clearFormatRows();
}

TFSkillConf::~TFSkillConf() = default;

void TFSkillConf::attachDataModule(TDM* dm) {
    m_dm = dm;
    bindGrid(m_ui->DBGrid1, dm->ADOTable1,
             {{QStringLiteral("Profession"), QStringLiteral("Профессия")}});
    m_ui->DBGrid1->setColumnWidth(0, 85);
    bindGrid(m_ui->DBGrid2, dm->ADOQuery1,
             {{QStringLiteral("skills_name(rus)"), QStringLiteral("Skill (rus)")},
              {QStringLiteral("skills_name"), QStringLiteral("Skill (eng)")}});
    m_ui->DBGrid2->setColumnWidth(0, 100);
    m_ui->DBGrid2->setColumnWidth(1, 100);
}

void TFSkillConf::clearFormatRows() {
    m_fixedRows = 0;
    m_ui->StringGrid1->setRowCount(1);
    auto* item = new QTableWidgetItem();
    m_ui->StringGrid1->setItem(0, 0, item);
}

void TFSkillConf::appendFormatRow(const QString& label) {
    const int row = m_ui->StringGrid1->rowCount();
    m_ui->StringGrid1->setRowCount(row + 1);
    auto* item = new QTableWidgetItem(label);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    m_ui->StringGrid1->setItem(row, 0, item);
}

void TFSkillConf::fixHeaderRow() {
    if (m_ui->StringGrid1->rowCount() < 2)
        return;
    m_fixedRows = 1;
    // The header row looks fixed and cannot be picked.
    QTableWidgetItem* header = m_ui->StringGrid1->item(0, 0);
    header->setFlags(Qt::NoItemFlags);
    header->setBackground(palette().button());
    if (m_ui->StringGrid1->currentRow() < 1)
        m_ui->StringGrid1->setCurrentCell(1, 0);
}

int TFSkillConf::formatRowCount() const {
    return m_ui->StringGrid1->rowCount();
}

QString TFSkillConf::formatRowText(int row) const {
    const QTableWidgetItem* item = m_ui->StringGrid1->item(row, 0);
    return item ? item->text() : QString();
}

void TFSkillConf::BSkillAddClick() {
    show();
    raise();
    activateWindow();
}

void TFSkillConf::Splitter2Moved() {
    QTableWidget* grid = m_ui->StringGrid1;
    if (grid->width() != grid->columnWidth(0) + kColumnMargin)
        grid->setColumnWidth(0, grid->width() - kColumnMargin);
}

bool TFSkillConf::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_ui->StringGrid1 && event->type() == QEvent::Resize)
        Splitter2Moved();
    // Return picks the current row, as a double-click does.
    if (watched == m_ui->StringGrid1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            const int row = m_ui->StringGrid1->currentRow();
            guicommon::runCommand(this, [this, row] { StringGrid1DblClick(row); });
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TFSkillConf::StringGrid1DblClick(int row) {
    if (!m_dm)
        return;
    refdata::ResultSet& formats = m_dm->ADOQuery2;
    refdata::ResultSet& skills = m_dm->ADOQuery1;
    // Without a current skill there is no name to write: nothing to append.
    if (!formats.isOpen() || skills.currentRow() == 0 || row < m_fixedRows || row < 1)
        return;
    const int n = formats.rowCount();
    const QString comment = commentLine(skills.fieldText(QStringLiteral("skills_name(rus)")));
    if (row - 1 < n) {
        formats.goToRow(row);
        emit skillBlockChosen(memoLines({comment, formats.fieldText(QStringLiteral("fullskill"))}));
        return;
    }
    const QString kept = formats.text();
    const QStringList keptParameters = formats.parameters();
    formats.close();
    formats.setText(TDM::clearSkillQuery());
    formats.open();
    if (row - n > formats.rowCount()) {
        formats.close();
        formats.setText(kept, keptParameters);
        formats.open();
        return;
    }
    formats.goToRow(row - n);
    QString block = formats.fieldText(QStringLiteral("clear_skill_slot"));
    const qsizetype blank = block.indexOf(QLatin1Char(' '));
    block.insert(blank < 0 ? 0 : blank,
                 QLatin1Char(' ') + skills.fieldText(QStringLiteral("skills_name")));
    formats.close();
    formats.setText(kept, keptParameters);
    formats.open();
    emit skillBlockChosen(memoLines({comment, block}));
}
