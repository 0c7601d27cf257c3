/*
 * Records and answers the program's modal dialogs in tests. `ModalAnswers::runner` returns a
 * closure for the modal seam. The closure sorts each dialog by type and object name, then answers
 * it from the object's public fields and its file queue, writing down what it saw. `RealBoxCloser`
 * instead polls every 5 ms for a message box that is really shown and presses its OK button. Both
 * describe boxes through `describeBox`.
 */
#include "modalanswers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>

guitest::ShownBox guitest::describeBox(const QMessageBox& box) {
    return {box.objectName(), box.windowTitle(), box.text(), box.icon()};
}

guicommon::ModalRunner guitest::ModalAnswers::runner() {
    return [this](QDialog& dialog) {
        if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
            // The unsaved-changes question is matched by object name before the general path, so
            // it never lands in `boxes` and never takes `questionAnswer`.
            if (box->objectName() == QLatin1String("SaveChangesQuestion")) {
                saveQuestions << describeBox(*box);
                return int(saveChangesAnswer);
            }
            boxes << describeBox(*box);
            // Only boxes that offer Yes get `questionAnswer`; every other box is answered Ok, even
            // one without an Ok button.
            if (box->standardButtons().testFlag(QMessageBox::Yes))
                return int(questionAnswer);
            return int(QMessageBox::Ok);
        }
        if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
            fileDialogs << files->objectName();
            fileDialogDirs << files->directory().absolutePath();
            // An empty queue means the test prepared too few answers, so the dialog is cancelled
            // and counted in `unanswered`.
            if (m_files.isEmpty()) {
                ++unanswered;
                return int(QDialog::Rejected);
            }
            const QString path = m_files.dequeue();
            // A null path is what `cancelFile` queued; an empty but non-null path is still
            // selected and accepted.
            if (path.isNull())
                return int(QDialog::Rejected);
            files->selectFile(path);
            return int(QDialog::Accepted);
        }
        if (otherDialogs)
            return otherDialogs(dialog);
        ++unanswered;
        return int(QDialog::Rejected);
    };
}

guitest::RealBoxCloser::RealBoxCloser() {
    m_timer.setInterval(5);
    QObject::connect(&m_timer, &QTimer::timeout, this, [this] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // `m_last` keeps a box from being answered twice while its click is still being handled;
        // as a QPointer it turns null once that box is destroyed.
        if (!box || box == m_last)
            return;
        m_last = box;
        seen << describeBox(*box);
        if (QAbstractButton* ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->reject();
    });
    m_timer.start();
}

guitest::RealBoxCloser::~RealBoxCloser() {
    m_timer.stop();
}
