#include "mainwindow/memotext.h"
#include "mainwindow/tform1.h"

#include "guicommon/programicon.h"
#include "botfolder/programstate.h"
#include "botfolder/serverlist.h"
#include "document/blocksections.h"
#include "document/lumseterror.h"
#include "guicommon/commandboundary.h"
#include "mainwindow/textfileopener.h"
#include "resources/lumsetresources.h"
#include "ui_tform1.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileDialog>
#include <QMessageBox>
#include <QProxyStyle>
#include <QTabBar>
#include <limits>

namespace {

// Tabs with less padding around their captions than the desktop style gives.
class NarrowTabStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_TabBarTabHSpace)
            return 10;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

TForm1::TForm1(const QString& programDir, QWidget* parent)
    : QMainWindow(parent), m_ui(std::make_unique<Ui::TForm1>()),
      m_launch(startDetachedProgram) {
    initLumsetResources();
    // The nearest equivalent of the classic 8-point dialog font, set before the
    // controls exist so each of them resolves its font once.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    setFont(font);
    m_ui->setupUi(this);
    setUpWindow();
    connectCommands();
    FormCreate(programDir);
}

TForm1::~TForm1() = default;

void TForm1::FormCreate(const QString& programDir) {
    BaseDir = baseDirOf(programDir);
    ConfigPath = QString::fromLatin1(kConfigRelPath);
    try {
        m_serverListLines = readServerTable(BaseDir + QLatin1String(kServersRelPath));
    } catch (const LumsetError&) {
        QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(kAppTitle),
                        QStringLiteral("Не получилось найти файл servers.txt.\n\r"
                                       "список серверов загружен не будет"),
                        QMessageBox::Ok, this);
        guicommon::runModal(box);
    }
    m_ui->CBMasterServ->addItems(masterServerNames(m_serverListLines));
    m_ui->CBMasterServ->setCurrentIndex(-1);
}

void TForm1::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}

void TForm1::FormClose() {
    // Unsaved edits are discarded without a question, as the player expects
    // from a tool that only writes when told to.
    m_configLines = ConfigLines();
    m_serverListLines.clear();
    emit closing();
}

void TForm1::setUpWindow() {
    for (QComboBox* list : {m_ui->CBMasterServ, m_ui->CBServName, m_ui->CBCharNr, m_ui->CBServType})
        list->setCurrentIndex(-1);
    // Values of any length pass through the edit fields unchanged.
    for (QLineEdit* field : {m_ui->Edit1, m_ui->Edit3, m_ui->Edit4, m_ui->EAdmin, m_ui->EMap,
                             m_ui->ESellNPC, m_ui->EStoreCapra})
        field->setMaxLength(std::numeric_limits<int>::max());
    addRevealAction(m_ui->Edit4, QStringLiteral("Edit4Reveal"));
    addRevealAction(m_ui->EAdmin, QStringLiteral("EAdminReveal"));
    m_ui->PageControl1->setCurrentIndex(0);
    // Four tab captions share the narrow window without scroll arrows.
    auto* narrowTabs = new NarrowTabStyle;
    narrowTabs->setParent(m_ui->PageControl1);
    m_ui->PageControl1->tabBar()->setStyle(narrowTabs);
    for (QPlainTextEdit* memo : {m_ui->MSkills, m_ui->MBUY, m_ui->MSTORE})
        memo->setTabStopDistance(4 * memo->fontMetrics().horizontalAdvance(QLatin1Char(' ')));

    setWindowIcon(programIcon());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    const int menuHeight = menuBar()->sizeHint().height();
    setFixedSize(265, 633 + menuHeight);
    move(191, 106);
}

void TForm1::addRevealAction(QLineEdit* field, const QString& name) {
    // Passwords are masked; the eye shows the text while it is switched on.
    auto* reveal = new QAction(QIcon(QStringLiteral(":/images/eye.png")),
                               QStringLiteral("Показать пароль"), field);
    reveal->setObjectName(name);
    reveal->setCheckable(true);
    field->setEchoMode(QLineEdit::Password);
    field->addAction(reveal, QLineEdit::TrailingPosition);
    connect(reveal, &QAction::toggled, field, [field, reveal](bool shown) {
        field->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
        reveal->setIcon(QIcon(shown ? QStringLiteral(":/images/eye-off.png")
                                    : QStringLiteral(":/images/eye.png")));
        reveal->setText(shown ? QStringLiteral("Скрыть пароль")
                              : QStringLiteral("Показать пароль"));
    });
}

