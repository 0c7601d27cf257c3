#pragma once

// The whole program started on a bot folder, with its modal dialogs answered
// through the seam from before the first window exists.

#include "app/startup.h"
#include "mainwindow/tform1.h"
#include "modalanswers.h"
#include "support/core/botfolder.h"

#include <QString>

namespace guitest {

// Start-up options for a test: the bot folder, and the small test database
// the build makes (its path comes in LUMSET_TEST_DATABASE).
StartupOptions testStartupOptions(const QString& botRoot);

// A control of `root` by object name; a missing one stops the test program,
// since every later step would only crash on it.
template <typename T> T* child(const QObject* root, const QString& name) {
    T* found = root->findChild<T*>(name);
    if (!found)
        qFatal("no control named %s", qPrintable(name));
    return found;
}

class Session {
public:
    // `preferencesPath`: where the window keeps its place and recent files
    // between runs; none by default.
    explicit Session(const BotFolder& bot, const QString& preferencesPath = QString());
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // A control of the main window by object name.
    template <typename T = QWidget> T* get(const char* name) const {
        return child<T>(window, QString::fromLatin1(name));
    }

    // "Загрузить..." answered with `path`.
    void load(const QString& path);

    TForm1* window = nullptr;
    ModalAnswers answers;
};

} // namespace guitest
