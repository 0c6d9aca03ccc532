/*
 * Finds a font that can show Chinese, opens it at each size asked for, and caches glyph images and
 * advances for measuring and drawing. All functions share one State: Ready chooses the font on
 * first use and again after the setting changes, Get opens sizes through it, and the other calls
 * go through Get. LayoutText breaks text into lines with the same advances that TtfMetrics gives
 * the ui module. Glyph surfaces die when the cache is flushed; the generation number tells holders
 * of copies.
 */
#include "engine/render/sdl/SdlText.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <map>
#include <unordered_map>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Engine.h"
#include "engine/ui/FontMetrics.h"

namespace eng::sdl {
namespace {

constexpr size_t kGlyphCacheLimit = 8192;
constexpr char32_t kProbe = 0x4E2D;  // 中: a font without it cannot show the game

// tried without ok means the search failed; it is not repeated until Reset or a changed setting
// clears tried.
struct State {
    bool tried = false;
    bool ok = false;
    bool recheck = false;  // the settings may have been read again since the font was chosen
    bool reported = false;
    std::string file;
    std::string settingSeen;  // render.font when the font was chosen
    std::map<int, TTF_Font*> sizes;
    // The face read once: opened from its file, every glyph the library loads is a seek and a read.
    std::string faceData;
    std::unordered_map<uint64_t, Glyph> glyphs;
    // Measuring asks for the same glyphs over and over, and the library's own glyph cache is too
    // small for Chinese text: each miss loads the glyph again. A float each, kept while the fonts are open.
    std::unordered_map<uint64_t, float> advances;
    uint64_t generation = 1;
    std::vector<std::string> searchForTest;
};

State& S() {
    static State* s = new State;  // lives to the end; fonts may be asked for during exit
    return *s;
}

// Ends every surface and reference handed out by GetGlyph. Fonts and advances stay open, as they
// do not depend on the images.
void FlushGlyphs(State& s) {
    for (auto& [k, g] : s.glyphs)
        if (g.surface) SDL_FreeSurface(g.surface);
    s.glyphs.clear();
    ++s.generation;
}

void CloseAll(State& s) {
    FlushGlyphs(s);
    // Fonts close before faceData is cleared, because those opened from memory still read from it.
    for (auto& [k, f] : s.sizes) TTF_CloseFont(f);
    s.sizes.clear();
    s.advances.clear();
    s.faceData.clear();
}

bool InitTtf() {
    // Each TTF_Init adds to a use count, so the library is started only if it is not running yet.
    if (TTF_WasInit()) return true;
    if (TTF_Init() != 0) {
        Log::Error("Text: the TrueType library did not start: ", TTF_GetError());
        return false;
    }
    return true;
}

// Opens at a small size to see whether the file is a font that can show Chinese.
bool Usable(const std::string& path, std::string& why) {
    if (!Files::Exists(path)) {
        why = "no such file";
        return false;
    }
    TTF_Font* f = TTF_OpenFontIndex(path.c_str(), 16, 0);
    if (!f) {
        why = std::string("not a readable font (") + TTF_GetError() + ")";
        return false;
    }
    // A file can be a valid font and still lack Chinese, so one common character is tested.
    bool cjk = TTF_GlyphIsProvided32(f, kProbe) != 0;
    TTF_CloseFont(f);
    if (!cjk) why = "has no Chinese glyphs";
    return cjk;
}

// fontconfig knows where the distribution put the face; the query is fixed text.
std::string AskFontconfig() {
    // fc-match names the closest face it has, even a quite different one, so the answer still has
    // to pass Usable. If the tool is missing, the output is empty and the caller moves on.
    FILE* p = popen("fc-match -f '%{file}' 'WenQuanYi Micro Hei:lang=zh-cn' 2>/dev/null", "r");
    if (!p) return {};
    std::string out;
    char buf[512];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return out;
}

// Tries the render.font setting, then fontconfig's answer, then the Debian path, and takes the
// first usable one. A bad setting only causes a warning.
bool Choose(State& s) {
    s.tried = true;
    s.ok = false;
    s.file.clear();
    if (!InitTtf()) return false;
    std::string why;
    s.settingSeen = Settings::GetString("render.font", "");
    if (!s.settingSeen.empty()) {
        if (Usable(s.settingSeen, why)) {
            s.file = s.settingSeen;
            return s.ok = true;
        }
        Log::Warning("Text: render.font \"", s.settingSeen, "\" ", why, "; looking for ", Fonts::kPackage, " instead");
    }
    // A list set for tests replaces both standard places, so a test can also make the search fail.
    std::vector<std::string> candidates = s.searchForTest;
    if (candidates.empty()) {
        if (std::string fc = AskFontconfig(); !fc.empty()) candidates.push_back(fc);
        candidates.push_back(Fonts::kDebianPath);
    }
    std::string looked;
    for (auto& c : candidates) {
        if (Usable(c, why)) {
            s.file = c;
            return s.ok = true;
        }
        looked += (looked.empty() ? "" : ", ") + c + ": " + why;
    }
    if (!s.reported) {
        s.reported = true;
        Log::Error("Text: no Chinese font found (", looked, "); install the Debian package ", Fonts::kPackage,
                   " or name a font file as render.font in tidemark.json. Texts are not drawn.");
    }
    return false;
}

// The setting may differ between runs in one process (tests); defaults go in before each Init.
const bool kHooked = [] {
    Settings::AddDefaults({{"render", {{"font", ""}}}});
    // Only a mark is set here: the setting may be read later than this hook runs, so the
    // comparison waits for the next Ready.
    Engine::AddResetHook([] {
        Settings::AddDefaults({{"render", {{"font", ""}}}});
        S().recheck = true;
    });
    return true;
}();

int ClampSize(int px) { return px < 1 ? 1 : (px > 400 ? 400 : px); }

}  // namespace

bool Fonts::Ready() {
    State& s = S();
    if (s.recheck) {
        s.recheck = false;
        // The font is dropped only if the setting really differs, so a reset with the same one
        // keeps the open fonts and caches.
        if (s.tried && Settings::GetString("render.font", "") != s.settingSeen) {
            CloseAll(s);
            s.tried = false;
        }
    }
    // The file is read only after a successful choice. If reading fails, faceData stays empty and
    // Get opens the font by path.
    if (!s.tried && Choose(s) && !Files::ReadFile(s.file, s.faceData)) s.faceData.clear();
    return s.ok;
}

const std::string& Fonts::file() { return S().file; }

// The new file is tested before the old font is closed, so a bad path leaves the current one in
// use. The setting is noted as seen, so a later recheck keeps this font unless the setting
// changes.
bool Fonts::UseFile(const std::string& path) {
    State& s = S();
    if (!InitTtf()) return false;
    std::string why;
    if (!Usable(path, why)) {
        Log::Warning("Text: font ", path, " ", why);
        return false;
    }
    CloseAll(s);
    s.tried = s.ok = true;
    s.file = path;
    s.settingSeen = Settings::GetString("render.font", "");
    return true;
}

void Fonts::Reset() {
    State& s = S();
    CloseAll(s);
    s.tried = s.ok = s.reported = false;
    s.file.clear();
}

void Fonts::SetSearchForTest(std::vector<std::string> files) {
    S().searchForTest = std::move(files);
    Reset();
}

// Sizes are clamped to 1..400 and each is opened once. The cache owns the font: callers must not
// close it, and it is gone after CloseAll.
TTF_Font* Fonts::Get(int pixelSize) {
    if (!Ready()) return nullptr;
    State& s = S();
    int px = ClampSize(pixelSize);
    auto it = s.sizes.find(px);
    if (it != s.sizes.end()) return it->second;
    // SDL reads the bytes in place without copying, so faceData must not change while a font is
    // open. The 1 lets the font close the stream, not the bytes.
    TTF_Font* f = s.faceData.empty()
                      ? TTF_OpenFontIndex(s.file.c_str(), px, 0)
                      : TTF_OpenFontIndexRW(SDL_RWFromConstMem(s.faceData.data(), static_cast<int>(s.faceData.size())), 1, px, 0);
    if (!f) {
        Log::Error("Text: font ", s.file, " cannot be opened at ", px, " px: ", TTF_GetError());
        return nullptr;
    }
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    s.sizes[px] = f;
    return f;
}

float Fonts::Advance(int pixelSize, char32_t cp) {
    TTF_Font* f = Get(pixelSize);
    if (!f) return 0;
    // A tab is as wide as four spaces.
    if (cp == '\t') return 4 * Advance(pixelSize, ' ');
    State& s = S();
    const uint64_t key = (static_cast<uint64_t>(ClampSize(pixelSize)) << 32) | cp;
    if (auto it = s.advances.find(key); it != s.advances.end()) return it->second;
    int minx, maxx, miny, maxy, adv = 0;
    // A character whose metrics cannot be read counts as 0 wide, and that answer is cached as
    // well.
    const float out = TTF_GlyphMetrics32(f, cp, &minx, &maxx, &miny, &maxy, &adv) != 0 ? 0 : static_cast<float>(adv);
    s.advances.emplace(key, out);
    return out;
}

float Fonts::LineHeight(int pixelSize) {
    TTF_Font* f = Get(pixelSize);
    // Without a font, the clamped size stands in for the height, so layouts still get a usable
    // number.
    return f ? static_cast<float>(TTF_FontLineSkip(f)) : static_cast<float>(ClampSize(pixelSize));
}

float Fonts::Height(int pixelSize) {
    TTF_Font* f = Get(pixelSize);
    return f ? static_cast<float>(TTF_FontHeight(f)) : static_cast<float>(ClampSize(pixelSize));
}

float Fonts::Ascent(int pixelSize) {
    TTF_Font* f = Get(pixelSize);
    return f ? static_cast<float>(TTF_FontAscent(f)) : static_cast<float>(ClampSize(pixelSize));
}

const Glyph& Fonts::GetGlyph(int pixelSize, char32_t cp) {
    static const Glyph kNone;
    TTF_Font* f = Get(pixelSize);
    if (!f) return kNone;
    State& s = S();
    int px = ClampSize(pixelSize);
    uint64_t key = (static_cast<uint64_t>(px) << 32) | cp;
    if (auto it = s.glyphs.find(key); it != s.glyphs.end()) return it->second;
    // The whole cache goes at once when full, before the new glyph is made, so the new one
    // survives. The reference returned is valid until the next flush.
    if (s.glyphs.size() >= kGlyphCacheLimit) FlushGlyphs(s);
    Glyph g;
    g.advance = Advance(px, cp);
    // Control characters, spaces, the ideographic space (0x3000) and the no-break space (0xA0)
    // have an advance but no image.
    if (cp > ' ' && cp != 0x3000 && cp != 0xA0) {
        int minx = 0, maxx, miny, maxy, adv;
        TTF_GlyphMetrics32(f, cp, &minx, &maxx, &miny, &maxy, &adv);
        SDL_Surface* surf = TTF_RenderGlyph32_Blended(f, cp, SDL_Color{255, 255, 255, 255});
        if (surf) {
            g.surface = surf;
            // Keeps a left overhang: minx -2 gives offset -2, so the image starts left of the pen;
            // a positive minx gives 0.
            g.offsetX = minx < 0 ? minx : 0;
        }
    }
    return s.glyphs.emplace(key, g).first->second;
}

uint64_t Fonts::generation() { return S().generation; }
size_t Fonts::cachedGlyphs() { return S().glyphs.size(); }

namespace {

class TtfMetrics final : public FontMetrics {
public:
    // Falls back to the base class's estimate when no font is found, so the ui can still measure.
    // Line breaks take no width.
    float Advance(char32_t cp, int fontSize) const override {
        if (!Fonts::Ready()) return FontMetrics::Advance(cp, fontSize);
        if (cp == '\n' || cp == '\r') return 0;
        return Fonts::Advance(fontSize, cp);
    }
    float LineHeight(int fontSize) const override {
        return Fonts::Ready() ? Fonts::LineHeight(fontSize) : FontMetrics::LineHeight(fontSize);
    }
};

}  // namespace

void InstallFontMetrics() { FontMetrics::Set(std::make_shared<TtfMetrics>()); }
void RemoveFontMetrics() { FontMetrics::Set(nullptr); }

TextLayout LayoutText(const std::vector<TextPiece>& pieces, int fontSize, float maxWidth, bool wrap,
                      float lineSpacing) {
    TextLayout out;
    out.fontHeight = Fonts::Height(fontSize);
    out.lineHeight = Fonts::LineHeight(fontSize);
    out.lineStep = out.lineHeight * lineSpacing;
    // 0 stands for no wrapping, whatever maxWidth is.
    const float wrapWidth = wrap ? maxWidth : 0;

    std::u32string s;
    std::vector<int> runOf;
    std::vector<size_t> indexOf;
    size_t index = 0;
    for (const auto& p : pieces)
        for (char32_t cp : Utf8::Decode(p.text)) {
            // Carriage returns are left out but still counted, so each index matches the source
            // text: in "a\r\nb" the b keeps index 3.
            if (cp == '\r') {
                ++index;
                continue;
            }
            s.push_back(cp);
            runOf.push_back(p.run);
            indexOf.push_back(index++);
        }
    std::vector<float> adv(s.size());
    for (size_t i = 0; i < s.size(); ++i) adv[i] = s[i] == '\n' ? 0 : Fonts::Advance(fontSize, s[i]);

    // Makes a line of characters b up to but not including e. Trailing spaces stay as items but
    // not in the width, so they do not shift centred or right-aligned text.
    auto emit = [&](size_t b, size_t e) {
        TextLayout::Line line;
        float x = 0;
        for (size_t k = b; k < e; ++k) {
            line.items.push_back({s[k], x, runOf[k], indexOf[k]});
            x += adv[k];
        }
        size_t keep = e;
        while (keep > b && s[keep - 1] == ' ') --keep;
        line.width = 0;
        for (size_t k = b; k < keep; ++k) line.width += adv[k];
        out.width = std::max(out.width, line.width);
        out.lines.push_back(std::move(line));
    };
    auto breakAfter = [](char32_t c) { return c == ' ' || FontMetrics::IsWide(c); };

    // The same walk as the ui module's line breaker, on this font's advances.
    size_t start = 0, brk = 0;
    float x = 0;
    // Runs one step past the end to emit the last line. Empty text therefore gives one empty line,
    // and a final newline adds another.
    for (size_t i = 0; i <= s.size(); ++i) {
        if (i == s.size() || s[i] == '\n') {
            emit(start, i);
            start = i + 1;
            x = 0;
            brk = 0;
            continue;
        }
        char32_t c = s[i];
        // Spaces may hang over the edge. i > start keeps at least one character on a line, so even
        // a very narrow width makes progress; the small tolerance absorbs rounding in the sum.
        if (wrapWidth > 0 && c != ' ' && i > start && x + adv[i] > wrapWidth + 0.001f) {
            // A wide character breaks right before itself; otherwise the last break is used, or
            // the word is split. "ab cd" at 10 per character and width 45 overflows at d, where
            // brk is 3: the lines are "ab " and "cd".
            size_t cut = FontMetrics::IsWide(c) ? i : (brk > start ? brk : i);
            emit(start, cut);
            start = cut;
            x = 0;
            brk = 0;
            // Characters carried to the new line are measured again, and any break among them is
            // found anew.
            for (size_t k = start; k < i; ++k) {
                x += adv[k];
                if (breakAfter(s[k])) brk = k + 1;
            }
        }
        x += adv[i];
        if (breakAfter(c)) brk = i + 1;
    }
    size_t n = out.lines.size();
    // The first line counts in full, each further one by the spacing: three lines of 20 at 1.5
    // give 20 * (1 + 3) = 80.
    out.height = n ? out.lineHeight * (1.0f + static_cast<float>(n - 1) * lineSpacing) : 0;
    return out;
}

TextLayout LayoutText(const std::string& text, int fontSize, float maxWidth, bool wrap, float lineSpacing) {
    return LayoutText(std::vector<TextPiece>{{text, 0}}, fontSize, maxWidth, wrap, lineSpacing);
}

}  // namespace eng::sdl
