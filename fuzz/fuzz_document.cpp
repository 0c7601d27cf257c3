// libFuzzer target: arbitrary bytes as a configuration file, taken through the
// sequence the document commands run (load, every key read, blocks loaded,
// every key written back, blocks stored, save), then loaded and saved once more.
//
// The same bytes are also read as the bot's three tables, and their lines
// checked as a memo against those tables.
//
// Besides crashes and sanitizer reports it stops on four faults:
//  - a save fails after a load of the same document succeeded;
//  - the editor writes a file that it cannot load again;
//  - the second save differs from the first (a load and save must be stable);
//  - a name mark does not lie inside its line.
// A file the load refuses (not UTF-8, a block without its end) is not a fault.
#include "botfolder/bottables.h"
#include "botfolder/namecheck.h"
#include "botfolder/serverlist.h"
#include "document/blocksections.h"
#include "document/configlines.h"
#include "document/configvalues.h"
#include "document/fileio.h"
#include "document/lumseterror.h"
#include "document/settingsmap.h"
#include "document/textcodec.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>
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

struct Loaded {
    ConfigLines lines;
    std::vector<LoadedSetting> settings;
    QString skills;
    TradeMemos trade;
};

Loaded load(const QString& path) {
    Loaded loaded;
    loaded.lines.loadFromFile(path);
    ConvertConfigEncoding(loaded.lines, QStringLiteral("from"));
    loaded.settings = loadSettings(loaded.lines);
    loaded.skills = LoadSkillBlocks(loaded.lines);
    loaded.trade = LoadTradeBlocks(loaded.lines);
    return loaded;
}

// A save of the window as the load left it: every control writes back the
// value it was given, a key the document lacks is not written, and the three
// memos are stored together.
QByteArray save(Loaded&& loaded, const QString& path) {
    std::vector<std::optional<QString>> values;
    values.reserve(loaded.settings.size());
    for (const LoadedSetting& setting : loaded.settings)
        values.push_back(setting.present ? std::optional<QString>(setting.value) : std::nullopt);
    writeSettingValues(loaded.lines, values);
    StoreBlocks(loaded.lines, BlockMemos{loaded.skills, loaded.trade.buy, loaded.trade.store});
    ConvertConfigEncoding(loaded.lines, QStringLiteral("to"));
    loaded.lines.saveToFile(path);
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

    std::optional<Loaded> loaded;
    try {
        loaded = load(original);
    } catch (const LumsetError&) {
        return 0; // refused with a message, nothing changed
    }

    QByteArray saved;
    try {
        saved = save(std::move(*loaded), first);
    } catch (const LumsetError& error) {
        fault("the save of a document that loaded failed", error.message());
    }

    QByteArray again;
    try {
        Loaded reloaded = load(first);
        again = save(std::move(reloaded), second);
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
