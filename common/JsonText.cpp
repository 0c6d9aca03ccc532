#include "common/JsonText.h"

#include <array>
#include <cstdint>
#include <cstring>

#include <nlohmann/json.hpp>
#include <simdjson.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tidemark {
namespace {

// Each byte's escape and its length; length 0 for a byte written as it is. Eight bytes are
// copied whatever the length, so writing one costs no branch.
struct Escape {
    char text[8];
    uint8_t length;
};
constexpr std::array<Escape, 256> kEscapes = [] {
    std::array<Escape, 256> t{};
    constexpr char kHex[] = "0123456789abcdef";
    for (int c = 0; c < 0x20; ++c) t[c] = {{'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 15]}, 6};
    auto shortForm = [&](char c, char letter) { t[static_cast<unsigned char>(c)] = {{'\\', letter}, 2}; };
    shortForm('\b', 'b');
    shortForm('\f', 'f');
    shortForm('\n', 'n');
    shortForm('\r', 'r');
    shortForm('\t', 't');
    shortForm('"', '"');
    shortForm('\\', '\\');
    return t;
}();

// Set bits of each byte value (a popcount instruction is not on every processor this runs on).
constexpr std::array<uint8_t, 256> kBits = [] {
    std::array<uint8_t, 256> t{};
    for (int i = 0; i < 256; ++i) t[i] = static_cast<uint8_t>((i & 1) + (i >> 1 & 1) + (i >> 2 & 1) + (i >> 3 & 1) + (i >> 4 & 1) +
                                                              (i >> 5 & 1) + (i >> 6 & 1) + (i >> 7 & 1));
    return t;
}();

inline char* PutEscape(char* o, unsigned char c) {
    std::memcpy(o, kEscapes[c].text, 8);
    return o + kEscapes[c].length;
}

#if defined(__SSE2__)
inline __m128i Load16(const char* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
inline void Store16(char* o, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(o), v); }
// One bit for each of 16 bytes below U+0020.
inline unsigned ControlMask(__m128i v) {
    return static_cast<unsigned>(
        _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_max_epu8(v, _mm_set1_epi8(0x1f)), _mm_set1_epi8(0x1f))));
}
// One bit for each of 16 bytes that needs an escape.
inline unsigned EscapeMask(__m128i v) {
    __m128i quote = _mm_cmpeq_epi8(v, _mm_set1_epi8('"'));
    __m128i slash = _mm_cmpeq_epi8(v, _mm_set1_epi8('\\'));
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(quote, slash))) | ControlMask(v);
}
#endif

}  // namespace

bool ValidUtf8(std::string_view s) { return simdjson::validate_utf8(s.data(), s.size()); }

void AppendJsonString(std::string& out, std::string_view s) {
    if (!ValidUtf8(s)) {
        // Rare, and the library's replacement rules are its own: let it write this one.
        out += nlohmann::json(std::string(s)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        return;
    }
    const char* p = s.data();
    const size_t n = s.size();
    // First the exact length, so the text is written straight into its place.
    size_t extra = 0, i = 0;
#if defined(__SSE2__)
    for (; i + 16 <= n; i += 16) {
        __m128i v = Load16(p + i);
        unsigned m = EscapeMask(v);
        if (m == 0) continue;
        extra += static_cast<size_t>(kBits[m & 0xff] + kBits[m >> 8]);
        for (unsigned c = ControlMask(v); c; c &= c - 1)  // rare: \u00xx is four longer than \n
            extra += kEscapes[static_cast<unsigned char>(p[i + __builtin_ctz(c)])].length - 2u;
    }
#endif
    for (; i < n; ++i)
        if (uint8_t e = kEscapes[static_cast<unsigned char>(p[i])].length) extra += e - 1u;
    const size_t at = out.size();
    const size_t size = at + n + extra + 2;
    // A little room beyond: what follows a long string must not double a large buffer.
    if (size > out.capacity()) out.reserve(size + size / 16 + 64);
    out.resize(size);
    char* o = out.data() + at;
    *o++ = '"';
    i = 0;
#if defined(__SSE2__)
    // Sixteen bytes a step. Each stretch of plain bytes is stored sixteen wide and the cursor moves
    // only past the plain ones; the next store or escape writes over the rest. While 32 bytes are
    // left to read, at least 16 are left to write, so no store passes the end.
    while (i + 32 <= n) {
        __m128i v = Load16(p + i);
        unsigned m = EscapeMask(v);
        if (m == 0) {
            Store16(o, v);
            o += 16;
            i += 16;
            continue;
        }
        unsigned last = 0;
        for (; m; m &= m - 1) {
            unsigned k = static_cast<unsigned>(__builtin_ctz(m));
            Store16(o, Load16(p + i + last));
            o = PutEscape(o + (k - last), static_cast<unsigned char>(p[i + k]));
            last = k + 1;
        }
        Store16(o, Load16(p + i + last));
        o += 16 - last;
        i += 16;
    }
#endif
    // The tail; PutEscape's eight-byte copy needs room, so it goes by bytes here.
    for (; i < n; ++i) {
        unsigned char c = static_cast<unsigned char>(p[i]);
        if (uint8_t len = kEscapes[c].length) {
            std::memcpy(o, kEscapes[c].text, len);
            o += len;
        } else {
            *o++ = static_cast<char>(c);
        }
    }
    *o = '"';
}

}  // namespace tidemark
