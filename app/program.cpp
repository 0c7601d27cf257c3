// The program itself: the application, its translations, the command line,
// the windows and the event loop.
#include "app/commandline.h"
#include "app/processsetup.h"
#include "app/smokecheck.h"
#include "app/startup.h"

#include "botfolder/programstate.h"
#include "guicommon/deferrediconstyle.h"
#include "guicommon/programicon.h"
#include "guicommon/startuptrace.h"
#include "mainwindow/tform1.h"

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QTranslator>
#include <cstdio>

namespace {

// Qt's own texts (file dialogs, standard buttons, the overwrite question) in
// Russian, as every text of the program is; the program's own texts are
// written in Russian and need no translation.
void loadQtTranslations(QApplication& app) {
    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

int runLumset(int argc, char** argv, SceneViewFactory sceneViewFactory) {
    prepareProcess();
    QApplication app(argc, argv);
    QApplication::setStyle(new DeferredIconStyle);
    guicommon::traceStartup("application");
    QApplication::setApplicationName(QString::fromLatin1(kAppTitle));
    QApplication::setWindowIcon(programIcon());
    loadQtTranslations(app);
    guicommon::traceStartup("translations");

    // The application has taken its own options (-platform, ...) out of argv.
    const CommandLine line = parseCommandLine(argumentsOf(argc, argv));
    if (line.stop) {
        std::fputs(qPrintable(line.message + QLatin1Char('\n')), line.failed ? stderr : stdout);
        return line.failed ? 2 : 0;
    }

    StartupOptions options;
    options.programDir =
        line.botFolder.isEmpty() ? QCoreApplication::applicationDirPath() : line.botFolder;
    // "Сохранить" writes the loaded file again later: the path is kept whole.
    if (!line.documentPath.isEmpty())
        options.documentPath = QFileInfo(line.documentPath).absoluteFilePath();
    options.sceneViewFactory = std::move(sceneViewFactory);
    options.preferencesPath =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
        QStringLiteral("/lumset/lumset.ini");
    if (line.smoke)
        smokecheck::answerDialogs();
    startLumset(options);
    if (line.smoke)
        smokecheck::quitWhenShown(*Form1);
    const int code = QApplication::exec();
    stopLumset();
    return code;
}
