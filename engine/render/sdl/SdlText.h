#pragma once
// The game's one font (a CJK TrueType face, WenQuanYi Micro Hei from Debian unless the settings
// name another), opened per pixel size, with a cache of rendered glyphs and the text layout both
// the window and the headless measurements use, so a panel wraps the same way in both.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace eng::sdl {

struct Glyph {
    SDL_Surface* surface = nullptr;  // white with alpha; null for blanks and missing glyphs
    int offsetX = 0;                 // where the surface starts relative to the pen
    float advance = 0;
};

class Fonts {
public:
    static constexpr const char* kDebianPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    static constexpr const char* kPackage = "fonts-wqy-microhei";

    // Finds and opens the font once (again after the settings changed): settings "render.font",
    // then fontconfig, then the Debian path. False, with one error naming the package, when none
    // can be used.
    static bool Ready();
    static const std::string& file();
    // Uses this file from now on (tests, tools); false when it cannot be opened or has no CJK glyphs.
    static bool UseFile(const std::string& path);
    // Forgets the open font so the next Ready() looks again.
    static void Reset();
    // Tests: where to look instead of fontconfig and the Debian path; empty puts those back.
    static void SetSearchForTest(std::vector<std::string> files);

    // Pixel sizes are clamped to 1..400. Null when no font is ready.
    static TTF_Font* Get(int pixelSize);
    static float Advance(int pixelSize, char32_t cp);
    static float LineHeight(int pixelSize);  // distance between baselines at line spacing 1
    static float Height(int pixelSize);      // ascent + descent
    static float Ascent(int pixelSize);
    // Cached rendering; the pointer stays valid until the cache is flushed (generation() changes).
    static const Glyph& GetGlyph(int pixelSize, char32_t cp);
    static uint64_t generation();
    static size_t cachedGlyphs();
};

// Lines are broken exactly as the ui module measures them (eng::detail::BreakLines): at '\n',
// and with a width also before a character that would pass it: at the last space or around a
// CJK character, or inside a word wider than the line. Trailing spaces do not count.
struct TextLayout {
    struct Item {
        char32_t cp;
        float x;  // pen position from the line's left edge
        int run;  // index into the pieces the text came from
        size_t index = 0;  // code point of the pieces joined, counted from 0
    };
    struct Line {
        std::vector<Item> items;
        float width = 0;
    };
    std::vector<Line> lines;
    float lineHeight = 0;  // one line box at line spacing 1
    float lineStep = 0;    // top of one line to the top of the next: lineHeight * lineSpacing
    float fontHeight = 0;  // of the glyph images, placed in the middle of the line box
    float width = 0;       // of the widest line
    float height = 0;      // of the block, as the ui module reckons it
};

struct TextPiece {
    std::string text;
    int run = 0;
};

// `maxWidth` <= 0 or wrap off: lines break only at '\n'.
TextLayout LayoutText(const std::vector<TextPiece>& pieces, int fontSize, float maxWidth, bool wrap,
                      float lineSpacing);
TextLayout LayoutText(const std::string& text, int fontSize, float maxWidth, bool wrap, float lineSpacing);

// The real font's advances and line heights for the ui module's measuring, so a headless run
// lays panels out as the window shows them. Until a font is found (or when none is) it answers
// with the ui module's fixed headless metrics. The font is looked up on first use, after the
// settings are read.
void InstallFontMetrics();
void RemoveFontMetrics();

}  // namespace eng::sdl
