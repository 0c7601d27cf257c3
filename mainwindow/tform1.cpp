#include "mainwindow/tform1.h"

#include "botfolder/programstate.h"
#include "botfolder/serverlist.h"
#include "document/blockkinds.h"
#include "document/blocksections.h"
#include "document/lumseterror.h"
#include "document/textcodec.h"
#include "guicommon/commandboundary.h"
#include "guicommon/elidedlabel.h"
#include "guicommon/picture.h"
#include "guicommon/programicon.h"
#include "guicommon/screenplacement.h"
#include "guicommon/startuptrace.h"
#include "guicommon/transientnote.h"
#include "mainwindow/memoassist.h"
#include "mainwindow/memosearch.h"
#include "mainwindow/memotext.h"
#include "mainwindow/namemarks.h"
#include "mainwindow/preferences.h"
#include "mainwindow/recentfiles.h"
#include "mainwindow/textfileopener.h"
#include "mainwindow/windowgrowth.h"
#include "resources/lumsetresources.h"
#include "ui_tform1.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCloseEvent>
#include <QCompleter>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QProxyStyle>
#include <QScreen>
#include <QTabBar>
#include <QTextBlock>
#include <QTimer>
#include <QToolButton>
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

// An icon of one PNG picture. An icon made from a file name would first ask
// every image plugin for the file's format.
QIcon pngIcon(const QString& path) {
    QIcon icon;
    icon.addPixmap(guicommon::readPicture(path, "PNG"));
    return icon;
}

// A field holds one line of the bot's file: line breaks typed or pasted into
// it become blanks, so no value can add a line (a pasted login followed by a
// break and "adminPassword x" would set the bot's password). Only the
// player's edits are changed; a value loaded from the file holds no break.
void keepOnOneLine(QLineEdit* field) {
    QObject::connect(field, &QLineEdit::textEdited, field, [field](const QString& text) {
        QString oneLine = text;
        for (QChar& c : oneLine) {
            const char16_t u = c.unicode();
            if (u == u'\r' || u == u'\n' || u == 0x2028 || u == 0x2029)
                c = QLatin1Char(' ');
        }
        if (oneLine == text)
            return;
        const int cursor = field->cursorPosition();
        field->setText(oneLine);
        field->setCursorPosition(cursor);
    });
}

} // namespace

