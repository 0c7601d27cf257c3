#include "guicommon/commandboundary.h"

#include "botfolder/programstate.h"
#include "document/lumseterror.h"

#include <QDialog>
#include <QMessageBox>
#include <exception>

namespace {

guicommon::ModalRunner& installedRunner() {
    static guicommon::ModalRunner runner;
    return runner;
}

} // namespace

void guicommon::setModalRunner(ModalRunner runner) {
    installedRunner() = std::move(runner);
}

int guicommon::runModal(QDialog& dialog) {
    const ModalRunner& runner = installedRunner();
    return runner ? runner(dialog) : dialog.exec();
}

void guicommon::showErrorBox(QWidget* parent, const QString& message) {
    QMessageBox box(QMessageBox::Critical, QString::fromLatin1(kAppTitle), errorBoxText(message),
                    QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("ErrorBox"));
    runModal(box);
}

void guicommon::runCommand(QWidget* parent, const std::function<void()>& command) {
    // The message is taken inside the handler and shown after it, so showing
    // the box never runs while an exception is still in flight.
    QString message;
    try {
        command();
        return;
    } catch (const LumsetError& error) {
        message = error.message();
    } catch (const std::exception& error) {
        message = QString::fromLocal8Bit(error.what());
    } catch (...) {
        message = QStringLiteral("Unknown error");
    }
    showErrorBox(parent, message);
}
