// The commands that move the settings document between disk and the window.
// Each builds its result on a copy and puts it in place only at the end, so a
// failing step leaves the document, the controls, the memos, the caption and
// the menu exactly as they were.
#include "mainwindow/loaderror.h"
#include "mainwindow/loadsteps.h"
#include "mainwindow/memotext.h"
#include "mainwindow/tform1.h"

#include "botfolder/programstate.h"
#include "document/blocksections.h"
#include "document/configvalues.h"
#include "document/fileio.h"
#include "document/lumseterror.h"
#include "guicommon/commandboundary.h"
#include "ui_tform1.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

struct TForm1::LoadedDocument {
    ConfigLines lines;
    std::vector<LoadedSetting> settings;
    QString skills;
    TradeMemos trade;
    fileio::FileStamp stamp;
};

namespace {

// The file this window last read or wrote, as it was then, so that a save
// notices when another program (the bot itself) rewrote it since. The window
// keeps it as a child object, made on first use.
class KnownFile : public QObject {
public:
    explicit KnownFile(QObject* window) : QObject(window) {}
    QString path;
    fileio::FileStamp stamp;
};

KnownFile& knownFile(const QObject* window) {
    for (QObject* child : window->children()) {
        if (auto* found = dynamic_cast<KnownFile*>(child))
            return *found;
    }
    // Bookkeeping beside the window's state, also for its const saves.
    return *new KnownFile(const_cast<QObject*>(window));
}

// Before "Сохранить" writes over a file that changed on disk since this
// window read or wrote it, the user decides. A file that is gone has nothing
// to lose; one that cannot be read is left to the save's own error.
bool mayOverwrite(QWidget* window, const QString& path) {
    const KnownFile& known = knownFile(window);
    if (known.path != path || known.stamp.size < 0)
        return true;
    const fileio::FileStamp now = fileio::currentStamp(path);
    if (now.size < 0 || now == known.stamp)
        return true;
    QMessageBox box(QMessageBox::Question, QString::fromLatin1(kAppTitle),
                    QStringLiteral("Файл «%1» изменён на диске после того, как редактор его "
                                   "загрузил или сохранил (возможно, его переписал бот).\n"
                                   "Перезаписать его?")
                        .arg(elideForMessage(QDir::toNativeSeparators(path))),
                    QMessageBox::Yes | QMessageBox::No, window);
    box.setObjectName(QStringLiteral("ChangedOnDiskBox"));
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Перезаписать"));
    box.button(QMessageBox::No)->setText(QStringLiteral("Отмена"));
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return guicommon::runModal(box) == QMessageBox::Yes;
}

loadsteps::Hook& loadStepHook() {
    static loadsteps::Hook hook;
    return hook;
}

void loadStep(const char* name) {
    if (loadStepHook())
        loadStepHook()(name);
}

} // namespace

void loadsteps::setHook(Hook hook) {
    loadStepHook() = std::move(hook);
}

void loadsteps::reach(const char* step) {
    loadStep(step);
}

void loadsteps::reachControl(const char* key) {
    if (loadStepHook())
        loadStepHook()((QByteArray("control ") + key).constData());
}

TForm1::LoadedDocument TForm1::loadDocument(const QString& path) {
    // The error names the file, the line and the fault, so the player can
    // mend the file.
    try {
        LoadedDocument loaded;
        loadStep("read");
        loaded.lines = ConfigLines::decode(fileio::readFileBytes(path, &loaded.stamp), path);
        loadStep("convert");
        ConvertConfigEncoding(loaded.lines, QStringLiteral("from"));
        loadStep("settings");
        loaded.settings = loadSettings(loaded.lines);
        loadStep("skill blocks");
        loaded.skills = LoadSkillBlocks(loaded.lines);
        loadStep("trade blocks");
        loaded.trade = LoadTradeBlocks(loaded.lines);
        return loaded;
    } catch (const LumsetError& error) {
        throw LumsetError(explainLoadFailure(error.message(), path));
    }
}

bool TForm1::openDocument(const QString& path) {
    bool opened = false;
    runCommand([&] {
        showDocument(loadDocument(path), path);
        opened = true;
    });
    return opened;
}

