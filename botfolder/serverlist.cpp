#include "botfolder/serverlist.h"

#include "document/configlines.h"
#include "document/fileio.h"
#include "document/lumseterror.h"
#include "document/textcodec.h"

#include <exception>

QStringList masterServerNames(const QStringList& tableLines) {
    QStringList names;
    for (const QString& line : tableLines) {
        if (line.isEmpty() || line.front() != QLatin1Char('['))
            continue;
        names.append(line.mid(1, qMax<qsizetype>(0, line.size() - 2)));
    }
    return names;
}

QStringList readServerTable(const QString& path) {
    // Start-up must survive whatever stands at the table's path, so every
    // failure (a memory shortage included) becomes the project's error.
    try {
        return ConfigLines::splitLines(textcodec::decodeTableText(fileio::readFileBytes(path)));
    } catch (const LumsetError&) {
        throw;
    } catch (const std::exception& error) {
        throw LumsetError::cannotOpen(path, foreignFailureText(&error));
    } catch (...) {
        throw LumsetError::cannotOpen(path, foreignFailureText(nullptr));
    }
}
