#pragma once

#include "document/blocksections.h"
#include "document/configlines.h"
#include "document/lumseterror.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <utility>
#include <vector>

namespace testing {

// The message of the LumsetError that `f` raises, or a null string when it
// returns normally. Any other exception escapes and fails the test.
template <typename F> QString errorOf(F&& f) {
    try {
        std::forward<F>(f)();
    } catch (const LumsetError& e) {
        return e.message();
    }
    return QString();
}

inline QString listError(qsizetype index) {
    return QStringLiteral("List index out of bounds (%1)").arg(index);
}

inline bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

inline QByteArray readBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// A file of the fixture folder the test command names.
inline QByteArray fixture(const QString& name) {
    return readBytes(QDir(qEnvironmentVariable("LUMSET_FIXTURE_DIR")).filePath(name));
}

// The lines of a configuration file's bytes.
inline QStringList linesOf(const QByteArray& file) {
    return ConfigLines::decode(file, QStringLiteral("config.txt")).lines();
}

// The non-empty lines, sorted: what a load and save must neither lose nor add.
inline QStringList sortedNonEmpty(QStringList lines) {
    lines.removeAll(QString());
    std::sort(lines.begin(), lines.end());
    return lines;
}

// The non-empty lines outside the blocks, in their order: what a load and
// save must not move.
inline QStringList outsideBlocks(const QStringList& lines) {
    std::vector<bool> inBlock(size_t(lines.size()), false);
    for (const blocks::Block& block : blocks::findBlocks(lines)) {
        for (qsizetype i = block.first; i <= block.close; ++i)
            inBlock[size_t(i)] = true;
    }
    QStringList out;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!inBlock[size_t(i)] && !lines.at(i).isEmpty())
            out.append(lines.at(i));
    }
    return out;
}

} // namespace testing
