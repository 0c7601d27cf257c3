#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace textcodec {

// Offset of the first byte that does not start a well-formed UTF-8 sequence
// (overlong forms, surrogates and code points above U+10FFFF are rejected),
// or -1 when the whole buffer is valid.
qsizetype firstInvalidUtf8(const char* data, qsizetype size);

// The UTF-8 byte-order mark.
inline constexpr char kUtf8Bom[] = "\xEF\xBB\xBF";
bool startsWithBom(const QByteArray& bytes);

// Windows-1251, the code page old bot tables and configurations were
// written in. Every byte decodes, and encoding gives the same bytes back.
QString decodeWindows1251(const QByteArray& bytes);
// The bytes of `text` in Windows-1251; empty, with the position of the first
// character the code page lacks in `unwritable`, when there is one
// (`unwritable` is -1 otherwise).
QByteArray encodeWindows1251(QStringView text, qsizetype* unwritable = nullptr);
// Offset of the first byte that no text in a single-byte code page holds: a
// control character other than tab, the line breaks, form feed, vertical tab
// and the old end-of-file mark (0x1A), or 0x98, which Windows-1251 leaves
// unassigned; -1 when there is none. A file with such a byte is no text in
// Windows-1251 either (a binary file, or UTF-16 with its zero bytes).
qsizetype firstNonTextByte(const char* data, qsizetype size);

// The encodings a configuration is read and saved in.
enum class Encoding : char { Utf8, Windows1251 };
// The encoding's name as a player knows it: "UTF-8", "Windows-1251".
QString encodingName(Encoding encoding);
// Whether `bytes` are no UTF-8 but Windows-1251 text, as older setups wrote
// their configurations; a binary file is neither.
bool isWindows1251Text(const QByteArray& bytes);

// The text of one of the bot's tables: UTF-8 (a byte-order mark dropped) when
// the bytes are valid UTF-8, otherwise Windows-1251.
QString decodeTableText(const QByteArray& bytes);

} // namespace textcodec
