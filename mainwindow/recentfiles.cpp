/*
 * Keeps the recent-file paths and rebuilds the submenu from them. add puts a path first, refill
 * runs each time the menu opens and drops paths that no longer name a file, and store writes the
 * list on every change once keepIn has given preferences.
 */
#include "mainwindow/recentfiles.h"

#include "mainwindow/preferences.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>

RecentFiles::RecentFiles(QMenu* parentMenu, std::function<void(const QString&)> open)
    : QObject(parentMenu), m_menu(new QMenu(QStringLiteral("&Недавние файлы"), parentMenu)),
      m_open(std::move(open)) {
    m_menu->setObjectName(QStringLiteral("RecentFiles"));
    parentMenu->addSeparator();
    parentMenu->addMenu(m_menu);
    connect(m_menu, &QMenu::aboutToShow, this, &RecentFiles::refill);
    refill();
}

void RecentFiles::keepIn(Preferences* preferences) {
    m_preferences = preferences;
    m_paths = preferences->recentFiles().mid(0, kCount);
    refill();
}

void RecentFiles::add(const QString& path) {
    // Paths are made absolute and cleaned, so one file reached two ways is one entry; removing it
    // first moves an existing entry to the front instead of listing it twice.
    const QString whole = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    m_paths.removeAll(whole);
    m_paths.prepend(whole);
    m_paths = m_paths.mid(0, kCount);
    store();
    refill();
}

void RecentFiles::refill() {
    const qsizetype before = m_paths.size();
    m_paths.erase(std::remove_if(m_paths.begin(), m_paths.end(),
                                 [](const QString& path) { return !QFileInfo(path).isFile(); }),
                  m_paths.end());
    if (m_paths.size() != before)
        store();
    m_menu->clear();
    for (int i = 0; i < m_paths.size(); ++i) {
        const QString path = m_paths.at(i);
        QString shown = QDir::toNativeSeparators(path);
        // A single & would mark a mnemonic, so it is doubled to show as written; the number prefix
        // gives items 1 to 8 their own mnemonic.
        shown.replace(QLatin1Char('&'), QLatin1String("&&"));
        QAction* action = m_menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
        // The path is captured by value because m_paths changes on later refills.
        connect(action, &QAction::triggered, this, [this, path] { m_open(path); });
    }
    m_menu->setEnabled(!m_paths.isEmpty());
}

void RecentFiles::store() {
    if (m_preferences)
        m_preferences->setRecentFiles(m_paths);
}
