#include "app/startup.h"

#include "app/programstate.h"
#include "mainwindow/tform1.h"

#include <QApplication>
#include <QIcon>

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
    QIcon icon;
    for (const int size : {16, 32, 48, 128})
        icon.addFile(QStringLiteral(":/images/lumset-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);

    startLumset(QCoreApplication::applicationDirPath());
    const int code = QApplication::exec();
    stopLumset();
    return code;
}
