/*
 * Detects and converts the two encodings a configuration file may use, UTF-8 and Windows-1251.
 * Bytes count as Windows-1251 only when they are not valid UTF-8 and hold no control byte.
 * decodeTableText reads valid bytes as UTF-8 and otherwise decodes Windows-1251 past the
 * byte-order mark. Both Windows-1251 converters use kHigh for 0x80..0xBF and compute 0xC0..0xFF.
 */
#include "document/textcodec.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace textcodec {

// Returns the offset of the first byte that does not begin a valid sequence, or -1 when every byte
// is valid. A sequence cut off by the end of the data counts as invalid at its first byte.
qsizetype firstInvalidUtf8(const char* data, qsizetype size) {
    const auto* s = reinterpret_cast<const unsigned char*>(data);
    qsizetype i = 0;
    while (i < size) {
        // Plain ASCII dominates configuration files: skip it eight bytes at a time.
        while (i + 8 <= size) {
            quint64 word;
            // memcpy reads the eight bytes without needing alignment; a top bit set in any byte
            // stops the fast path at that word.
            std::memcpy(&word, s + i, 8);
            if (word & 0x8080808080808080ULL)
                break;
            i += 8;
        }
        if (i >= size)
            break;
        const unsigned char c = s[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int length;
        unsigned char low = 0x80, high = 0xBF;
        // Lead bytes 0x80..0xC1 and 0xF5..0xFF fall to the else branch, since continuation bytes
        // cannot start a sequence and 0xC0 or 0xC1 could only begin overlong forms.
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            if (c == 0xE0)
                low = 0xA0; // overlong
            else if (c == 0xED)
                high = 0x9F; // surrogates
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            if (c == 0xF0)
                low = 0x90; // overlong
            else if (c == 0xF4)
                high = 0x8F; // above U+10FFFF
        } else {
            return i;
        }
        if (i + length > size)
            return i;
        // Some leads narrow the second byte's range. For E0 80 80, 0x80 is below low 0xA0, so the
        // offset of E0 is returned. Later bytes only need to be continuation bytes.
        if (s[i + 1] < low || s[i + 1] > high)
            return i;
        for (int k = 2; k < length; ++k) {
            if ((s[i + k] & 0xC0) != 0x80)
                return i;
        }
        i += length;
    }
    return -1;
}

bool startsWithBom(const QByteArray& bytes) {
    return bytes.startsWith(QByteArrayView(kUtf8Bom, 3));
}

namespace {

// Upper half of Windows-1251 from 0x80 to 0xBF; 0xC0..0xFF are А..я in
// alphabet order. 0x98 is unassigned and kept as the C1 control.
constexpr std::array<char16_t, 64> kHigh = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409,
    0x2039, 0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0,
    0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB,
    0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6,
    0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457};

} // namespace

QString decodeWindows1251(const QByteArray& bytes) {
    // Each byte gives exactly one UTF-16 unit, so the buffer is filled in full: 0x41 stays 'A',
    // 0xC0 becomes U+0410 and 0xFF becomes U+044F.
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* dst = out.data();
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80)
            *dst++ = QChar(char16_t(b));
        else if (b < 0xC0)
            *dst++ = QChar(kHigh[b - 0x80]);
        else
            *dst++ = QChar(char16_t(0x0410 + (b - 0xC0)));
    }
    return out;
}

QByteArray encodeWindows1251(QStringView text, qsizetype* unwritable) {
    // Writes one byte per UTF-16 unit, so a surrogate, or any unit outside ASCII, U+0410..U+044F
    // and kHigh, cannot be written.
    QByteArray out(text.size(), Qt::Uninitialized);
    char* dst = out.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80) {
            *dst++ = char(c);
            continue;
        }
        if (c >= 0x0410 && c <= 0x044F) {
            *dst++ = char(0xC0 + (c - 0x0410));
            continue;
        }
        const auto* found = std::find(kHigh.begin(), kHigh.end(), c);
        if (found == kHigh.end()) {
            // At the first unwritable unit the result is empty and *unwritable holds that unit's
            // index. An empty result with *unwritable at -1 comes only from empty text.
            if (unwritable)
                *unwritable = i;
            return {};
        }
        *dst++ = char(0x80 + (found - kHigh.begin()));
    }
    if (unwritable)
        *unwritable = -1;
    return out;
}

qsizetype firstNonTextByte(const char* data, qsizetype size) {
    for (qsizetype i = 0; i < size; ++i) {
        const auto b = static_cast<unsigned char>(data[i]);
        // Tab, LF, CR, FF, VT and 0x1A pass. Other bytes below 0x20, 0x7F, and 0x98 (unassigned in
        // the table) mark the data as not text.
        const bool control = (b < 0x20 && b != '\t' && b != '\n' && b != '\r' && b != '\f' &&
                              b != '\v' && b != 0x1A) ||
                             b == 0x7F;
        if (control || b == 0x98)
            return i;
    }
    return -1;
}

QString encodingName(Encoding encoding) {
    return encoding == Encoding::Windows1251 ? QStringLiteral("Windows-1251")
                                             : QStringLiteral("UTF-8");
}

bool isWindows1251Text(const QByteArray& bytes) {
    // Pure ASCII is valid UTF-8, so it never counts as Windows-1251.
    return firstInvalidUtf8(bytes.constData(), bytes.size()) >= 0 &&
           firstNonTextByte(bytes.constData(), bytes.size()) < 0;
}

QString decodeTableText(const QByteArray& bytes) {
    const qsizetype skip = startsWithBom(bytes) ? 3 : 0;
    // fromUtf8 drops the leading mark itself.
    if (firstInvalidUtf8(bytes.constData(), bytes.size()) < 0)
        return QString::fromUtf8(bytes);
    // The mark is skipped only on this path, since decodeWindows1251 would turn its three bytes
    // into three characters.
    return decodeWindows1251(bytes.sliced(skip));
}

} // namespace textcodec
