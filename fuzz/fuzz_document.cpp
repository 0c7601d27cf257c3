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
//  - a name mark does not lie inside its line;
//  - a memo edited as a player might (lines taken out, copied elsewhere or
//    typed in) and saved as its changes does not load back as the blocks it
//    showed, another memo's blocks change, or a second save differs.
// A file the load refuses (not UTF-8, a block without its end) is not a fault.
#include "botfolder/bottables.h"
#include "botfolder/namecheck.h"
#include "botfolder/serverlist.h"
#include "document/blockkinds.h"
#include "document/blocksections.h"
#include "document/configdocument.h"
#include "document/fileio.h"
#include "document/lumseterror.h"
#include "document/textcodec.h"

#include <QDir>
#include <QHash>
#include <QTemporaryDir>

#include <algorithm>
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

QString shown(const QStringList& lines) {
    return shown(lines.join(QLatin1Char('|')).toUtf8());
}

// Each block of memo lines, from its first line to its "}", in order.
QList<QStringList> blocksOf(const QStringList& lines) {
    QList<QStringList> blocks;
    for (const blocks::Block& block : blocks::findBlocks(lines))
        blocks.append(lines.mid(block.open, block.close - block.open + 1));
    return blocks;
}

// An edit of a memo of `kind` drawn from the input: a run of lines taken
// out, copied to another place, or a block of its kind typed in.
void editMemo(QStringList& lines, blocks::Kind kind, const QByteArray& input) {
    size_t seed = qHash(input);
    const auto next = [&seed](qsizetype bound) {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        return bound > 0 ? qsizetype((seed >> 33) % size_t(bound)) : 0;
    };
    const qsizetype at = next(lines.size() + 1);
    const qsizetype count = std::min<qsizetype>(next(8) + 1, lines.size() - at);
    switch (next(3)) {
    case 0:
        lines.remove(at, count);
        break;
    case 1: {
        const QStringList run = lines.mid(at, count);
        const qsizetype to = next(lines.size() + 1);
        for (qsizetype i = 0; i < run.size(); ++i)
            lines.insert(to + i, run.at(i));
        break;
    }
    default: {
        QString opener = blocks::info(kind).prefixes.front();
        if (!opener.endsWith(QLatin1Char(' ')))
            opener += QLatin1Char(' ');
        opener += QLatin1String("Fuzz {");
        const QStringList block{QStringLiteral("##### Fuzz #####"), opener,
                                QStringLiteral("\tlvl 1"), QStringLiteral("}"), QString()};
        for (qsizetype i = 0; i < block.size(); ++i)
            lines.insert(at + i, block.at(i));
        break;
    }
    }
}

// A memo edited and saved as its changes loads back as the blocks it showed.
void checkEditedSave(const ConfigDocument& loaded, const QByteArray& input) {
    ConfigDocument doc = loaded;
    ConfigDocument::Edits edits = doc.shownAsLoaded();
    // Only the memo: a setting read from a line inside a block would be
    // written again where its key stands next once that line is gone.
    std::fill(edits.values.begin(), edits.values.end(), std::nullopt);
    const size_t kind = size_t(qHash(input) % blocks::kKindCount);
    editMemo(edits.memos[kind], blocks::Kind(kind), input);
    const ConfigDocument::Edits typed = edits;
    QByteArray bytes;
    try {
        bytes = doc.store(edits, ConfigDocument::MemoStore::AsChanges);
    } catch (const LumsetError&) {
        return; // refused with a message (a block without "}"), nothing changed
    }
    std::optional<ConfigDocument> reloaded;
    try {
        reloaded = ConfigDocument::fromBytes(bytes, QStringLiteral("edited.txt"));
    } catch (const LumsetError& error) {
        fault("an edited memo was saved as a file that does not load",
              error.message() + QLatin1String("\nsaved: ") + shown(bytes));
    }
    // A block of another kind typed into a memo shows in its own memo after
    // a reload, among that memo's blocks: only memos of their own kinds are
    // compared.
    for (size_t k = 0; k < blocks::kKindCount; ++k) {
        for (const blocks::Block& block : blocks::findBlocks(typed.memos[k])) {
            if (block.kind != blocks::Kind(k))
                return;
        }
    }
    for (size_t k = 0; k < blocks::kKindCount; ++k) {
        const QStringList now = blocks::shownLines(reloaded->memo(blocks::Kind(k)).text());
        if (blocksOf(now) != blocksOf(typed.memos[k]))
            fault("a memo saved as its changes does not load back as its blocks",
                  QLatin1String("memo ") + QString::number(k) + QLatin1String("\ntyped: ") +
                      shown(typed.memos[k]) + QLatin1String("\nloaded: ") + shown(now));
    }
    const QByteArray again = doc.store(typed, ConfigDocument::MemoStore::AsChanges);
    if (again != bytes)
        fault("a second save of an edited memo differs",
              QLatin1String("typed: ") + shown(typed.memos[kind]) + QLatin1String("\nfirst:  ") +
                  shown(bytes) + QLatin1String("\nsecond: ") + shown(again));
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
    checkEditedSave(*loaded, input);
    return 0;
}
