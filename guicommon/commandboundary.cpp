#include "guicommon/commandboundary.h"

#include "botfolder/programstate.h"
#include "document/lumseterror.h"

#include <QDialog>
#include <QEvent>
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

namespace {

// The message of the command's failure; null when it succeeded. The message
// is taken inside the handler and shown after it, so showing the box never
// runs while an exception is still in flight.
QString failureOf(const std::function<void()>& command) {
    try {
        command();
        return {};
    } catch (const LumsetError& error) {
        return error.message();
    } catch (const std::exception& error) {
        return foreignFailureText(&error);
    } catch (...) {
        return foreignFailureText(nullptr);
    }
}

// Whether a repeated command of the window has shown its box since the
// window last showed.
class ShownFailure : public QObject {
public:
    explicit ShownFailure(QWidget* window) : QObject(window) {
        setObjectName(QStringLiteral("ShownFailure"));
        window->installEventFilter(this);
    }
    bool shown = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show)
            shown = false;
        return false;
    }
};

} // namespace

void guicommon::runCommand(QWidget* parent, const std::function<void()>& command) {
    const QString message = failureOf(command);
    if (!message.isNull())
        showErrorBox(parent, message);
}

void guicommon::runRepeatedCommand(QWidget* window, const std::function<void()>& command) {
    const QString message = failureOf(command);
    if (message.isNull())
        return;
    auto* failure = window->findChild<ShownFailure*>(QStringLiteral("ShownFailure"),
                                                     Qt::FindDirectChildrenOnly);
    if (!failure)
        failure = new ShownFailure(window);
    if (failure->shown)
        return;
    failure->shown = true;
    showErrorBox(window, message);
}
