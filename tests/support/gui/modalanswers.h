#pragma once

// Answers for the program's modal dialogs, given through the modal seam
// every window runs its dialogs through, or found on the screen by a timer.

#include "guicommon/commandboundary.h"

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QQueue>
#include <QString>
#include <QStringList>
#include <QTimer>

namespace guitest {

// A message box as the program showed it.
struct ShownBox {
    QString objectName;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

ShownBox describeBox(const QMessageBox& box);

// Answers through the seam: file dialogs from a queue of prepared answers (a
// path to accept, or a cancel), message boxes by recording them and pressing
// OK, or for a yes-or-no question `questionAnswer` (yes unless set). Any
// other dialog is passed to `otherDialogs` when set, else rejected and
// counted as unanswered.
class ModalAnswers {
public:
    void acceptFile(const QString& path) { m_files.enqueue(path); }
    void cancelFile() { m_files.enqueue(QString()); }

    guicommon::ModalRunner runner();
    bool filesAllUsed() const { return m_files.isEmpty(); }

    QMessageBox::StandardButton questionAnswer = QMessageBox::Yes;
    QList<ShownBox> boxes;
    // The question before unsaved changes would go (Сохранить, Не сохранять,
    // Отмена): recorded apart from the other boxes, answered with
    // `saveChangesAnswer`.
    QMessageBox::StandardButton saveChangesAnswer = QMessageBox::Discard;
    QList<ShownBox> saveQuestions;
    QStringList fileDialogs;    // object names of the file dialogs shown
    QStringList fileDialogDirs; // the folder each of them opened in
    int unanswered = 0;
    guicommon::ModalRunner otherDialogs;

private:
    QQueue<QString> m_files;
};

// Answers real modal message boxes: a repeating timer looks for the active
// modal widget and presses its OK button, recording what it showed.
class RealBoxCloser : public QObject {
public:
    RealBoxCloser();
    ~RealBoxCloser() override;

    QList<ShownBox> seen;

private:
    QTimer m_timer;
    QPointer<QMessageBox> m_last;
};

} // namespace guitest
