#pragma once

// A bot folder on disk for one test: control/ and tables/ below a temporary
// directory, with a server table unless asked otherwise.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace guitest {

// A server table with four masters; most tests only need it to exist, so that
// starting the window shows no message.
QByteArray defaultServerTable();

class BotFolder {
public:
    // The folder itself may be given a name of its own (blanks, shell
    // characters).
    explicit BotFolder(bool withServerTable = true, const QString& name = QStringLiteral("bot"));

    // Ends with a separator, as BaseDir does.
    const QString& root() const { return m_root; }
    QString path(const QString& relative) const { return m_root + relative; }
    QString configPath() const { return path(QStringLiteral("control/config.txt")); }

    // Both return false (with a warning) when the disk refuses; callers
    // check them: QVERIFY(bot.write(...)).
    [[nodiscard]] bool write(const QString& relative, const QByteArray& bytes) const;
    // Gives every file an old modification time, so that any write shows.
    [[nodiscard]] bool ageFiles() const;

    QByteArray read(const QString& relative) const;

    // Every entry below the folder with its kind, bytes and modification time.
    QStringList files() const;

private:
    QTemporaryDir m_temp;
    QString m_root;
};

} // namespace guitest
