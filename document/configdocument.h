#pragma once

#include "document/blocksections.h"
#include "document/configlines.h"
#include "document/fileio.h"
#include "document/settingsmap.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

// A configuration on its whole journey: from a file's bytes to its lines,
// the values of the mapped settings and the three block memos, and back from
// what the window shows to the bytes a save writes. The window, the tests,
// the benchmarks and the fuzzer all take this one way.
//
// A document remembers what its memos showed when it was last loaded or
// stored, line by line with the document line each came from, so that a
// save can write only what the player changed.
class ConfigDocument {
public:
    // The document of a window that loaded nothing: no lines, empty memos.
    ConfigDocument() = default;

    // Decodes a file's bytes and reads the settings and blocks. Raises the
    // error a load shows, naming `path`, its line and the fault.
    static ConfigDocument fromBytes(const QByteArray& bytes, const QString& path,
                                    textcodec::Encoding encoding = textcodec::Encoding::Utf8);
    // Reads the file and decodes it as UTF-8; `stamp` receives what the file
    // was.
    static ConfigDocument fromFile(const QString& path, fileio::FileStamp* stamp = nullptr);
    // As fromFile, but a file that is no UTF-8 and reads as Windows-1251
    // text is read so when `readAsWindows1251` says yes; none when it says
    // no. Files that are neither are refused as by fromFile.
    using EncodingQuestion = std::function<bool()>;
    static std::optional<ConfigDocument> open(const QString& path, fileio::FileStamp* stamp,
                                              const EncodingQuestion& readAsWindows1251);

    // The encoding the file was read in, which a save keeps.
    textcodec::Encoding encoding() const { return m_lines.encoding(); }

    const ConfigLines& lines() const { return m_lines; }
    // The settings as the load read them; empty for a document no file gave.
    const std::vector<LoadedSetting>& settings() const { return m_settings; }
    // A memo as the last load or store left it.
    const MemoSource& memo(blocks::Kind kind) const { return m_memos[size_t(kind)]; }

    // What the window writes into the document.
    struct Edits {
        // Per setting (indexed as kSettingMappings): the value to write, or
        // none to leave its line alone.
        std::vector<std::optional<QString>> values;
        // What each memo shows, indexed by blocks::Kind, as
        // blocks::shownLines gives it.
        std::array<QStringList, blocks::kKindCount> memos;
        // Only for whole memos: whether each memo is stored at all; one that
        // is not leaves its kind's blocks as they stand.
        std::array<bool, blocks::kKindCount> storeMemo{true, true, true};
    };
    enum class MemoStore {
        // Each memo as its changes against what it showed when this
        // document was loaded or last stored: a save of the window's own
        // document.
        AsChanges,
        // Each memo whole, in place of its kind's blocks: memos that did not
        // come from this document (a fresh window, a profile written into
        // the bot's file).
        Whole,
    };
    // The edits of a window that shows this document as it was loaded.
    Edits shownAsLoaded() const;

    // Writes `edits` into the document and returns the bytes a save writes.
    // All or nothing: on an error (a memo block without "}", a value that
    // would make a line of its own, a character the document's encoding
    // lacks) the document stays as it was. An error on a memo's line is a
    // blocks::MemoLineError.
    // The edits are taken by value: a memo's lines handed over are stored
    // without a copy.
    QByteArray store(Edits edits, MemoStore mode);

    // The bytes of the document as it stands.
    QByteArray bytes() const { return m_lines.encode(); }

private:
    ConfigLines m_lines;
    std::vector<LoadedSetting> m_settings;
    std::array<MemoSource, blocks::kKindCount> m_memos;
};
