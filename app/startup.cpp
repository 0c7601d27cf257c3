#include "app/startup.h"

#include "app/programicon.h"
#include "app/programstate.h"
#include "mainwindow/tform1.h"

#include <QApplication>

TForm1* Form1 = nullptr;

void startLumset(const QString& programDir) {
    // The main window comes first: its creation finds BaseDir and the
    // master servers, which the later windows rely on.
    Form1 = new TForm1(programDir);
    Form1->show();
}

void stopLumset() {
    delete Form1;
    Form1 = nullptr;
}

int runLumset(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(kAppTitle));
    QApplication::setWindowIcon(programIcon());

    startLumset(QCoreApplication::applicationDirPath());
    const int code = QApplication::exec();
    stopLumset();
    return code;
}
