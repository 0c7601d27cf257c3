/*
 * Starts the whole program for one test and stops it again. The runner is installed before
 * `startLumset`, so start-up dialogs are answered, and it is cleared only after `stopLumset`.
 */
#include "session.h"

#include <QAction>

StartupOptions guitest::testStartupOptions(const QString& botRoot) {
    StartupOptions options;
    options.programDir = botRoot;
    options.databasePath = qEnvironmentVariable("LUMSET_TEST_DATABASE");
    return options;
}

guitest::Session::Session(const BotFolder& bot, const QString& preferencesPath) {
    guicommon::setModalRunner(answers.runner());
    StartupOptions options = testStartupOptions(bot.root());
    options.preferencesPath = preferencesPath;
    startLumset(options);
    window = Form1;
}

guitest::Session::~Session() {
    stopLumset();
    guicommon::setModalRunner({});
}

void guitest::Session::load(const QString& path) {
    answers.acceptFile(path);
    get<QAction>("N2")->trigger();
}