TForm1::TForm1(const QString& programDir, QWidget* parent)
    : QMainWindow(parent), m_ui(std::make_unique<Ui::TForm1>()), m_launch(startDetachedProgram) {
    initLumsetResources();
    // The nearest equivalent of the classic 8-point dialog font, set before the
    // controls exist so each of them resolves its font once.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    setFont(font);
    m_ui->setupUi(this);
    guicommon::traceStartup("ui");
    m_nameMarks = new NameMarks(baseDirOf(programDir), m_ui->PageControl1, m_ui->StatusBar1, this);
    setUpWindow();
    connectCommands();
    setUpKeyboard();
    FormCreate(programDir);
    // Only changes after start-up count as the player's.
    watchForChanges();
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
    if (!maySetChangesAside()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

void TForm1::FormClose() {
    if (m_preferences)
        m_preferences->setWindowPlace({normalGeometry(), isMaximized()});
    m_document = ConfigDocument();
    m_serverListLines.clear();
    emit closing();
}

void TForm1::setUpWindow() {
    for (QComboBox* list : {m_ui->CBMasterServ, m_ui->CBServName, m_ui->CBCharNr, m_ui->CBServType})
        list->setCurrentIndex(-1);
    // Values of any length pass through the edit fields unchanged.
    for (QLineEdit* field : {m_ui->Edit1, m_ui->Edit3, m_ui->Edit4, m_ui->EAdmin, m_ui->EMap,
                             m_ui->ESellNPC, m_ui->EStoreCapra}) {
        field->setMaxLength(std::numeric_limits<int>::max());
        keepOnOneLine(field);
    }
    showSettingHelp();
    addRevealAction(m_ui->Edit4, QStringLiteral("Edit4Reveal"));
    addRevealAction(m_ui->EAdmin, QStringLiteral("EAdminReveal"));
    m_ui->PageControl1->setCurrentIndex(0);
    // Four tab captions share the narrow window without scroll arrows.
    auto* narrowTabs = new NarrowTabStyle;
    narrowTabs->setParent(m_ui->PageControl1);
    m_ui->PageControl1->tabBar()->setStyle(narrowTabs);
    m_memos = {m_ui->MSkills, m_ui->MBUY, m_ui->MSTORE};
    for (QPlainTextEdit* memo : m_memos) {
        memoassist::setUpBlockMemo(
            memo, [this](const QTextBlock& block) { return m_nameMarks->paragraphFormats(block); });
    }
    // In the order the next-mark command (F8) visits them: page by page.
    m_nameMarks->addField(m_ui->EMap, namecheck::Field::MapName);
    m_nameMarks->addMemo(m_ui->MSkills);
    m_nameMarks->addField(m_ui->ESellNPC, namecheck::Field::Place);
    m_nameMarks->addMemo(m_ui->MBUY);
    m_nameMarks->addField(m_ui->EStoreCapra, namecheck::Field::Place);
    m_nameMarks->addMemo(m_ui->MSTORE);
    // Each page's pictures and memo metrics are made when it first shows.
    m_pagePrepared.assign(std::size_t(m_ui->PageControl1->count()), false);
    connect(m_ui->PageControl1, &QTabWidget::currentChanged, this, &TForm1::preparePage);
    preparePage(m_ui->PageControl1->currentIndex());
    guicommon::traceStartup("pictures");

    // The file shown, in the status line; the last files, in the menu.
    m_documentPath = new ElidedLabel(m_ui->StatusBar1);
    m_documentPath->setObjectName(QStringLiteral("DocumentPath"));
    m_ui->StatusBar1->addWidget(m_documentPath, 1);
    m_documentEncoding = new QLabel(m_ui->StatusBar1);
    m_documentEncoding->setObjectName(QStringLiteral("DocumentEncoding"));
    m_documentEncoding->setToolTip(QStringLiteral("Кодировка файла: в ней он сохраняется"));
    m_ui->StatusBar1->addPermanentWidget(m_documentEncoding);
    m_recentFiles = new RecentFiles(m_ui->N1, [this](const QString& file) { openDocument(file); });
    setWindowIcon(programIcon());
    // The designed size is the smallest and the first: the window can be
    // enlarged and maximised, and the memos grow with it.
    new WindowGrowth(m_ui->centralwidget);
    const int menuHeight = menuBar()->sizeHint().height();
    setMinimumSize(265, 633 + menuHeight + m_ui->StatusBar1->sizeHint().height());
    resize(minimumSize());
    // Where the window was designed to open; showing it moves it when that
    // is not all on the screen (see showEvent).
    move(191, 106);
}

void TForm1::preparePage(int index) {
    if (index < 0 || std::size_t(index) >= m_pagePrepared.size() ||
        m_pagePrepared[std::size_t(index)])
        return;
    m_pagePrepared[std::size_t(index)] = true;
    const QWidget* page = m_ui->PageControl1->widget(index);
    // PNG is Qt's own format; the JPEG decoder loads with the first page
    // that shows a JPEG.
    const struct {
        QLabel* label;
        const char* file;
        const char* format;
    } pictures[] = {{m_ui->Image1, ":/images/connection.png", "PNG"},
                    {m_ui->Image2, ":/images/attack.png", "PNG"},
                    {m_ui->Image3, ":/images/party.jpg", "JPEG"},
                    {m_ui->Image4, ":/images/follow.jpg", "JPEG"},
                    {m_ui->Image5, ":/images/skills.jpg", "JPEG"}};
    for (const auto& picture : pictures) {
        if (page->isAncestorOf(picture.label))
            picture.label->setPixmap(
                guicommon::readPicture(QString::fromLatin1(picture.file), picture.format));
    }
    for (QPlainTextEdit* memo : m_memos) {
        if (page->isAncestorOf(memo))
            memoassist::setFontAndTabStops(memo);
    }
}

void TForm1::setUpKeyboard() {
    // Ctrl+Q ends the program as closing the window does.
    auto* quit = new QAction(QStringLiteral("Выход"), this);
    quit->setObjectName(QStringLiteral("QuitAction"));
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    quit->setShortcutContext(Qt::WindowShortcut);
    addAction(quit);
    connect(quit, &QAction::triggered, this, &QWidget::close);
    // Ctrl+F, F3 and Ctrl+G in the block memo shown.
    m_memoSearch =
        new MemoSearch(this, m_ui->PageControl1, {m_ui->MSkills, m_ui->MBUY, m_ui->MSTORE},
                       [this](const QString& text) { showTransientNote(text); });
}

void TForm1::showTransientNote(const QString& text) {
    // Paths in the notes are shortened in their middle, so the file's name shows.
    guicommon::showTransientNote(this, text, guicommon::kNoteMs, guicommon::LongLines::ElideMiddle);
}

void TForm1::showStatusNote(const QString& text) {
    auto* note = new QLabel(text, m_ui->StatusBar1);
    note->setObjectName(QStringLiteral("StatusNote"));
    note->setToolTip(text);
    // Cut at the window's edge rather than widening it; the tool tip has it all.
    note->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_ui->StatusBar1->addWidget(note, 1);
}

void TForm1::confirmSaved(const QString& path) {
    setCaptionFor(path);
    // "Сохранить в Config.txt" writes the bot's file whatever file the
    // window showed: the note says which file that is.
    const QString botFile = BaseDir + QLatin1String(kConfigRelPath);
    if (QDir::cleanPath(QFileInfo(path).absoluteFilePath()) !=
        QDir::cleanPath(QFileInfo(botFile).absoluteFilePath())) {
        showTransientNote(QStringLiteral("Сохранено: %1").arg(QFileInfo(path).fileName()));
        return;
    }
    showTransientNote(QStringLiteral("Сохранено в файл бота control/config.txt:\n%1")
                          .arg(QDir::toNativeSeparators(botFile)));
}

void TForm1::showDocumentFile(const QString& path) {
    m_documentPath->setText(QDir::toNativeSeparators(path));
    m_documentPath->setToolTip(m_documentPath->text());
    m_documentEncoding->setText(textcodec::encodingName(m_document.encoding()));
    m_recentFiles->add(path);
}

bool TForm1::mayReplace(const QString& path) {
    // A folder is left to the save's own error.
    const QFileInfo file(path);
    if (!file.exists() || file.isDir())
        return true;
    // Qt's own question, in the language of the loaded Qt translation; in
    // Russian when none is loaded, as every text of the program is.
    const char* const question = "%1 already exists.\nDo you want to replace it?";
    QString text = QCoreApplication::translate("QFileDialog", question);
    if (text == QLatin1String(question))
        text = QStringLiteral("%1 уже существует.\nЗаменить его?");
    QMessageBox box(QMessageBox::Warning, QString::fromLatin1(kAppTitle), text.arg(file.fileName()),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Заменить"));
    box.button(QMessageBox::No)->setText(QStringLiteral("Отмена"));
    box.setDefaultButton(QMessageBox::No);
    box.setObjectName(QStringLiteral("ReplaceQuestion"));
    return guicommon::runModal(box) == QMessageBox::Yes;
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    m_placementChecks = 3;
    guicommon::keepOnScreen(this);
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    placeChangedOnDiskBar();
}

void TForm1::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    if (m_placementChecks > 0) {
        --m_placementChecks;
        guicommon::keepOnScreen(this);
    }
}

void TForm1::addRevealAction(QLineEdit* field, const QString& name) {
    // Passwords are masked; the eye shows the text while it is switched on.
    auto* reveal = new QAction(pngIcon(QStringLiteral(":/images/eye.png")),
                               QStringLiteral("Показать пароль"), field);
    reveal->setObjectName(name);
    reveal->setCheckable(true);
    field->setEchoMode(QLineEdit::Password);
    field->addAction(reveal, QLineEdit::TrailingPosition);
    connect(reveal, &QAction::toggled, field, [field, reveal](bool shown) {
        field->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
        reveal->setIcon(pngIcon(shown ? QStringLiteral(":/images/eye-off.png")
                                      : QStringLiteral(":/images/eye.png")));
        reveal->setText(shown ? QStringLiteral("Скрыть пароль")
                              : QStringLiteral("Показать пароль"));
    });
    // The eye is reached with Tab right after its field and switched with
    // the space bar; it draws a frame while it has the focus.
    for (QObject* object : reveal->associatedObjects()) {
        if (auto* eye = qobject_cast<QToolButton*>(object)) {
            eye->setFocusPolicy(Qt::TabFocus);
            eye->setAccessibleName(reveal->text());
            eye->installEventFilter(this);
            QWidget::setTabOrder(field, eye);
        }
    }
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    auto* eye = qobject_cast<QToolButton*>(watched);
    if (eye && event->type() == QEvent::Paint && eye->hasFocus()) {
        // The field's own icon button draws only its icon; the focus frame
        // is drawn over it once it has painted.
        eye->removeEventFilter(this);
        QCoreApplication::sendEvent(eye, event);
        eye->installEventFilter(this);
        QPainter painter(eye);
        painter.setPen(QPen(eye->palette().color(QPalette::Highlight), 1));
        painter.drawRect(eye->rect().adjusted(0, 0, -1, -1));
        return true;
    }
    if (eye && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        eye->update();
    return QMainWindow::eventFilter(watched, event);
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
    // The file name field's completer shows its list in a window of its own,
    // which would stay on the screen after the dialog closes.
    QFileDialog* shown = dialog.get();
    connect(shown, &QDialog::finished, shown, [shown] {
        for (const QCompleter* completer : shown->findChildren<QCompleter*>()) {
            if (completer->popup())
                completer->popup()->hide();
        }
    });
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
    guicommon::runCommand(this, [this, &command] {
        try {
            command();
        } catch (const blocks::MemoLineError& error) {
            m_memoSearch->goToLine(m_memos[size_t(error.kind())], int(error.line()) + 1);
            throw;
        }
    });
}

void TForm1::Button6Click() {
    memoassist::appendAndShow(m_ui->MSTORE, emptyGetRequest());
}

void TForm1::Button2Click() {
    const QString path = BaseDir + QLatin1String(kItemsControlRelPath);
    if (!openTextFile(path, BaseDir, m_launch).isEmpty())
        return;
    QMessageBox box(QMessageBox::Warning, QString::fromLatin1(kAppTitle),
                    QStringLiteral("Не удалось запустить программу, которая открыла бы файл\n%1\n"
                                   "Откройте его в любом текстовом редакторе.")
                        .arg(QDir::toNativeSeparators(path)),
                    QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("NoEditorBox"));
    guicommon::runModal(box);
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

void TForm1::keepPreferencesIn(const QString& path) {
    m_preferences = std::make_unique<Preferences>(path);
    m_recentFiles->keepIn(m_preferences.get());
    const Preferences::WindowPlace kept = m_preferences->windowPlace();
    QScreen* screen = QGuiApplication::screenAt(kept.geometry.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen)
        setGeometry(
            guicommon::restoredGeometry(kept.geometry, screen->availableGeometry(), geometry()));
    if (kept.maximized)
        setWindowState(windowState() | Qt::WindowMaximized);
}

void TForm1::disableReferenceLookups(const QString& why) {
    for (QPushButton* button : {m_ui->Button3, m_ui->Button4, m_ui->BSkillAdd}) {
        button->setEnabled(false);
        button->setToolTip(why);
    }
}

void TForm1::appendSkillBlock(const QString& text) {
    memoassist::appendAndShow(m_ui->MSkills, text);
}

void TForm1::appendBuyBlock(const QString& text) {
    memoassist::appendAndShow(m_ui->MBUY, text);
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
