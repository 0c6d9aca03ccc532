/*
 * Reads and writes UTF-8 one code point at a time, replacing ill-formed input instead of failing
 * on it. Next is the single decoder behind counting, cutting, decoding and validating, which is
 * why they agree on where a unit ends. Append is the single encoder, and it also writes the
 * replacement character when Substr meets a bad piece. No state is kept between calls.
 */
#include "engine/core/Utf8.h"

namespace eng::Utf8 {
namespace {

// Reads one unit at `i`: returns its length in bytes (>= 1) and sets `cp`, or U+FFFD with
// `valid` false when the bytes are ill-formed. The second-byte ranges exclude overlongs,
// surrogates and values above U+10FFFF.
size_t Next(std::string_view s, size_t i, char32_t& cp, bool& valid) {
    const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = b(i);
    valid = false;
    cp = kReplacement;
    if (lead < 0x80) {
        valid = true;
        cp = lead;
        return 1;
    }
    size_t need;
    unsigned char lo = 0x80, hi = 0xBF;
    char32_t value;
    // C0 and C1 are left out because they could only start overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) {
        need = 1;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        need = 2;
        value = lead & 0x0F;
        // The next two limits bind the second byte alone. ED A0 80, for instance, would decode to
        // U+D800, so after ED nothing above 9F is accepted.
        if (lead == 0xE0) lo = 0xA0;
        if (lead == 0xED) hi = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        need = 3;
        value = lead & 0x07;
        if (lead == 0xF0) lo = 0x90;
        if (lead == 0xF4) hi = 0x8F;
    } else {
        // Stray continuation bytes, C0, C1 and F5 to FF are consumed singly, so the caller still
        // moves forward.
        return 1;
    }
    size_t len = 1;
    for (size_t k = 0; k < need; ++k) {
        if (i + len >= s.size()) return len;
        unsigned char c = b(i + len);
        // The offending byte is not part of the returned length, so the next call reads it as a
        // lead byte. In E2 41 the E2 is one bad unit and the A survives.
        if (c < lo || c > hi) return len;
        lo = 0x80;
        hi = 0xBF;
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        value = (value << 6) | (c & 0x3F);
        ++len;
    }
    valid = true;
    cp = value;
    return len;
}

void Append(std::string& out, char32_t cp) {
    // Replaced before the length is chosen, so a bad value takes the three-byte branch.
    if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = kReplacement;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

size_t Count(std::string_view text) {
    size_t n = 0;
    char32_t cp;
    bool valid;
    for (size_t i = 0; i < text.size(); i += Next(text, i, cp, valid)) ++n;
    return n;
}

// Scans from the beginning, as code points have no fixed width. A start past the end or a count of
// 0 gives an empty string. The result can be longer than the input, since one bad byte becomes a
// three-byte U+FFFD.
std::string Substr(std::string_view text, size_t startCp, size_t countCp) {
    std::string out;
    size_t index = 0, taken = 0;
    char32_t cp;
    bool valid;
    for (size_t i = 0; i < text.size() && taken < countCp; ++index) {
        size_t len = Next(text, i, cp, valid);
        if (index >= startCp) {
            if (valid) out.append(text.data() + i, len);
            else Append(out, kReplacement);
            ++taken;
        }
        i += len;
    }
    return out;
}

std::string Truncate(std::string_view text, size_t maxCp) { return Substr(text, 0, maxCp); }

std::vector<char32_t> Decode(std::string_view text) {
    std::vector<char32_t> out;
    // The byte count is an upper bound, because every unit takes at least one byte.
    out.reserve(text.size());
    char32_t cp;
    bool valid;
    for (size_t i = 0; i < text.size();) {
        i += Next(text, i, cp, valid);
        out.push_back(cp);
    }
    return out;
}

std::string Encode(char32_t cp) {
    std::string out;
    Append(out, cp);
    return out;
}

std::string Encode(const std::u32string& cps) {
    std::string out;
    for (char32_t cp : cps) Append(out, cp);
    return out;
}

std::string Encode(const std::vector<char32_t>& cps) {
    std::string out;
    for (char32_t cp : cps) Append(out, cp);
    return out;
}

bool IsValid(std::string_view text) {
    char32_t cp;
    bool valid;
    for (size_t i = 0; i < text.size();) {
        i += Next(text, i, cp, valid);
        if (!valid) return false;
    }
    return true;
}

std::string Sanitize(std::string_view text) { return Substr(text, 0, npos); }

}  // namespace eng::Utf8
