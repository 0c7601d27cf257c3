#pragma once

#include <QRect>
#include <QSettings>
#include <QStringList>

// What the editor keeps between runs for the player: the main window's size
// and place, and the files opened or saved last. An INI file of its own;
// tests and a start without one keep nothing.
class Preferences {
public:
    explicit Preferences(const QString& path);

    struct WindowPlace {
        QRect geometry; // without the frame, as when not maximised
        bool maximized = false;
    };
    WindowPlace windowPlace() const;
    void setWindowPlace(const WindowPlace& place);

    // Newest first.
    QStringList recentFiles() const;
    void setRecentFiles(const QStringList& paths);

private:
    mutable QSettings m_settings;
};
