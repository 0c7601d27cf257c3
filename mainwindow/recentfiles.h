#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class Preferences;
class QMenu;

// The "Недавние файлы" submenu: the last files loaded or saved, newest first,
// at most kCount; files that are gone are dropped when the menu opens.
// Choosing one opens it with `open`. Kept in the preferences, when the
// window has them.
class RecentFiles : public QObject {
public:
    static constexpr int kCount = 8;

    RecentFiles(QMenu* parentMenu, std::function<void(const QString&)> open);

    // Takes the list kept there, and keeps every change there from now on.
    void keepIn(Preferences* preferences);
    void add(const QString& path);
    const QStringList& paths() const { return m_paths; }

private:
    void refill();
    void store();

    QMenu* m_menu;
    std::function<void(const QString&)> m_open;
    Preferences* m_preferences = nullptr;
    QStringList m_paths;
};
