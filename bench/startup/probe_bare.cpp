// The reference: an application that shows an empty main window and nothing
// else. The watcher in shownreport.cpp ends it once the window is shown.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.show();
    return QApplication::exec();
}
