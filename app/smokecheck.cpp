/*
 * Dialogs that go through guicommon's modal runner are reported to standard error and rejected.
 * Meanwhile a 10 ms poll waits until the main window is exposed or a minute passes. dialogSeen
 * links the two, so any reported dialog turns the exit status into 1.
 */
#include "app/smokecheck.h"

#include "guicommon/commandboundary.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>

namespace {

bool dialogSeen = false;

void report(const QString& text) {
    std::fputs(qPrintable(text + QLatin1Char('\n')), stderr);
    std::fflush(stderr);
}

} // namespace

void smokecheck::answerDialogs() {
    guicommon::setModalRunner([](QDialog& dialog) {
        dialogSeen = true;
        const auto* box = qobject_cast<QMessageBox*>(&dialog);
        report(QStringLiteral("lumset --smoke: появилось окно: ") +
               (box ? box->text() : dialog.windowTitle()));
        return int(QDialog::Rejected);
    });
}

void smokecheck::quitWhenShown(QWidget& window) {
    auto* poll = new QTimer(QCoreApplication::instance());
    const QDeadlineTimer deadline(60 * 1000);
    // The QPointer becomes null if the window is destroyed, which then counts as not exposed.
    QObject::connect(poll, &QTimer::timeout, poll, [poll, deadline, shown = QPointer(&window)] {
        const bool exposed = shown && shown->windowHandle() && shown->windowHandle()->isExposed();
        if (!exposed && !deadline.hasExpired())
            return;
        poll->stop();
        if (!exposed)
            report(QStringLiteral("lumset --smoke: главное окно не появилось"));
        QCoreApplication::exit(exposed && !dialogSeen ? 0 : 1);
    });
    poll->start(10);
}
