// The commands that move the settings document between disk and the window.
// Each builds its result on a copy and puts it in place only at the end, so a
// failing step leaves the document, the controls, the memos, the caption and
// the menu exactly as they were.
#include "mainwindow/controlssnapshot.h"
#include "mainwindow/memotext.h"
#include "mainwindow/tform1.h"

#include "botfolder/programstate.h"
#include "document/loadsteps.h"
#include "document/lumseterror.h"
#include "guicommon/commandboundary.h"
#include "ui_tform1.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QScopedValueRollback>

namespace {

bool sameFile(const QString& a, const QString& b) {
    return !a.isEmpty() && !b.isEmpty() &&
           QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

} // namespace

bool TForm1::askOverwrite(const QString& path) {
    QMessageBox box(QMessageBox::Question, QString::fromLatin1(kAppTitle),
                    QStringLiteral("Файл «%1» изменён на диске после того, как редактор его "
                                   "загрузил или сохранил (возможно, его переписал бот).\n"
                                   "Перезаписать его?")
                        .arg(elideForMessage(QDir::toNativeSeparators(path))),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setObjectName(QStringLiteral("ChangedOnDiskBox"));
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Перезаписать"));
    box.button(QMessageBox::No)->setText(QStringLiteral("Отмена"));
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return guicommon::runModal(box) == QMessageBox::Yes;
}

// Before a save writes over the file this window read or wrote, when another
// program (the bot itself) changed it since, the player decides. A file that
// is gone has nothing to lose, and a folder or FIFO standing there is left to
// the save's own error; a file that can no longer be read or compared counts
// as changed.
bool TForm1::mayOverwrite(const QString& path) {
    if (!sameFile(m_known.path, path) || m_known.stamp.state != fileio::FileStamp::Read)
        return true;
    const fileio::FileStamp now = fileio::currentStamp(path);
    if (now.state == fileio::FileStamp::Missing || now.state == fileio::FileStamp::NotAFile ||
        now == m_known.stamp)
        return true;
    return askOverwrite(path);
}

bool TForm1::askReadAsWindows1251(const QString& path) {
    QMessageBox box(QMessageBox::Question, QString::fromLatin1(kAppTitle),
                    QStringLiteral("Файл «%1» записан не в кодировке UTF-8.\n"
                                   "Открыть его в кодировке Windows-1251?")
                        .arg(elideForMessage(QDir::toNativeSeparators(path))),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setObjectName(QStringLiteral("Windows1251Question"));
    box.setInformativeText(QStringLiteral("В ней писали настройки старые версии бота. Сохранение "
                                          "запишет файл снова в Windows-1251."));
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Открыть в Windows-1251"));
    box.button(QMessageBox::No)->setText(QStringLiteral("Отмена"));
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    return guicommon::runModal(box) == QMessageBox::Yes;
}

std::optional<ConfigDocument> TForm1::readDocument(const QString& path, fileio::FileStamp* stamp) {
    return ConfigDocument::open(path, stamp, [this, &path] { return askReadAsWindows1251(path); });
}

ConfigDocument::Edits TForm1::windowEdits(bool onlyChanged) const {
    ConfigDocument::Edits edits;
    edits.values = settingValues(onlyChanged);
    for (size_t k = 0; k < m_memos.size(); ++k) {
        edits.memos[k] = memoShownLines(m_memos[k]);
        // Stored whole into another document: a memo that no file filled
        // is stored once the player wrote in it, so a save from a fresh
        // window leaves the file's blocks where they are; when only the
        // changed settings go, so do only the changed memos.
        edits.storeMemo[k] = onlyChanged ? m_memoChanged[k]
                                         : m_document.memo(blocks::Kind(k)).inDocument ||
                                               !blocks::isEmptyMemo(edits.memos[k]);
    }
    return edits;
}

bool TForm1::writeAndKeep(ConfigDocument document, ConfigDocument::Edits edits,
                          ConfigDocument::MemoStore mode, const QString& path,
                          const fileio::FileStamp& expected) {
    const std::vector<std::optional<QString>> values = edits.values;
    const QByteArray bytes = document.store(std::move(edits), mode);
    // The file is looked at once more right before it is replaced.
    if (fileio::currentStamp(path) != expected && !askOverwrite(path))
        return false;
    fileio::FileStamp written;
    fileio::writeFileAtomically(path, bytes, &written);
    m_document = std::move(document);
    knowFile(path, written);
    rememberSaved(values);
    return true;
}

bool TForm1::saveWindowDocument(const QString& path) {
    if (!mayOverwrite(path))
        return false;
    return writeAndKeep(m_document, windowEdits(false), ConfigDocument::MemoStore::AsChanges, path,
                        fileio::currentStamp(path));
}

void TForm1::showDocument(ConfigDocument&& document, const fileio::FileStamp& stamp,
                          const QString& fileName) {
    // Filling the memos and controls can still fail (a memo too large for
    // the memory left); what they showed is put back then, and the rest of
    // the window is changed only after them.
    const ControlsSnapshot controls(this);
    const QScopedValueRollback<bool> showing(m_showing, true);
    const char* const steps[] = {"skills memo", "buy memo", "store memo"};
    QString before[blocks::kKindCount];
    int filled = 0;
    try {
        for (size_t k = 0; k < m_memos.size(); ++k)
            before[k] = memoText(m_memos[k]);
        for (; filled < blocks::kKindCount; ++filled) {
            loadsteps::reach(steps[filled]);
            setMemoText(m_memos[size_t(filled)], document.memo(blocks::Kind(filled)).text());
        }
        ConfigToForm(document.settings());
    } catch (...) {
        for (int k = 0; k < filled; ++k)
            setMemoText(m_memos[size_t(k)], before[k]);
        controls.restore();
        throw;
    }
    m_document = std::move(document);
    m_ui->N3->setEnabled(true);
    m_ui->N6->setEnabled(true);
    m_documentFileName = fileName;
    knowFile(fileName, stamp);
    m_controlsChanged = false;
    rememberMemos();
    setCaptionFor(fileName);
}

bool TForm1::openDocument(const QString& path) {
    bool opened = false;
    runCommand([&] {
        fileio::FileStamp stamp;
        std::optional<ConfigDocument> document = readDocument(path, &stamp);
        if (!document)
            return;
        showDocument(std::move(*document), stamp, path);
        opened = true;
    });
    return opened;
}

void TForm1::setCaptionFor(const QString& path) {
    showDocumentFile(path);
    setWindowTitle(QStringLiteral("lumset: ") + QFileInfo(path).fileName() +
                   (isWindowModified() ? QLatin1String("[*]") : QLatin1String()));
}

// Points ConfigPath at the bot's own configuration file; when there is none,
// says so and returns false. Anything else standing there (a FIFO, a device)
// is left to the read, whose message says what it is.
bool TForm1::useBotConfigFile() {
    ConfigPath = BaseDir + QLatin1String(kConfigRelPath);
    const QFileInfo info(ConfigPath);
    if (info.exists() && !info.isDir())
        return true;
    QMessageBox box(QMessageBox::Critical, QString::fromLatin1(kAppTitle),
                    QStringLiteral("Файл не найден!!!\ncontrol\\config.txt"), QMessageBox::Ok,
                    this);
    box.setObjectName(QStringLiteral("NotFoundBox"));
    guicommon::runModal(box);
    return false;
}

bool TForm1::maySetChangesAside() {
    if (!holdsChanges())
        return true;
    const QString name = m_documentFileName.isEmpty()
                             ? QString()
                             : QStringLiteral(" в файле «%1»")
                                   .arg(elideForMessage(QFileInfo(m_documentFileName).fileName()));
    QMessageBox box(QMessageBox::Warning, QString::fromLatin1(kAppTitle),
                    QStringLiteral("Сохранить изменения%1?").arg(name),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("SaveChangesQuestion"));
    box.setInformativeText(QStringLiteral("Если не сохранить, изменения будут потеряны."));
    box.button(QMessageBox::Save)->setText(QStringLiteral("Сохранить"));
    box.button(QMessageBox::Discard)->setText(QStringLiteral("Не сохранять"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Отмена"));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (guicommon::runModal(box)) {
    case QMessageBox::Save:
        return saveCommand();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

void TForm1::N2Click() {
    if (!maySetChangesAside())
        return;
    runCommand([this] {
        QFileDialog* dialog = OpenDialog1();
        dialog->setDirectory(BaseDir + QLatin1String("control"));
        dialog->selectFile(m_documentFileName);
        if (guicommon::runModal(*dialog) != QDialog::Accepted || dialog->selectedFiles().isEmpty())
            return;
        const QString path = dialog->selectedFiles().constFirst();
        fileio::FileStamp stamp;
        std::optional<ConfigDocument> document = readDocument(path, &stamp);
        if (document)
            showDocument(std::move(*document), stamp, path);
    });
}

bool TForm1::saveCommand() {
    if (m_documentFileName.isEmpty())
        return saveAsCommand();
    bool saved = false;
    runCommand([this, &saved] {
        saved = saveWindowDocument(m_documentFileName);
        if (saved)
            confirmSaved(m_documentFileName);
    });
    return saved;
}

void TForm1::N3Click() {
    saveCommand();
}

bool TForm1::saveAsCommand() {
    bool saved = false;
    runCommand([this, &saved] {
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
        if (!saveWindowDocument(path))
            return;
        m_documentFileName = path;
        confirmSaved(path);
        saved = true;
    });
    return saved;
}

void TForm1::N6Click() {
    saveAsCommand();
}

void TForm1::N1230Click() {
    if (!maySetChangesAside())
        return;
    runCommand([this] {
        if (!useBotConfigFile())
            return;
        fileio::FileStamp stamp;
        std::optional<ConfigDocument> document = readDocument(ConfigPath, &stamp);
        if (document)
            showDocument(std::move(*document), stamp, ConfigPath);
    });
}

void TForm1::N1231Click() {
    runCommand([this] {
        if (!useBotConfigFile())
            return;
        bool saved = false;
        const bool own = loadedDocument() && sameFile(m_known.path, ConfigPath);
        if (own && fileio::currentStamp(ConfigPath) == m_known.stamp) {
            // The file holds what this window loaded or saved: the window's
            // own document, stored as its changes.
            saved = saveWindowDocument(ConfigPath);
        } else {
            // Merges the window into the file as it is on disk now. When the
            // window showed this very file, only what the player changed
            // goes in, so the bot's own changes since stay.
            if (own && !askOverwrite(ConfigPath))
                return;
            fileio::FileStamp stamp;
            std::optional<ConfigDocument> onDisk = readDocument(ConfigPath, &stamp);
            if (!onDisk)
                return;
            saved = writeAndKeep(std::move(*onDisk), windowEdits(own),
                                 ConfigDocument::MemoStore::Whole, ConfigPath, stamp);
            if (saved && own)
                showStoredDocument();
        }
        if (!saved)
            return;
        m_documentFileName = ConfigPath;
        confirmSaved(ConfigPath);
    });
}
