#pragma once
// How wide a character is and how tall a line is, for text preferred sizes and wrapping. The
// headless metrics are fixed so tests and headless runs measure the same everywhere: CJK and
// full-width characters advance one font size, everything else half of one, and a line is 1.2
// font sizes high. The window backend installs the real font's metrics with Set.
#include <memory>
#include <string_view>
#include <vector>

namespace eng {

class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    virtual float Advance(char32_t cp, int fontSize) const;
    // Baseline to baseline at line spacing 1.
    virtual float LineHeight(int fontSize) const;

    static const FontMetrics& Get();
    // Null puts the headless metrics back.
    static void Set(std::shared_ptr<FontMetrics> metrics);

    // East Asian wide and full-width code points.
    static bool IsWide(char32_t cp);
};

namespace detail {
// One laid-out line: code points [begin, end) of the input and its width without trailing spaces.
struct TextLine {
    size_t begin = 0, end = 0;
    float width = 0;
};
// Breaks at '\n' always; with wrapWidth > 0 also before a character that would pass it: at the last
// space or around a wide character, or inside a word wider than the line. Spaces at a break are
// dropped from the next line.
std::vector<TextLine> BreakLines(const std::u32string& text, int fontSize, float wrapWidth);
// Height of `lines` lines: the first is one line high, each further one adds lineSpacing lines.
float BlockHeight(size_t lines, int fontSize, float lineSpacing);
}  // namespace detail

}  // namespace eng
