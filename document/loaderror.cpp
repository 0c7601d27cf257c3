/*
 * Builds the explanation added to a failed load's error: the file's name, then the first line
 * whose bytes are not UTF-8, or else the first block without its closing line. Line numbers follow
 * the same break rules as the load's own splitting.
 */
#include "document/loaderror.h"

#include "document/blocksections.h"
#include "document/configlines.h"
#include "document/lumseterror.h"
#include "document/textcodec.h"

#include <QFileInfo>

namespace {

// The line (from 1) that holds byte `offset`, counting CR LF, CR and LF as
// one break each, as the load splits lines.
qsizetype lineOfByte(const QByteArray& bytes, qsizetype offset) {
    qsizetype line = 1;
    for (qsizetype i = 0; i < offset; ++i) {
        if (bytes[i] == '\n' ||
            (bytes[i] == '\r' && (i + 1 >= bytes.size() || bytes[i + 1] != '\n')))
            ++line;
    }
    return line;
}

} // namespace

QString loadFailureDetail(const QString& path, const QByteArray& bytes) {
    const QString file =
        QStringLiteral("Файл: %1").arg(elideForMessage(QFileInfo(path).fileName()));
    // Invalid UTF-8 is reported first; only when every byte decodes are the lines split and
    // searched for an unclosed block.
    const qsizetype bad = textcodec::firstInvalidUtf8(bytes.constData(), bytes.size());
    if (bad >= 0) {
        return file + QStringLiteral("\nСтрока %1: в ней есть байты, которые не читаются как "
                                     "текст UTF-8 (байт %2 от начала файла). Сохраните файл "
                                     "в кодировке UTF-8.")
                          .arg(lineOfByte(bytes, bad))
                          .arg(bad);
    }
    const QStringList lines = ConfigLines::splitLines(QString::fromUtf8(bytes));
    // The index is 0-based, hence open + 1 in the message; the opening line is quoted shortened to
    // 200 characters.
    const qsizetype open = blocks::unclosedBlockStart(lines);
    if (open >= 0) {
        return file + QStringLiteral("\nСтрока %1: у блока «%2» нет закрывающей строки «}». "
                                     "Допишите её после последней строки блока.")
                          .arg(open + 1)
                          .arg(elideForMessage(lines.at(open), 200));
    }
    return QString();
}

QString explainLoadFailure(const QString& message, const QString& path, const QByteArray& bytes) {
    const QString detail = loadFailureDetail(path, bytes);
    // With no detail the message is returned unchanged, without the period errorBoxText would add.
    if (detail.isEmpty())
        return message;
    return errorBoxText(message) + QStringLiteral("\n\n") + detail;
}
