// Makes the README's pictures: starts the editor on a bot folder, loads its
// control/config.txt and saves a picture of each of the four tabs.
#include "app/startup.h"
#include "botfolder/programstate.h"
#include "mainwindow/tform1.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QTabWidget>
#include <QTimer>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(kAppTitle));
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <bot folder> <output folder>\n", argv[0]);
        return 2;
    }
    const QString botDir = QString::fromLocal8Bit(argv[1]);
    const QDir outDir(QString::fromLocal8Bit(argv[2]));
    StartupOptions options;
    options.programDir = botDir;
    // The reference database the build makes, unless the bot folder has one.
    if (!QFileInfo::exists(botDir + QStringLiteral("/Data/vodb.db")))
        options.databasePath = QStringLiteral(LUMSET_DATABASE_FILE);
    startLumset(options);
    Form1->N1230Click();

    int failures = 0;
    const char* const names[] = {"tab-main", "tab-party", "tab-skills", "tab-trade"};
    QTimer::singleShot(500, [&] {
        for (int page = 0; page < 4; ++page) {
            Form1->findChild<QTabWidget*>(QStringLiteral("PageControl1"))->setCurrentIndex(page);
            QApplication::processEvents();
            const QString file =
                outDir.filePath(QString::fromLatin1(names[page]) + QLatin1String(".png"));
            if (!Form1->grab().save(file))
                ++failures;
        }
        Form1->findChild<QTabWidget*>(QStringLiteral("PageControl1"))->setCurrentIndex(0);
        QApplication::quit();
    });
    QApplication::exec();
    stopLumset();
    return failures == 0 ? 0 : 1;
}
