#include "app/startup.h"

#include "about/tfabout.h"
#include "botfolder/programstate.h"
#include "guicommon/programicon.h"
#include "mainwindow/tform1.h"
#include "worldmap/tfmap.h"

#include <QApplication>

TForm1* Form1 = nullptr;
TFMap* FMap = nullptr;
TFabout* Fabout = nullptr;

bool startLumset(const StartupOptions& options) {
    // The main window comes first: its creation finds BaseDir and the
    // master servers, which the later windows rely on.
    Form1 = new TForm1(options.programDir);

    // The world map: the main window asks for it with the pick mode, and a
    // pick comes back into the lock map or storage NPC field. It has no
    // parent, so its Button1..Button101 never answer a search of the main
    // window for its own Button1 or Button5.
    FMap = new TFMap();
    QObject::connect(Form1, &TForm1::worldMapRequested, FMap, &TFMap::pick);
    QObject::connect(FMap, &TFMap::lockMapPicked, Form1, &TForm1::setLockMap);
    QObject::connect(FMap, &TFMap::storageNpcPicked, Form1, &TForm1::setStorageNpc);

    // The about window comes last. Its 3-D view is made on its first showing;
    // the main window's closing frees that view's rendering context.
    Fabout = new TFabout(options.sceneViewFactory, Form1);
    QObject::connect(Form1, &TForm1::aboutRequested, Fabout, &TFabout::showModally);
    QObject::connect(Form1, &TForm1::closing, Fabout, &TFabout::releaseRenderingContext);

    // Only the main window is shown, once every window exists.
    Form1->show();
    return true;
}

void stopLumset() {
    delete Fabout;
    Fabout = nullptr;
    delete FMap;
    FMap = nullptr;
    delete Form1;
    Form1 = nullptr;
}

int runLumset(int argc, char** argv, SceneViewFactory sceneViewFactory) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(kAppTitle));
    QApplication::setWindowIcon(programIcon());

    StartupOptions options;
    options.programDir = QCoreApplication::applicationDirPath();
    options.sceneViewFactory = std::move(sceneViewFactory);
    if (!startLumset(options))
        return 1;
    const int code = QApplication::exec();
    stopLumset();
    return code;
}
