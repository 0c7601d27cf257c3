#pragma once

#include "document/configdocument.h"
#include "document/fileio.h"
#include "document/settingsmap.h"
#include "mainwindow/textfileopener.h"

#include <QFileDialog>
#include <QMainWindow>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class NameMarks;
class MemoSearch;
class ElidedLabel;
class Preferences;
class RecentFiles;
class QFileSystemWatcher;
class QTimer;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace Ui {
class TForm1;
}

// The main window: the settings of the loaded configuration on four tabs, the
// three block memos and the menu that loads and saves documents.
class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    // `programDir` is the folder of the executable; the bot's files are found
    // below it.
    explicit TForm1(const QString& programDir, QWidget* parent = nullptr);
    ~TForm1() override;

    // The settings document and the file "Сохранить" writes.
    const ConfigLines& configLines() const { return m_document.lines(); }
    const QString& documentFileName() const { return m_documentFileName; }

    // Whether the controls or memos show anything else than what the last
    // load or save left them showing; the caption's marker says so.
    bool holdsChanges() const;

    void setLauncher(ProgramLauncher launcher) { m_launch = std::move(launcher); }

    // The open and save dialogs. Each is made on first use: building a file
    // dialog (its folder model, icons and watcher) is the largest part of the
    // window's start-up, and most sessions never open one.
    QFileDialog* OpenDialog1() const;
    QFileDialog* SaveDialog1() const;

    // Loads `path` as "Загрузить..." does once its dialog returns the file
    // (the command line's file); errors show in the error box. Returns
    // whether the document was loaded.
    bool openDocument(const QString& path);

    // A lasting note in the window's status line (which database is in use),
    // with the whole text in its tool tip.
    void showStatusNote(const QString& text);

    // Settings <-> controls. A load reads every value first (loadSettings);
    // ConfigToForm then shows what was read and remembers it. A save writes,
    // per control (indexed as kSettingMappings), the value settingValues()
    // gives: the user's state where it differs from what the last load or
    // save left, else (unless `onlyChanged`) the loaded value, else nothing.
    void ConfigToForm(const std::vector<LoadedSetting>& settings);
    std::vector<std::optional<QString>> settingValues(bool onlyChanged = false) const;
    // What the last load or save left the mapped controls showing
    // (formsettings.cpp); none before the first.
    struct ShownSettings;

    // Keeps the window's size and place and the recent files in the INI file
    // `path` between runs, and takes what it holds now: called once, before
    // the window shows. Without it the window keeps nothing.
    void keepPreferencesIn(const QString& path);

    // Without the reference data the three buttons that open the trade
    // search and the skill picker are off, and their tool tip says `why`.
    void disableReferenceLookups(const QString& why);

public slots:
    // What the lookup and map windows give the main window; start-up connects
    // their signals here. A block text is appended to its memo on a line of
    // its own; a picked text replaces the whole field.
    void appendSkillBlock(const QString& text);
    void appendBuyBlock(const QString& text);
    void setLockMap(const QString& text);
    void setSellNpc(const QString& text);
    void setStorageNpc(const QString& text);

    void N2Click();
    void N3Click();
    void N6Click();
    void N1230Click();
    void N1231Click();
    void Button2Click();
    void Button6Click();
    // The buttons that open the other windows only ask for them: start-up
    // connects each request to its window, which reads the pick mode.
    void Button1Click();
    void Button5Click();
    void Button3Click();
    void Button4Click();
    void BSkillAddClick();
    void N4Click();

