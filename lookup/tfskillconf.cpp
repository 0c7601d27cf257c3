#include "lookup/tfskillconf.h"

#include "document/blocktexts.h"
#include "document/pickedtext.h"
#include "guicommon/commandboundary.h"
#include "guicommon/transientnote.h"
#include "lookup/gridbinding.h"
#include "lookup/tdm.h"
#include "ui_tfskillconf.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>

namespace {

constexpr int kColumnMargin = 26;
// A refused pick's note stays long enough to be read.
constexpr int kRefusalNoteMs = 8000;

} // namespace

TFSkillConf::TFSkillConf(QWidget* parent) : QWidget(parent, Qt::Window) {}

void TFSkillConf::setVisible(bool visible) {
    if (visible)
        makeControls();
    QWidget::setVisible(visible);
}

void TFSkillConf::makeControls() {
    if (m_ui)
        return;
    m_ui = std::make_unique<Ui::TFSkillConf>();
    m_ui->setupUi(this);
    move(464, 168);
    m_ui->Splitter1->setSizes({118, width() - 118 - 7});
    m_ui->Splitter1->setStretchFactor(0, 0);
    m_ui->Splitter1->setStretchFactor(1, 1);
    m_ui->Splitter2->setSizes({235, width() - 118 - 235 - 14});
    m_ui->Splitter2->setStretchFactor(0, 0);
    m_ui->Splitter2->setStretchFactor(1, 1);
    m_ui->StringGrid1->installEventFilter(this);
    // Tab and Shift+Tab go from list to list (the .ui turns off the grids'
    // own Tab between cells); Esc closes the picker as it closes a dialog.
    auto* closeAction = new QAction(this);
    closeAction->setObjectName(QStringLiteral("CloseAction"));
    closeAction->setShortcut(QKeySequence(Qt::Key_Escape));
    closeAction->setShortcutContext(Qt::WindowShortcut);
    addAction(closeAction);
    connect(closeAction, &QAction::triggered, this, &QWidget::close);
    m_ui->DBGrid1->setFocus();
    connect(m_ui->Splitter1, &QSplitter::splitterMoved, this, &TFSkillConf::Splitter2Moved);
    connect(m_ui->Splitter2, &QSplitter::splitterMoved, this, &TFSkillConf::Splitter2Moved);
    connect(m_ui->StringGrid1, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        guicommon::runCommand(this, [this, row] { StringGrid1DblClick(row); });
    });
    showFormatLabels();
    bindLists();
}

TFSkillConf::~TFSkillConf() = default;

void TFSkillConf::attachDataModule(TDM& dm) {
    m_dm = &dm;
    bindLists();
}

void TFSkillConf::bindLists() {
    // The module runs its chain from the start; the grids show it from the
    // first showing on.
    if (m_bound || !m_dm || !m_ui)
        return;
    m_bound = true;
    TDM& dm = *m_dm;
    bindGrid(m_ui->DBGrid1, dm.professions(),
             {{QStringLiteral("Profession"), QStringLiteral("Профессия")}},
             [&dm](int row) { dm.selectProfession(row); });
    m_ui->DBGrid1->setColumnWidth(0, 85);
    bindGrid(m_ui->DBGrid2, dm.skills(),
             {{QStringLiteral("skills_name(rus)"), QStringLiteral("Skill (rus)")},
              {QStringLiteral("skills_name"), QStringLiteral("Skill (eng)")}},
             [&dm](int row) { dm.selectSkill(row); });
    m_ui->DBGrid2->setColumnWidth(0, 100);
    m_ui->DBGrid2->setColumnWidth(1, 100);
    connect(&dm, &TDM::formatsChanged, this, &TFSkillConf::showFormatLabels);
    showFormatLabels();
}

void TFSkillConf::showFormatLabels() {
    QTableWidget* grid = m_ui->StringGrid1;
    const QStringList labels = m_dm ? m_dm->formatLabels() : QStringList();
    grid->setRowCount(1 + int(labels.size()));
    auto* header = new QTableWidgetItem();
    grid->setItem(0, 0, header);
    for (int i = 0; i < labels.size(); ++i) {
        auto* item = new QTableWidgetItem(labels.at(i));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        grid->setItem(i + 1, 0, item);
    }
    // Without labels the one empty row cannot also be the header.
    m_fixedRows = labels.isEmpty() ? 0 : 1;
    if (labels.isEmpty())
        return;
    // The header row looks fixed and cannot be picked.
    header->setFlags(Qt::NoItemFlags);
    header->setBackground(palette().button());
    if (grid->currentRow() < 1)
        grid->setCurrentCell(1, 0);
}

void TFSkillConf::BSkillAddClick() {
    show();
    raise();
    activateWindow();
}

void TFSkillConf::Splitter2Moved() {
    if (!m_ui)
        return;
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
    if (!m_dm || row < m_fixedRows || row < 1)
        return;
    const std::optional<SkillFormat> format = m_dm->skillFormat(row - 1);
    // Without a current skill there is no name to write: nothing to append.
    if (!format)
        return;
    const QString block =
        blocktexts::skillFormatText(format->text, format->isTemplate, format->skillName);
    // Nothing from the database is written that would add a line of its own:
    // the skill name is checked where it goes into a template (a format's
    // block text carries it already), and the whole block text.
    using pickedtext::Kind;
    const pickedtext::Check comment{Kind::Comment, QStringLiteral("русское название скилла"),
                                    format->russianSkillName};
    const pickedtext::Check text{Kind::Block, QStringLiteral("текст блока скилла"), block};
    const QString refused =
        format->isTemplate ? pickedtext::refusal({comment,
                                                  {Kind::Name, QStringLiteral("название скилла"),
                                                   format->skillName},
                                                  text})
                           : pickedtext::refusal({comment, text});
    if (!refused.isEmpty()) {
        guicommon::showTransientNote(this, refused, kRefusalNoteMs);
        return;
    }
    emit skillBlockChosen(blocktexts::skillBlock(format->russianSkillName, block));
}
