// libFuzzer target: arbitrary bytes as a configuration file, taken through the
// document's own load and save (ConfigDocument, as the window runs them),
// then loaded and saved once more.
//
// The same bytes are also read as the bot's three tables, and their lines
// checked as a memo against those tables.
//
// Besides crashes and sanitizer reports it stops on four faults:
//  - a save fails after a load of the same document succeeded;
//  - an untouched save of the window's own document changes a byte;
//  - the editor writes a file that it cannot load again;
//  - a second save of memos stored whole differs from the first.
//  - a name mark does not lie inside its line.
// A file the load refuses (not UTF-8, a block without its end) is not a fault.
#include "botfolder/bottables.h"
#include "botfolder/namecheck.h"
#include "botfolder/serverlist.h"
#include "document/configdocument.h"
#include "document/fileio.h"
#include "document/lumseterror.h"
#include "document/textcodec.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

QString g_dir;

[[noreturn]] void fault(const char* what, const QString& detail) {
    std::fprintf(stderr, "\nfuzz_document: %s\n%s\n", what, qPrintable(detail));
    std::abort();
}

void checkNames(const QByteArray& input) {
    const QString text = textcodec::decodeTableText(input);
    bottables::BotTables tables;
    tables.skills = bottables::parseSkills(text);
    tables.items = bottables::parseItems(text);
    tables.maps = bottables::parseMaps(text);
    const QStringList lines = ConfigLines::splitLines(text);
    int tips = 0;
    for (const namecheck::LineMark& found : namecheck::memoMarks(lines, tables)) {
        const QString& line = lines.at(found.line);
        const namecheck::Mark& mark = found.mark;
        if (mark.start < 0 || mark.length <= 0 || mark.start + mark.length > line.size())
            fault("a name mark outside its line", line);
        // A tip weighs the name against every known one: a few suffice.
        if (tips++ < 3)
            (void)namecheck::tipFor(mark, tables);
    }
}

// A save of the window as the load left it, through the file boundary.
QByteArray save(ConfigDocument doc, ConfigDocument::MemoStore mode, const QString& path) {
    fileio::writeFileAtomically(path, doc.store(doc.shownAsLoaded(), mode));
    return fileio::readFileBytes(path);
}

QString shown(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.left(4096).toPercentEncoding(" #{}"));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static QTemporaryDir dir;
    if (!dir.isValid())
        fault("no temporary folder", dir.errorString());
    g_dir = dir.path() + QLatin1Char('/');
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString original = g_dir + QLatin1String("input.txt");
    const QString first = g_dir + QLatin1String("first.txt");
    const QString second = g_dir + QLatin1String("second.txt");
    fileio::writeFileAtomically(original, input);

    // The same bytes as a server table: never more than the error of a read.
    (void)masterServerNames(readServerTable(original));
    checkNames(input);

    std::optional<ConfigDocument> loaded;
    try {
        loaded = ConfigDocument::fromFile(original);
    } catch (const LumsetError&) {
        return 0; // refused with a message, nothing changed
    }

    QByteArray own;
    QByteArray saved;
    try {
        own = save(*loaded, ConfigDocument::MemoStore::AsChanges, first);
        saved = save(*loaded, ConfigDocument::MemoStore::Whole, first);
    } catch (const LumsetError& error) {
        fault("the save of a document that loaded failed", error.message());
    }
    if (own != input)
        fault("an untouched save changed the file",
              QLatin1String("input: ") + shown(input) + QLatin1String("\nsaved: ") + shown(own));

    QByteArray again;
    try {
        again = save(ConfigDocument::fromFile(first), ConfigDocument::MemoStore::Whole, second);
    } catch (const LumsetError& error) {
        fault("the saved file does not load and save again",
              error.message() + QLatin1String("\nsaved: ") + shown(saved));
    }
    if (again != saved)
        fault("a second load and save changed the file", QLatin1String("first:  ") + shown(saved) +
                                                             QLatin1String("\nsecond: ") +
                                                             shown(again));
    return 0;
}