void TForm1::showDocument(LoadedDocument&& loaded, const QString& fileName) {
    // Filling the memos and controls can still fail (a memo too large for
    // the memory left); what they showed is put back then, and the rest of
    // the window is changed only after them.
    const ControlsSnapshot controls(this);
    KnownFile& known = knownFile(this);
    QPlainTextEdit* const memos[] = {m_ui->MSkills, m_ui->MBUY, m_ui->MSTORE};
    const QString* const texts[] = {&loaded.skills, &loaded.trade.buy, &loaded.trade.store};
    const char* const steps[] = {"skills memo", "buy memo", "store memo"};
    QString before[3];
    int filled = 0;
    try {
        for (int i = 0; i < 3; ++i)
            before[i] = memoText(memos[i]);
        for (; filled < 3; ++filled) {
            loadStep(steps[filled]);
            setMemoText(memos[filled], *texts[filled]);
        }
        ConfigToForm(loaded.settings);
    } catch (...) {
        for (int i = 0; i < filled; ++i)
            setMemoText(memos[i], before[i]);
        controls.restore();
        throw;
    }
    m_configLines = std::move(loaded.lines);
    m_ui->N3->setEnabled(true);
    m_ui->N6->setEnabled(true);
    m_documentFileName = fileName;
    known.path = fileName;
    known.stamp = loaded.stamp;
    setCaptionFor(fileName);
}

ConfigLines TForm1::saveDocument(ConfigLines document, const QString& path) const {
    // A memo that no load filled stores nothing until the user writes in it,
    // so a save before any load leaves the file's blocks where they are.
    const auto memoToStore = [this](const QPlainTextEdit* memo) -> std::optional<QString> {
        QString text = memoText(memo);
        if (!loadedDocument() && text.isEmpty())
            return std::nullopt;
        return text;
    };
    const BlockMemos memos{memoToStore(m_ui->MSkills), memoToStore(m_ui->MBUY),
                           memoToStore(m_ui->MSTORE)};
    KnownFile& known = knownFile(this);
    FormToConfig(document);
    StoreBlocks(document, memos);
    ConvertConfigEncoding(document, QStringLiteral("to"));
    fileio::FileStamp written;
    fileio::writeFileAtomically(path, document.encode(), &written);
    known.path = path;
    known.stamp = written;
    return document;
}

void TForm1::setCaptionFor(const QString& path) {
    showDocumentFile(path);
    setWindowTitle(QStringLiteral("lumset: ") + QFileInfo(path).fileName());
    markUnmodified();
}

// Points ConfigPath at the bot's own configuration file; when there is none,
// says so and returns false. Anything else standing there (a FIFO, a device)
// is left to the read, whose message says what it is.
bool TForm1::useBotConfigFile() {
    ConfigPath = BaseDir + QLatin1String(kConfigRelPath);
    const QFileInfo info(ConfigPath);
    if (info.exists() && !info.isDir())
        return true;
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"),
                    QStringLiteral("Файл не найден!!!\ncontrol\\config.txt"), QMessageBox::Ok,
                    this);
    box.setObjectName(QStringLiteral("NotFoundBox"));
    guicommon::runModal(box);
    return false;
}

void TForm1::N2Click() {
    runCommand([this] {
        QFileDialog* dialog = OpenDialog1();
        dialog->setDirectory(BaseDir + QLatin1String("control"));
        dialog->selectFile(m_documentFileName);
        if (guicommon::runModal(*dialog) != QDialog::Accepted || dialog->selectedFiles().isEmpty())
            return;
        const QString path = dialog->selectedFiles().constFirst();
        showDocument(loadDocument(path), path);
    });
}

void TForm1::N3Click() {
    if (m_documentFileName.isEmpty()) {
        N6Click();
        return;
    }
    runCommand([this] {
        if (!mayOverwrite(this, m_documentFileName))
            return;
        m_configLines = saveDocument(m_configLines, m_documentFileName);
        confirmSaved(m_documentFileName);
    });
}

void TForm1::N6Click() {
    runCommand([this] {
        QFileDialog* dialog = SaveDialog1();
        dialog->setDirectory(BaseDir + QLatin1String("control"));
        QString path;
        // A "no" to replacing an existing file returns to the dialog.
        do {
            if (guicommon::runModal(*dialog) != QDialog::Accepted ||
                dialog->selectedFiles().isEmpty())
                return;
            path = dialog->selectedFiles().constFirst();
            if (QFileInfo(path).suffix().isEmpty())
                path += QLatin1String(".txt");
        } while (!mayReplace(path));
        m_configLines = saveDocument(m_configLines, path);
        m_documentFileName = path;
        confirmSaved(path);
    });
}

void TForm1::N1230Click() {
    runCommand([this] {
        if (!useBotConfigFile())
            return;
        showDocument(loadDocument(ConfigPath), ConfigPath);
    });
}

void TForm1::N1231Click() {
    runCommand([this] {
        if (!useBotConfigFile())
            return;
        // Merges the window into the file as it is on disk now.
        ConfigLines onDisk;
        try {
            onDisk.loadFromFile(ConfigPath);
            ConvertConfigEncoding(onDisk, QStringLiteral("from"));
            m_configLines = saveDocument(std::move(onDisk), ConfigPath);
        } catch (const LumsetError& error) {
            throw LumsetError(explainLoadFailure(error.message(), ConfigPath));
        }
        m_documentFileName = ConfigPath;
        confirmSaved(ConfigPath);
    });
}
