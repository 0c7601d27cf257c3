#include "lookup/refdata/unicodelike.h"

#include <QList>
#include <sqlite3.h>

#include <vector>

namespace refdata {
namespace {

// Decodes one code point of well-formed UTF-8 (SQLite hands out what it was
// given; a stray byte is taken as it stands rather than rejected).
char32_t nextCodePoint(const unsigned char*& p, const unsigned char* end) {
    const unsigned char c = *p++;
    if (c < 0x80)
        return c;
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    char32_t cp = c & (0x3F >> extra);
    while (extra-- > 0 && p < end && (*p & 0xC0) == 0x80)
        cp = (cp << 6) | (*p++ & 0x3F);
    return cp;
}

char32_t fold(char32_t c) {
    if (c < 0x80)
        return (c >= 'A' && c <= 'Z') ? c + 32 : c;
    return QChar::toCaseFolded(c);
}

void decodeFolded(const unsigned char* p, int bytes, std::vector<char32_t>& out) {
    out.clear();
    const unsigned char* end = p + bytes;
    while (p < end)
        out.push_back(fold(nextCodePoint(p, end)));
}

// A pattern decoded once: the wildcards as markers outside the code point
// range, everything else folded.
constexpr char32_t kAnyRun = 0xFFFFFFFF;
constexpr char32_t kAnyOne = 0xFFFFFFFE;

std::vector<char32_t> compilePattern(const std::vector<char32_t>& raw, char32_t escape,
                                     bool hasEscape) {
    std::vector<char32_t> out;
    out.reserve(raw.size());
    for (size_t i = 0; i < raw.size(); ++i) {
        const char32_t c = raw[i];
        if (hasEscape && c == escape && i + 1 < raw.size())
            out.push_back(raw[++i]);
        else if (c == U'%')
            out.push_back(kAnyRun);
        else if (c == U'_')
            out.push_back(kAnyOne);
        else
            out.push_back(c);
    }
    return out;
}

// Greedy match with backtracking to the last %, linear for the usual
// "prefix%" patterns.
bool matches(const std::vector<char32_t>& pat, const std::vector<char32_t>& text) {
    size_t p = 0, t = 0, starP = SIZE_MAX, starT = 0;
    while (t < text.size()) {
        if (p < pat.size() && pat[p] != kAnyRun && (pat[p] == kAnyOne || pat[p] == text[t])) {
            ++p;
            ++t;
        } else if (p < pat.size() && pat[p] == kAnyRun) {
            starP = p++;
            starT = t;
        } else if (starP != SIZE_MAX) {
            p = starP + 1;
            t = ++starT;
        } else {
            return false;
        }
    }
    while (p < pat.size() && pat[p] == kAnyRun)
        ++p;
    return p == pat.size();
}

struct CompiledPattern {
    std::vector<char32_t> items;
};

void deletePattern(void* p) {
    delete static_cast<CompiledPattern*>(p);
}

void likeFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    for (int i = 0; i < argc; ++i)
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL)
            return; // NULL, as SQL's LIKE gives for a null operand
    thread_local std::vector<char32_t> buffer;
    char32_t escape = 0;
    if (argc == 3) {
        decodeFolded(sqlite3_value_text(argv[2]), sqlite3_value_bytes(argv[2]), buffer);
        if (buffer.size() != 1) {
            sqlite3_result_error(ctx, "ESCAPE expression must be a single character", -1);
            return;
        }
        escape = buffer.front();
    }
    // The pattern of a query is the same for every row: decode it once.
    auto* compiled = static_cast<CompiledPattern*>(sqlite3_get_auxdata(ctx, 0));
    if (!compiled) {
        decodeFolded(sqlite3_value_text(argv[0]), sqlite3_value_bytes(argv[0]), buffer);
        compiled = new CompiledPattern{compilePattern(buffer, escape, argc == 3)};
        sqlite3_set_auxdata(ctx, 0, compiled, deletePattern);
        compiled = static_cast<CompiledPattern*>(sqlite3_get_auxdata(ctx, 0));
        if (!compiled) { // SQLite could not keep it (out of memory): it was freed
            decodeFolded(sqlite3_value_text(argv[0]), sqlite3_value_bytes(argv[0]), buffer);
            const CompiledPattern local{compilePattern(buffer, escape, argc == 3)};
            decodeFolded(sqlite3_value_text(argv[1]), sqlite3_value_bytes(argv[1]), buffer);
            sqlite3_result_int(ctx, matches(local.items, buffer) ? 1 : 0);
            return;
        }
    }
    decodeFolded(sqlite3_value_text(argv[1]), sqlite3_value_bytes(argv[1]), buffer);
    sqlite3_result_int(ctx, matches(compiled->items, buffer) ? 1 : 0);
}

int compareNoCase(void*, int lengthA, const void* a, int lengthB, const void* b) {
    const auto* pa = static_cast<const unsigned char*>(a);
    const auto* pb = static_cast<const unsigned char*>(b);
    const unsigned char* endA = pa + lengthA;
    const unsigned char* endB = pb + lengthB;
    while (pa < endA && pb < endB) {
        const char32_t ca = fold(nextCodePoint(pa, endA));
        const char32_t cb = fold(nextCodePoint(pb, endB));
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    if (pa < endA)
        return 1;
    // Texts that differ only in letter case are equal here, so the next
    // term of an ORDER BY decides between them ("mor 100 150" before
    // "Mor 55 60").
    return pb < endB ? -1 : 0;
}

} // namespace

void registerUnicodeFunctions(sqlite3* db) {
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    sqlite3_create_function(db, "like", 2, flags, nullptr, likeFunction, nullptr, nullptr);
    sqlite3_create_function(db, "like", 3, flags, nullptr, likeFunction, nullptr, nullptr);
    sqlite3_create_collation(db, kUnicodeNoCase, SQLITE_UTF8, nullptr, compareNoCase);
}

bool unicodeLike(const QString& pattern, const QString& text, QChar escape) {
    std::vector<char32_t> raw;
    for (const char32_t c : pattern.toUcs4())
        raw.push_back(fold(c));
    const auto compiled = compilePattern(raw, fold(escape.unicode()), !escape.isNull());
    std::vector<char32_t> folded;
    for (const char32_t c : text.toUcs4())
        folded.push_back(fold(c));
    return matches(compiled, folded);
}

} // namespace refdata
