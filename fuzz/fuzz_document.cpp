// libFuzzer target: arbitrary bytes as a configuration file, taken through the
// sequence the document commands run (load, every key read, blocks loaded,
// every key written back, blocks stored, save), then loaded and saved once more.
//
// Besides crashes and sanitizer reports it stops on three faults:
//  - a save fails after a load of the same document succeeded;
//  - the editor writes a file that it cannot load again;
//  - the second save differs from the first (a load and save must be stable).
// A file the load refuses (not UTF-8, a block without its end) is not a fault.
#include "botfolder/serverlist.h"
#include "document/blocksections.h"
#include "document/configlines.h"
#include "document/configvalues.h"
#include "document/fileio.h"
#include "document/lumseterror.h"
#include "document/settingsmap.h"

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
