// The reference: an application that shows an empty main window and nothing
// else. The watcher in shownreport.cpp ends it once the window is shown.
#include "shownreport.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    recordMark("main");
    QApplication app(argc, argv);
    recordMark("application");
    QMainWindow window;
    window.show();
    return QApplication::exec();
}