signals:
    // The world map is wanted: MapPickMode 1 picks the lock map, 0 the
    // storage NPC.
    void worldMapRequested(int mapPickMode);
    // The trade search is wanted: TradePickMode 0 picks the sell NPC, 1 adds
    // buy blocks.
    void tradeSearchRequested(int tradePickMode);
    void skillPickerRequested();
    void aboutRequested();
    // The window is closing; the program ends after it.
    void closing();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FormCreate(const QString& programDir);
    void FormClose();
    // Before the window's changes would be lost: asks whether to save them
    // first. Returns whether to go on (saved, or not wanted); false when the
    // player cancelled or the save failed.
    bool maySetChangesAside();
    void setUpWindow();
    // Each settings control's tool tip: its own hint, then the key it writes
    // and what the bot does with it.
    void showSettingHelp();
    void addRevealAction(QLineEdit* field, const QString& name);
    void setUpKeyboard();
    void preparePage(int index);
    void watchForChanges();
    // The modified marker follows holdsChanges(); a memo's check compares
    // its text only when its length is what the last load or save left, and
    // then only the part that edits touched.
    void memoEdited(size_t kind, qsizetype position, qsizetype added);
    void controlEdited();
    bool controlsDiffer() const;
    void updateMarker();
    // What the memos show now is what the last load or save left.
    void rememberMemos();
    // After a save: the controls' states, and the values `written`, are
    // what the save left.
    void rememberSaved(const std::vector<std::optional<QString>>& written);
    // Shows what the window's document holds after a save that wrote only
    // the player's changes into a file that had changed meanwhile.
    void showStoredDocument();
    // A short note over the window's bottom edge that goes away by itself.
    void showTransientNote(const QString& text);
    // After a successful save: the caption names the file, the marker goes,
    // and a note says the file was saved (the bot's own file by its path).
    void confirmSaved(const QString& path);
    // The file the window shows after a load or save: its path and encoding
    // in the status line, and first among the recent files.
    void showDocumentFile(const QString& path);
    // Whether a save may write `path`: yes when no file is there, else the
    // player's answer to the standard question.
    bool mayReplace(const QString& path);
    std::unique_ptr<QFileDialog> makeTextFileDialog(const QString& name,
                                                    QFileDialog::AcceptMode mode) const;
    void connectCommands();

    // Commands build their result on a copy, so an error leaves everything
    // as it was (see guicommon::runCommand). A save stopped by a memo's line
    // shows that line, its page shown, before the message.
    void runCommand(const std::function<void()>& command);

    // Reads `path` for a load; a file that is no UTF-8 but reads as
    // Windows-1251 text is read so when the player says yes, and gives none
    // when the player says no.
    std::optional<ConfigDocument> readDocument(const QString& path, fileio::FileStamp* stamp);
    bool askReadAsWindows1251(const QString& path);
    void showDocument(ConfigDocument&& document, const fileio::FileStamp& stamp,
                      const QString& fileName);
    // What the window writes into a document.
    ConfigDocument::Edits windowEdits(bool onlyChanged) const;
    // "Сохранить" to `path`: the window's own document, its memos stored as
    // their changes. Returns whether the file was written.
    bool saveWindowDocument(const QString& path);
    // Writes `document`, stored with the window's edits, to `path`, asking
    // again when the file changed since `expected`; then shows it as saved.
    bool writeAndKeep(ConfigDocument document, ConfigDocument::Edits edits,
                      ConfigDocument::MemoStore mode, const QString& path,
                      const fileio::FileStamp& expected);
    bool saveCommand();
    bool saveAsCommand();
    bool mayOverwrite(const QString& path);
    bool askOverwrite(const QString& path);
    bool useBotConfigFile();
    void setCaptionFor(const QString& path);
    // The file this window shows, as it was when the window last read or
    // wrote it, so that a change by another program (the bot itself) is
    // noticed.
    void knowFile(const QString& path, const fileio::FileStamp& stamp);
    void watchKnownFile();
    void checkFileOnDisk();
    void showChangedOnDiskBar();
    void placeChangedOnDiskBar();
    void reloadChangedFile();

    // Whether a load has filled the controls and memos since start.
    bool loadedDocument() const;

    std::unique_ptr<Ui::TForm1> m_ui;
    std::unique_ptr<Preferences> m_preferences;
    // Marks on names the bot will not understand; a child of the window.
    NameMarks* m_nameMarks = nullptr;
    MemoSearch* m_memoSearch = nullptr;
    RecentFiles* m_recentFiles = nullptr;
    ElidedLabel* m_documentPath = nullptr;
    QLabel* m_documentEncoding = nullptr;
    std::array<QPlainTextEdit*, blocks::kKindCount> m_memos{};
    std::shared_ptr<const ShownSettings> m_shownSettings;
    mutable std::unique_ptr<QFileDialog> m_openDialog;
    mutable std::unique_ptr<QFileDialog> m_saveDialog;
    ConfigDocument m_document;
    QStringList m_serverListLines;
    QString m_documentFileName;
    struct KnownFile {
        QString path;
        fileio::FileStamp stamp;
    } m_known;
    QFileSystemWatcher* m_watcher = nullptr;
    QTimer* m_diskCheck = nullptr;
    // Whether each memo, and the controls, differ from what they showed
    // after the last load or save.
    std::array<bool, blocks::kKindCount> m_memoChanged{};
    // Each memo's document text after the last load or save, and how much
    // of its head and tail no edit has touched since.
    struct MemoLeft {
        QString raw;
        qsizetype head = 0;
        qsizetype tail = 0;
    };
    std::array<MemoLeft, blocks::kKindCount> m_memoLeft;
    // The change on disk the player chose not to reload.
    fileio::FileStamp m_dismissedStamp;
    bool m_controlsChanged = false;
    // While a load or save fills the controls and memos, their change
    // signals say nothing of the player's changes.
    bool m_showing = false;
    ProgramLauncher m_launch;
    std::vector<bool> m_pagePrepared;
    // The window manager may frame the window after it is first shown; the
    // first moves after showing check the frame against the screen again.
    int m_placementChecks = 0;
};
