#include "botfolder/serverlist.h"

#include "document/configlines.h"
#include "document/fileio.h"
#include "document/textcodec.h"

QString decodeServerTable(const QByteArray& bytes) {
    const qsizetype skip = textcodec::startsWithBom(bytes) ? 3 : 0;
    // fromUtf8 drops the leading mark itself.
    if (textcodec::firstInvalidUtf8(bytes.constData(), bytes.size()) < 0)
        return QString::fromUtf8(bytes);
    return textcodec::decodeWindows1251(bytes.sliced(skip));
}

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
    return ConfigLines::splitLines(decodeServerTable(fileio::readFileBytes(path)));
}
