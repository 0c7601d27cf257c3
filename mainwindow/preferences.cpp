/*
 * Reads and writes the window's place and the recent-file list in an INI file at the given path,
 * through one QSettings kept for the object's lifetime.
 */
#include "mainwindow/preferences.h"

Preferences::Preferences(const QString& path) : m_settings(path, QSettings::IniFormat) {}

Preferences::WindowPlace Preferences::windowPlace() const {
    return {m_settings.value(QStringLiteral("window/geometry")).toRect(),
            m_settings.value(QStringLiteral("window/maximized")).toBool()};
}

void Preferences::setWindowPlace(const WindowPlace& place) {
    m_settings.setValue(QStringLiteral("window/geometry"), place.geometry);
    m_settings.setValue(QStringLiteral("window/maximized"), place.maximized);
    // Each setter syncs at once, so the file holds the values even if the program ends without
    // destroying this object.
    m_settings.sync();
}

QStringList Preferences::recentFiles() const {
    return m_settings.value(QStringLiteral("recent/files")).toStringList();
}

void Preferences::setRecentFiles(const QStringList& paths) {
    m_settings.setValue(QStringLiteral("recent/files"), paths);
    m_settings.sync();
}
