#include "engine/ui/FontMetrics.h"

namespace eng {

namespace {
std::shared_ptr<FontMetrics> g_installed;
}

float FontMetrics::Advance(char32_t cp, int fontSize) const {
    if (cp == '\n' || cp == '\r') return 0;
    return IsWide(cp) ? static_cast<float>(fontSize) : 0.5f * static_cast<float>(fontSize);
}

float FontMetrics::LineHeight(int fontSize) const { return 1.2f * static_cast<float>(fontSize); }

const FontMetrics& FontMetrics::Get() {
    static const FontMetrics headless;
    return g_installed ? *g_installed : headless;
}

void FontMetrics::Set(std::shared_ptr<FontMetrics> metrics) { g_installed = std::move(metrics); }

bool FontMetrics::IsWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) ||   // Hangul Jamo
           (c >= 0x2E80 && c <= 0x303E) ||   // CJK radicals, symbols and punctuation
           (c >= 0x3041 && c <= 0x33FF) ||   // kana, CJK compatibility
           (c >= 0x3400 && c <= 0x4DBF) ||   // CJK extension A
           (c >= 0x4E00 && c <= 0x9FFF) ||   // CJK unified ideographs
           (c >= 0xA000 && c <= 0xA4CF) ||   // Yi
           (c >= 0xAC00 && c <= 0xD7A3) ||   // Hangul syllables
           (c >= 0xF900 && c <= 0xFAFF) ||   // CJK compatibility ideographs
           (c >= 0xFE30 && c <= 0xFE4F) ||   // CJK compatibility forms
           (c >= 0xFF00 && c <= 0xFF60) ||   // full-width forms
           (c >= 0xFFE0 && c <= 0xFFE6) ||   // full-width signs
           (c >= 0x20000 && c <= 0x3FFFD);   // CJK extensions B and later
}

namespace detail {

std::vector<TextLine> BreakLines(const std::u32string& s, int fontSize, float wrapWidth) {
    const FontMetrics& m = FontMetrics::Get();
    auto width = [&](size_t b, size_t e) {
        while (e > b && s[e - 1] == ' ') --e;
        float w = 0;
        for (size_t k = b; k < e; ++k) w += m.Advance(s[k], fontSize);
        return w;
    };
    auto breakAfter = [](char32_t c) { return c == ' ' || FontMetrics::IsWide(c); };

    std::vector<TextLine> out;
    size_t start = 0, brk = 0;  // brk: where the next line would start at the last break chance; 0: none
    float x = 0;
    for (size_t i = 0; i <= s.size(); ++i) {
        if (i == s.size() || s[i] == '\n') {
            out.push_back({start, i, width(start, i)});
            start = i + 1;
            x = 0;
            brk = 0;
            continue;
        }
        char32_t c = s[i];
        float adv = m.Advance(c, fontSize);
        // Spaces may hang past the edge; anything else starts a new line.
        if (wrapWidth > 0 && c != ' ' && i > start && x + adv > wrapWidth + 0.001f) {
            size_t cut = FontMetrics::IsWide(c) ? i : (brk > start ? brk : i);
            out.push_back({start, cut, width(start, cut)});
            start = cut;
            x = 0;
            brk = 0;
            for (size_t k = start; k < i; ++k) {
                x += m.Advance(s[k], fontSize);
                if (breakAfter(s[k])) brk = k + 1;
            }
        }
        x += adv;
        if (breakAfter(c)) brk = i + 1;
    }
    return out;
}

float BlockHeight(size_t lines, int fontSize, float lineSpacing) {
    if (lines == 0) return 0;
    return FontMetrics::Get().LineHeight(fontSize) * (1.0f + static_cast<float>(lines - 1) * lineSpacing);
}

}  // namespace detail

}  // namespace eng
