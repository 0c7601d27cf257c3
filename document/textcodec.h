#pragma once

#include <QByteArray>
#include <QString>

namespace textcodec {

// Offset of the first byte that does not start a well-formed UTF-8 sequence
// (overlong forms, surrogates and code points above U+10FFFF are rejected),
// or -1 when the whole buffer is valid.
qsizetype firstInvalidUtf8(const char* data, qsizetype size);

// The UTF-8 byte-order mark.
inline constexpr char kUtf8Bom[] = "\xEF\xBB\xBF";
bool startsWithBom(const QByteArray& bytes);

// Windows-1251, the code page old bot tables were written in.
QString decodeWindows1251(const QByteArray& bytes);

// The text of one of the bot's tables: UTF-8 (a byte-order mark dropped) when
// the bytes are valid UTF-8, otherwise Windows-1251.
QString decodeTableText(const QByteArray& bytes);

} // namespace textcodec