QFileDialog* TForm1::OpenDialog1() const {
    if (!m_openDialog) {
        m_openDialog = makeTextFileDialog(QStringLiteral("OpenDialog1"), QFileDialog::AcceptOpen);
        m_openDialog->setFileMode(QFileDialog::ExistingFile);
    }
    return m_openDialog.get();
}

QFileDialog* TForm1::SaveDialog1() const {
    if (!m_saveDialog) {
        m_saveDialog = makeTextFileDialog(QStringLiteral("SaveDialog1"), QFileDialog::AcceptSave);
        m_saveDialog->setFileMode(QFileDialog::AnyFile);
        // Saving over an existing file is what the player asked for.
        m_saveDialog->setOption(QFileDialog::DontConfirmOverwrite, true);
    }
    return m_saveDialog.get();
}

std::unique_ptr<QFileDialog> TForm1::makeTextFileDialog(const QString& name,
                                                        QFileDialog::AcceptMode mode) const {
    // Made on first use; a child of the window like every other dialog. Both
    // are Qt's own, so they behave alike on every desktop, and show the folder
    // view without a places bar.
    auto dialog = std::make_unique<QFileDialog>(const_cast<TForm1*>(this));
    dialog->setObjectName(name);
    dialog->setAcceptMode(mode);
    dialog->setNameFilter(QStringLiteral("*.txt (*.txt)"));
    dialog->setDefaultSuffix(QStringLiteral("txt"));
    dialog->setOption(QFileDialog::DontUseNativeDialog, true);
    dialog->setSidebarUrls({});
    if (auto* sidebar = dialog->findChild<QWidget*>(QStringLiteral("sidebar")))
        sidebar->hide();
    dialog->setSizeGripEnabled(true);
    return dialog;
}

void TForm1::connectCommands() {
    connect(m_ui->N2, &QAction::triggered, this, &TForm1::N2Click);
    connect(m_ui->N3, &QAction::triggered, this, &TForm1::N3Click);
    connect(m_ui->N6, &QAction::triggered, this, &TForm1::N6Click);
    connect(m_ui->N1230, &QAction::triggered, this, &TForm1::N1230Click);
    connect(m_ui->N1231, &QAction::triggered, this, &TForm1::N1231Click);
    connect(m_ui->Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(m_ui->Button6, &QPushButton::clicked, this, &TForm1::Button6Click);
    connect(m_ui->Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(m_ui->Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    connect(m_ui->Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(m_ui->Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(m_ui->BSkillAdd, &QPushButton::clicked, this, &TForm1::BSkillAddClick);
    connect(m_ui->N4, &QAction::triggered, this, &TForm1::N4Click);
}

void TForm1::runCommand(const std::function<void()>& command) {
    guicommon::runCommand(this, command);
}

void TForm1::Button6Click() {
    appendMemoText(m_ui->MSTORE, emptyGetRequest());
}

void TForm1::Button2Click() {
    openTextFile(BaseDir + QLatin1String(kItemsControlRelPath), BaseDir, m_launch);
}

void TForm1::Button1Click() {
    emit worldMapRequested(1);
}

void TForm1::Button5Click() {
    emit worldMapRequested(0);
}

void TForm1::Button3Click() {
    emit tradeSearchRequested(0);
}

void TForm1::Button4Click() {
    emit tradeSearchRequested(1);
}

void TForm1::BSkillAddClick() {
    emit skillPickerRequested();
}

void TForm1::N4Click() {
    emit aboutRequested();
}

void TForm1::appendSkillBlock(const QString& text) {
    appendMemoText(m_ui->MSkills, text);
}

void TForm1::appendBuyBlock(const QString& text) {
    appendMemoText(m_ui->MBUY, text);
}

void TForm1::setLockMap(const QString& text) {
    m_ui->EMap->setText(text);
}

void TForm1::setSellNpc(const QString& text) {
    m_ui->ESellNPC->setText(text);
}

void TForm1::setStorageNpc(const QString& text) {
    m_ui->EStoreCapra->setText(text);
}
