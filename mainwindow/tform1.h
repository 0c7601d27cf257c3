#pragma once

#include "document/configlines.h"
#include "document/settingsmap.h"

#include <QFileDialog>
#include <QMainWindow>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QDialog;
class QLineEdit;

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

    Ui::TForm1* ui() const { return m_ui.get(); }

    // The settings document and the file "Сохранить" writes.
    const ConfigLines& configLines() const { return m_configLines; }
    const QString& documentFileName() const { return m_documentFileName; }
    const QStringList& serverListLines() const { return m_serverListLines; }

    // Every modal dialog and message box runs through this, so tests can
    // answer them; it returns the dialog's result code.
    using ModalRunner = std::function<int(QDialog&)>;
    void setModalRunner(ModalRunner runner) { m_runModal = std::move(runner); }

    // Starts a program that opens a text file; returns whether it started.
    using Launcher =
        std::function<bool(const QString& program, const QStringList& args, const QString& dir)>;
    void setLauncher(Launcher launcher) { m_launch = std::move(launcher); }

    // The open and save dialogs. Each is made on first use: building a file
    // dialog (its folder model, icons and watcher) is the largest part of the
    // window's start-up, and most sessions never open one.
    QFileDialog* OpenDialog1() const;
    QFileDialog* SaveDialog1() const;

    // Settings <-> controls. A load reads every value first (readSettings),
    // so an invalid value stops it before any control changes; ConfigToForm
    // then shows what was read.
    void ConfigToForm(const std::vector<std::optional<SettingState>>& states);
    void FormToConfig(ConfigLines& lines) const;
    std::vector<SettingState> settingStates() const;

    // A memo's content as memo text (lines joined by CR LF) and back.
    static QString memoText(const class QPlainTextEdit* memo);
    static void setMemoText(QPlainTextEdit* memo, const QString& text);
    // Appends memo text at the end, starting on a line of its own.
    static void appendMemoText(QPlainTextEdit* memo, const QString& text);

public slots:
    void N2Click();
    void N3Click();
    void N6Click();
    void N1230Click();
    void N1231Click();
    void Button2Click();
    void Button6Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate(const QString& programDir);
    void FormClose();
    void setUpWindow();
    void addRevealAction(QLineEdit* field, const QString& name);
    std::unique_ptr<QFileDialog> makeTextFileDialog(const QString& name,
                                                    QFileDialog::AcceptMode mode) const;
    void connectCommands();

    // Runs a command; an error shows the error box and, because commands
    // build their result on a copy, leaves everything as it was.
    void runCommand(const std::function<void()>& command);
    void showError(const QString& message);
    int runModal(QDialog& dialog);

    struct LoadedDocument;
    LoadedDocument loadDocument(const QString& path);
    void showDocument(LoadedDocument&& loaded, const QString& fileName);
    ConfigLines saveDocument(ConfigLines document, const QString& path) const;
    bool useBotConfigFile();
    void setCaptionFor(const QString& path);

    std::unique_ptr<Ui::TForm1> m_ui;
    mutable std::unique_ptr<QFileDialog> m_openDialog;
    mutable std::unique_ptr<QFileDialog> m_saveDialog;
    ConfigLines m_configLines;
    QStringList m_serverListLines;
    QString m_documentFileName;
    ModalRunner m_runModal;
    Launcher m_launch;
};
