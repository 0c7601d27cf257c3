// The main window alone: the application as the program sets it up, the main
// window on a bot folder, shown; none of the other windows and no database.
// Run from a copy placed in a copy of the sample bot folder, like the editor
// probe. The watcher in shownreport.cpp ends it once the window is shown.
#include "shownreport.h"

#include "botfolder/programstate.h"
#include "guicommon/deferrediconstyle.h"
#include "guicommon/programicon.h"
#include "guicommon/startuptrace.h"
#include "mainwindow/tform1.h"

#include <QApplication>

int main(int argc, char** argv) {
    recordMark("main");
    guicommon::setStartupTraceHook(recordMark);
    QApplication app(argc, argv);
    QApplication::setStyle(new DeferredIconStyle);
    recordMark("application");
    QApplication::setApplicationName(QString::fromLatin1(kAppTitle));
    QApplication::setWindowIcon(programIcon());
    TForm1 window(QCoreApplication::applicationDirPath());
    recordMark("windows");
    window.show();
    return QApplication::exec();
}
