/*
 * Checks the screen as drawn for texts whose ink leaves its box, texts that meet, texts under
 * opaque images, and disabled buttons that look enabled. RunUnfiltered walks one draw list in
 * paint order while tracking the clip stack, drops texts that lie behind other panels, and
 * compares the rest; a command's index doubles as its depth. Run removes the findings the allow
 * list excuses, and Report prints what remains for both the script command and Passes. The allow
 * list is read on first use unless SetAllowList came earlier, and sprite pixels stay cached for
 * the process.
 */
#include "engine/testing/LayoutCheck.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>

#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Utf8.h"
#include "engine/render/DrawList.h"
#include "engine/res/Resources.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Harness.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIPass.h"

namespace eng::testing {

namespace {

// An object's world rectangle on the screen, through the camera of the canvas that draws it.
Rect OnScreenRect(const GameObject* go) {
    // The object must have a RectTransform; callers test that first.
    Rect w = go->rectTransform()->worldRect();
    Vec2 a = Canvas::WorldToScreen(go, {w.xMin(), w.yMin()}), b = Canvas::WorldToScreen(go, {w.xMax(), w.yMax()});
    // Sorting the two corners keeps the size positive even if the conversion turns an axis round.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

// Less than this much of a pixel is rounding, not a fault.
constexpr float kSlack = 1.0f;
// A text fainter than this is not read; an image at least this opaque hides what is under it (a
// modal's dimmed backdrop does not).
constexpr float kSeenAlpha = 0.05f;
// Applied twice to an image: to its tint as a quick test, then to tint times pixel alpha at the
// sampled point.
constexpr float kOpaqueAlpha = 0.9f;
// Share of a text's lines under opaque images for the text to count as covered.
constexpr float kCoveredShare = 0.2f;

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    // Rectangles that do not touch give a size of zero, not a negative one: spans 0..10 and 20..30
    // give x 20, width 0. Callers therefore look at the size.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Both sides of the shared area must exceed the slack, so texts that merely touch along an edge do
// not meet.
bool Meets(const Rect& a, const Rect& b) {
    Rect i = Intersect(a, b);
    return i.width > kSlack && i.height > kSlack;
}

Rect Union(const std::vector<Rect>& rs) {
    if (rs.empty()) return {};
    // Starts from the first rectangle, so that the origin is not drawn into the result.
    float x0 = rs[0].xMin(), y0 = rs[0].yMin(), x1 = rs[0].xMax(), y1 = rs[0].yMax();
    for (const Rect& r : rs) {
        x0 = std::min(x0, r.xMin()), y0 = std::min(y0, r.yMin());
        x1 = std::max(x1, r.xMax()), y1 = std::max(y1, r.yMax());
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// The pixels of sprite files, read once per file, for how opaque an image is where a text lies.
class Pixels {
public:
    // Alpha 0..1 at (px, py) of the image, rows counted from the bottom; 1 when the file cannot be read.
    float AlphaAt(const std::string& file, float px, float py) {
        SDL_Surface* s = Get(file);
        if (!s) return 1;
        int x = std::clamp(static_cast<int>(px), 0, s->w - 1);
        // Surface rows run from the top while py counts from the bottom: in an image 10 high, py 0
        // reads row 9. Points outside are clamped to the edge pixel.
        int y = std::clamp(s->h - 1 - static_cast<int>(py), 0, s->h - 1);
        // Rows are pitch bytes apart, which can be more than four times the width.
        const auto* row = static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * static_cast<size_t>(s->pitch);
        // RGBA32 names the byte order in memory, so alpha is the fourth byte on any platform.
        return row[static_cast<size_t>(x) * 4 + 3] / 255.0f;
    }
    Vec2 SizeOf(const std::string& file) {
        SDL_Surface* s = Get(file);
        return s ? Vec2{static_cast<float>(s->w), static_cast<float>(s->h)} : Vec2{0, 0};
    }

private:
    struct Free {
        void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    };
    // Converts to one pixel format so AlphaAt can index bytes directly. A failed load is stored as
    // null and not tried again. The cache owns the surface, so callers must not free it.
    SDL_Surface* Get(const std::string& file) {
        auto it = cache_.find(file);
        if (it != cache_.end()) return it->second.get();
        SDL_Surface* loaded = IMG_Load(file.c_str());
        SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        if (loaded) SDL_FreeSurface(loaded);
        return cache_.emplace(file, std::unique_ptr<SDL_Surface, Free>(rgba)).first->second.get();
    }
    std::map<std::string, std::unique_ptr<SDL_Surface, Free>> cache_;
};

Pixels& ThePixels() {
    static Pixels p;
    return p;
}

// How opaque an image command is at a screen point (0 outside what it draws).
float OpacityAt(const DrawCommand& c, Vec2 p) {
    Rect r = c.rect;
    if (r.width <= 0 || r.height <= 0) return 0;
    const Sprite* sp = c.sprite.get();
    // Only a sprite with a file behind it has pixels to sample; the rest is judged by tint alone.
    const bool real = sp && !sp->placeholder && !sp->file.empty();
    Vec2 fileSize = real ? ThePixels().SizeOf(sp->file) : Vec2{0, 0};
    Rect src = real ? sp->rect : Rect{};
    // A sprite without a rectangle of its own stands for the whole file.
    if (real && (src.width <= 0 || src.height <= 0)) src = {0, 0, fileSize.x, fileSize.y};
    if (c.preserveAspect && real && !c.sliced && src.width > 0 && src.height > 0) {
        // Shrinks the drawn area to the sprite's shape and centres it. A square sprite in a 200 x
        // 100 rectangle has want 1 and have 2, so fx is 0.5: it covers 100 x 100 with 50 free on
        // each side.
        float want = src.width / src.height, have = r.width / r.height;
        float fx = have > want ? want / have : 1, fy = have > want ? 1 : have / want;
        r = {r.x + r.width * (1 - fx) / 2, r.y + r.height * (1 - fy) / 2, r.width * fx, r.height * fy};
    }
    if (!r.Contains(p)) return 0;
    // Both run from 0 to 1, measured from the left and from the bottom.
    float u = (p.x - r.x) / r.width, v = (p.y - r.y) / r.height;
    if (c.fillMethod == 1 || c.fillMethod == 2) {
        float t = c.fillMethod == 1 ? u : v;
        float f = Mathf::Clamp01(c.fillAmount);
        // Origin 1 fills from the far end: with an amount of 0.25 it shows t from 0.75 up, while
        // other origins show t up to 0.25.
        if (c.fillOrigin == 1 ? t < 1 - f : t > f) return 0;
    } else if (c.fillMethod == 3) {
        static const float kStart[4] = {-90, 0, 90, 180};
        float a = std::atan2(v - 0.5f, u - 0.5f) * Mathf::Rad2Deg;
        // The angle runs clockwise from the start side, and 720 keeps the value positive for fmod.
        // With origin 0 the start is the bottom (-90), so a point at the left (180) gives 450,
        // then 90: it appears once a quarter is filled.
        float d = std::fmod(kStart[std::clamp(c.fillOrigin, 0, 3)] - a + 720.0f, 360.0f);
        if (d > 360 * Mathf::Clamp01(c.fillAmount)) return 0;
    }
    float alpha = Mathf::Clamp01(c.color.a);
    if (!sp) return alpha;
    if (!real) return alpha;  // a missing sprite: what will be drawn there is taken as solid
    // An unreadable file with no sprite rectangle leaves nothing to sample, so the tint decides.
    if (src.width <= 0 || src.height <= 0) return alpha;
    float sx, sy;
    if (c.sliced) {
        const float* b = sp->border;
        // Maps a place in the drawn size to a place in the source: borders keep their size and the
        // middle stretches. With borders 10 and 10, source 30 and size 100, the place 50 is
        // halfway through the 80 wide middle and maps to 15, the source's centre.
        auto axis = [](float at, float size, float lo, float hi, float srcSize) {
            // Borders too large for the target shrink together: 10 and 10 in a size of 10 give k
            // 0.5, so the place 2 maps to 4.
            float k = (lo + hi) > size ? size / (lo + hi) : 1;
            if (at < lo * k) return at / k;
            if (at > size - hi * k) return srcSize - (size - at) / k;
            float mid = size - (lo + hi) * k;
            return mid > 0 ? lo + (at - lo * k) / mid * (srcSize - lo - hi) : lo;
        };
        sx = axis(p.x - r.x, r.width, b[0], b[2], src.width);
        sy = axis(p.y - r.y, r.height, b[1], b[3], src.height);
    } else {
        sx = u * src.width;
        sy = v * src.height;
    }
    // A flip mirrors the sampled place within the sprite, not the rectangle on screen.
    if (c.flipX) sx = src.width - sx;
    if (c.flipY) sy = src.height - sy;
    // The sprite may be a part of a larger image, hence the offset by its rectangle.
    return alpha * ThePixels().AlphaAt(sp->file, src.x + sx, src.y + sy);
}

// The command index leads back to the object and marks the depth: commands with a higher index
// paint over this text.
struct ShownText {
    size_t command;
    std::string path;
    // The rectangle the text was given, against which overflow is measured.
    Rect box;
    std::vector<Rect> lines;  // where the glyphs are, clipped to what the masks let through
    Rect drawn;               // all lines, unclipped
};

// Where the painter puts each line of a text command: the line breaks of the ui module with the
// installed metrics, each line one font size of ink in the middle of its line box.
std::vector<Rect> LinesOf(const DrawCommand& c) {
    std::vector<Rect> out;
    // Decoded first so that line ranges and glyph offsets count characters, not bytes.
    auto cps = Utf8::Decode(c.text);
    std::u32string s(cps.begin(), cps.end());
    // Zero stands for no wrapping, so a wrapping text in an empty rectangle gets a tiny width
    // instead.
    const float wrap = c.wrap ? std::max(c.rect.width, 0.001f) : 0;
    auto lines = detail::BreakLines(s, c.fontSize, wrap);
    const FontMetrics& fm = FontMetrics::Get();
    const float lh = fm.LineHeight(c.fontSize), step = lh * c.lineSpacing;
    const float height = detail::BlockHeight(lines.size(), c.fontSize, c.lineSpacing);
    // Nine alignments as a 3 x 3 grid: the remainder picks left, centre or right, the quotient
    // top, middle or bottom. For example 5 gives h 2 and v 1, right and middle.
    const int a = std::clamp(c.alignment, 0, 8), h = a % 3, v = a / 3;
    const float top = v == 0 ? c.rect.yMax() : v == 1 ? c.rect.center().y + height / 2 : c.rect.yMin() + height;
    const float ink = std::min(static_cast<float>(c.fontSize), lh);
    for (size_t i = 0; i < lines.size(); ++i) {
        const auto& line = lines[i];
        // A line of only blanks draws nothing.
        bool blank = true;
        // Besides the plain space this counts a carriage return and the wide ideographic space as
        // blank.
        for (size_t k = line.begin; k < line.end && blank; ++k) blank = s[k] == ' ' || s[k] == '\r' || s[k] == 0x3000;
        if (blank || line.width <= 0) continue;
        float left = h == 0 ? c.rect.xMin() : h == 1 ? c.rect.center().x - line.width / 2 : c.rect.xMax() - line.width;
        float right = left + line.width;
        // Glyph offsets only ever widen the line's box: offsets of -3 and 5 along x add 8 to its
        // width. Starting at zero keeps the unmoved glyphs inside.
        float lo = 0, hi = 0, up = 0, down = 0;
        for (size_t k = line.begin; k < line.end && k < c.glyphOffsets.size(); ++k) {
            lo = std::min(lo, c.glyphOffsets[k].x), hi = std::max(hi, c.glyphOffsets[k].x);
            up = std::max(up, c.glyphOffsets[k].y), down = std::min(down, c.glyphOffsets[k].y);
        }
        // Y grows upwards, so later lines lie lower. With top 100, line height 24, spacing 1 and
        // font size 20, the first line's middle is 88 and its ink runs from 78 to 98; the second's
        // middle is 64.
        const float mid = top - static_cast<float>(i) * step - lh / 2;
        out.push_back({left + lo, mid - ink / 2 + down, right + hi - left - lo, ink + up - down});
    }
    return out;
}

// The panel an object belongs to: its outermost canvas.
const GameObject* PanelOf(const GameObject* go) {
    // The walk goes on to the root, so the last canvas found is the outermost. Without any canvas
    // the object counts as its own panel.
    const GameObject* panel = go;
    for (const GameObject* g = go; g; g = g->parent())
        if (g->GetComponent<Canvas>()) panel = g;
    return panel;
}

bool Seen(const DrawCommand& c) {
    if (c.color.a >= kSeenAlpha) return true;
    // A text with a transparent base colour is still read if one of its coloured runs can be seen.
    for (const auto& r : c.runs)
        if (r.color.a >= kSeenAlpha) return true;
    return false;
}

void Walk(const GameObject* go, std::vector<const Button*>& out) {
    // An inactive object ends the walk for everything below it.
    if (!go->activeSelf()) return;
    for (const Button* b : go->GetComponents<Button>())
        if (b->enabled()) out.push_back(b);
    for (auto& ch : go->children()) Walk(ch.get(), out);
}

// The tolerance of 0.02 is about 5 steps of 255 per channel, so a barely different tint counts as
// no difference.
bool Same(Color a, Color b) {
    return std::fabs(a.r - b.r) < 0.02f && std::fabs(a.g - b.g) < 0.02f && std::fabs(a.b - b.b) < 0.02f &&
           std::fabs(a.a - b.a) < 0.02f;
}

// Clamped before comparing, since the multiplier can wash out a difference: 0.6 and 0.8 times 2
// both become 1.
Color Scaled(Color c, float m) {
    return {Mathf::Clamp01(c.r * m), Mathf::Clamp01(c.g * m), Mathf::Clamp01(c.b * m), Mathf::Clamp01(c.a * m)};
}

// A button that takes no taps shows it by its tint or by its own sprite for that state.
bool LooksDisabled(const Button& b) {
    switch (b.transition) {
        case Selectable::Transition::ColorTint:
            return !Same(Scaled(b.colors.disabledColor, b.colors.colorMultiplier),
                         Scaled(b.colors.normalColor, b.colors.colorMultiplier));
        case Selectable::Transition::SpriteSwap: {
            const Image* img = b.image();
            // A disabled sprite equal to the one already shown gives no sign, so it does not
            // count.
            if (b.spriteState.disabledSprite) return !img || b.spriteState.disabledSprite != img->sprite;
            // No disabled sprite: the swap takes the disabled tint over its untinted white.
            return !Same(Scaled(b.colors.disabledColor, b.colors.colorMultiplier), Color::white());
        }
        // Without a transition nothing changes, so a drawn button of this sort is reported
        // whenever it is not interactable.
        case Selectable::Transition::None: return false;
    }
    return false;
}

std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r"), b = s.find_last_not_of(" \t\r");
    // A string of only blanks must be caught before substr, which would throw on that start.
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// The optional tells a list not yet read from an empty one: installing an empty list also keeps
// the file from being read.
std::optional<std::vector<LayoutAllowEntry>>& Installed() {
    static std::optional<std::vector<LayoutAllowEntry>> list;
    return list;
}

// Must hold the same words that RunUnfiltered puts into findings, or the allow list refuses lines
// for a kind left out.
const std::set<std::string> kKinds = {"overflow", "overlap", "covered", "disabled-look"};

}  // namespace

std::vector<LayoutFinding> LayoutCheck::RunUnfiltered() {
    std::vector<LayoutFinding> out;
    const DrawList& list = Renderer::BuildDrawList();
    const Rect screen{0, 0, Renderer::screenSize().x, Renderer::screenSize().y};

    std::vector<ShownText> texts;
    std::set<std::string> drawnPaths;
    // The screen is the bottom of the stack, and each mask is cut by those around it, so the top
    // is what may show now.
    std::vector<Rect> clips{screen};
    // Remembers the clip in force for each command, because the covering test below needs it for
    // images after the stack has been unwound.
    std::vector<Rect> clipOf(list.commands.size(), screen);
    for (size_t i = 0; i < list.commands.size(); ++i) {
        const DrawCommand& c = list.commands[i];
        if (c.kind == DrawCommand::Kind::ClipPush) {
            clips.push_back(Intersect(clips.back(), c.rect));
            continue;
        }
        if (c.kind == DrawCommand::Kind::ClipPop) {
            // The screen entry stays, so the top can be read even after an extra pop.
            if (clips.size() > 1) clips.pop_back();
            continue;
        }
        clipOf[i] = clips.back();
        // Paths that visibly draw something; the button check at the end skips buttons that are
        // not among them.
        if (c.kind == DrawCommand::Kind::Image && c.color.a >= kSeenAlpha) drawnPaths.insert(c.path);
        if (c.kind != DrawCommand::Kind::Text || c.text.empty() || !Seen(c)) continue;
        drawnPaths.insert(c.path);
        ShownText t{i, c.path, c.rect, {}, {}};
        std::vector<Rect> lines = LinesOf(c);
        if (lines.empty()) continue;
        // Overflow is judged on the unclipped ink, since a mask would otherwise hide it; overlap
        // and covering use only the clipped lines.
        t.drawn = Union(lines);
        for (const Rect& l : lines)
            if (Rect v = Intersect(l, clips.back()); v.width > 0 && v.height > 0) t.lines.push_back(v);
        if (t.lines.empty()) continue;  // masked away or off the screen
        texts.push_back(std::move(t));
    }

    // A text behind another panel is not read: a modal over the screen takes the taps there with
    // a backdrop over the whole text. Only what is in front is checked.
    {
        std::vector<Vec2> middles;
        // One point per text in the same order, so that the hits can be matched to the texts by
        // index.
        for (const ShownText& t : texts) middles.push_back(Union(t.lines).center());
        auto hits = detail::UIPass::RaycastAllAt(middles);
        std::vector<ShownText> front;
        for (size_t i = 0; i < texts.size(); ++i) {
            const GameObject* own = list.commands[texts[i].command].object;
            const GameObject* panel = own ? PanelOf(own) : nullptr;
            const Canvas* canvas = panel ? panel->GetComponent<Canvas>() : nullptr;
            const int order = canvas ? canvas->effectiveSortingOrder() : 0;
            const Rect lines = Union(texts[i].lines);
            bool behind = false;
            for (const RaycastResult& r : hits[i]) {
                const GameObject* hit = r.gameObject.get();
                if (!hit || !panel || PanelOf(hit) == panel) break;  // its own panel is on top here
                // A hit sorted below the text's panel cannot hide it.
                if (r.sortingOrder < order || !hit->rectTransform()) continue;
                Rect backdrop = OnScreenRect(hit);
                // Equal only when all the lines lie inside the hit. A panel over part of a text
                // leaves it in the check, where it can count as covered.
                if ((behind = Intersect(backdrop, lines) == lines)) break;
            }
            if (!behind) front.push_back(std::move(texts[i]));
        }
        texts = std::move(front);
    }

    // How much of each text opaque images drawn after it hide, and which image hides the most.
    // One hidden almost whole by other panels is behind them, as under a backdrop.
    struct Hidden {
        int points = 0, hidden = 0, byOthers = 0;
        size_t worst = 0;
    };
    std::vector<Hidden> hiddenOf;
    {
        std::vector<ShownText> front;
        for (ShownText& t : texts) {
            constexpr int kGrid = 8;
            Hidden hd;
            std::map<size_t, int> byImage;
            const GameObject* own = list.commands[t.command].object;
            const GameObject* panel = own ? PanelOf(own) : nullptr;
            for (const Rect& l : t.lines) {
                // Slivers left by a mask are not sampled, so a text made only of those has no
                // points and cannot count as covered.
                if (l.width <= kSlack || l.height <= kSlack) continue;
                for (int j = 0; j < kGrid; ++j)
                    for (int i = 0; i < kGrid; ++i) {
                        Vec2 p{l.x + l.width * (i + 0.5f) / kGrid, l.y + l.height * (j + 0.5f) / kGrid};
                        ++hd.points;
                        bool under = false, underOther = false;
                        // Starts after the text itself, as only later commands paint over it.
                        for (size_t k = t.command + 1; k < list.commands.size(); ++k) {
                            const DrawCommand& c = list.commands[k];
                            if (c.kind != DrawCommand::Kind::Image || c.color.a < kOpaqueAlpha) continue;
                            // The cheap rectangle tests come before OpacityAt, which may have to
                            // load the image.
                            if (!clipOf[k].Contains(p) || !c.rect.Contains(p)) continue;
                            if (OpacityAt(c, p) < kOpaqueAlpha) continue;
                            // A point under two images counts once for each of them here, but only
                            // once in the text's hidden total.
                            ++byImage[k];
                            under = true;
                            underOther = underOther || (c.object && panel && PanelOf(c.object) != panel);
                        }
                        hd.hidden += under;
                        hd.byOthers += underOther;
                    }
            }
            // Dropped before either list grows: hiddenOf and front must gain entries together,
            // since the covered check pairs them by index.
            if (hd.points > 0 && static_cast<float>(hd.byOthers) >= 0.9f * static_cast<float>(hd.points)) continue;
            if (!byImage.empty()) {
                hd.worst = byImage.begin()->first;
                for (auto& [k, n] : byImage)
                    if (n > byImage[hd.worst]) hd.worst = k;
            }
            hiddenOf.push_back(hd);
            front.push_back(std::move(t));
        }
        texts = std::move(front);
    }

    for (const ShownText& t : texts) {
        const Rect& b = t.box;
        const Rect& d = t.drawn;
        // Any side may stick out by up to the slack before it is reported.
        if (d.xMin() < b.xMin() - kSlack || d.xMax() > b.xMax() + kSlack || d.yMin() < b.yMin() - kSlack ||
            d.yMax() > b.yMax() + kSlack)
            out.push_back({"overflow", t.path, "", b, d});
    }
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j) {
            bool meet = false;
            // Compared line by line, not by whole boxes, so a text in the free space beside a
            // short last line is no overlap. Starting j after i reports each pair once.
            for (const Rect& a : texts[i].lines) {
                for (const Rect& b : texts[j].lines)
                    if ((meet = Meets(a, b))) break;
                if (meet) break;
            }
            if (meet) out.push_back({"overlap", texts[i].path, texts[j].path, Union(texts[i].lines), Union(texts[j].lines)});
        }
    // Covered: enough of a text in front lies under opaque images drawn after it.
    for (size_t i = 0; i < texts.size(); ++i) {
        const Hidden& hd = hiddenOf[i];
        // A single full line has 64 points and the limit is 12.8, so 13 hidden points are reported
        // and 12 are not.
        if (hd.points == 0 || static_cast<float>(hd.hidden) < kCoveredShare * static_cast<float>(hd.points)) continue;
        out.push_back({"covered", texts[i].path, list.commands[hd.worst].path, Union(texts[i].lines),
                       list.commands[hd.worst].rect});
    }

    std::vector<const Button*> buttons;
    for (Scene* s : SceneManager::loadedScenes())
        for (GameObject* r : s->GetRootGameObjects()) Walk(r, buttons);
    for (const Button* b : buttons) {
        if (b->interactable || LooksDisabled(*b)) continue;
        const GameObject* go = b->gameObject();
        const Graphic* g = b->targetGraphic.get();
        // The graphic that shows the state may sit on another object, so that one must have been
        // drawn.
        const GameObject* shown = g ? g->gameObject() : go;
        if (!shown || !drawnPaths.count(shown->path())) continue;
        Rect r;
        if (go->rectTransform()) r = OnScreenRect(go);
        out.push_back({"disabled-look", go->path(), "", r, r});
    }
    return out;
}

std::vector<LayoutFinding> LayoutCheck::Run() {
    std::vector<LayoutFinding> all = RunUnfiltered(), kept;
    const auto& allow = allowList();
    for (auto& f : all)
        if (!Allowed(f, allow)) kept.push_back(std::move(f));
    return kept;
}

std::string LayoutCheck::Format(const LayoutFinding& f) {
    auto rect = [](const Rect& r) {
        char buf[96];
        std::snprintf(buf, sizeof buf, "[%.0f,%.0f %.0fx%.0f]", r.x, r.y, r.width, r.height);
        return std::string(buf);
    };
    std::string s = f.kind + " " + f.path + " " + rect(f.rect);
    // For an overflow the second rectangle is the ink, not another object. A finding with no other
    // path prints one rectangle.
    if (f.kind == "overflow") s += " drawn " + rect(f.otherRect);
    else if (!f.other.empty()) s += " " + f.other + " " + rect(f.otherRect);
    return s;
}

bool LayoutCheck::WildcardMatch(const std::string& p, const std::string& t) {
    size_t pi = 0, ti = 0, star = std::string::npos, mark = 0;
    while (ti < t.size()) {
        if (pi < p.size() && p[pi] == '*') {
            star = pi++;
            mark = ti;
        } else if (pi < p.size() && p[pi] == t[ti]) {
            ++pi, ++ti;
        } else if (star != std::string::npos) {
            // Earlier stars need no retry, since the latest one can take up whatever they would
            // have.
            pi = star + 1;
            ti = ++mark;
        } else {
            return false;
        }
    }
    while (pi < p.size() && p[pi] == '*') ++pi;
    // Text is used up here, so anything left in the pattern but stars means no match.
    return pi == p.size();
}

// Stops at the first bad line and leaves the entries read so far in the output, so a caller that
// wants all or nothing must clear it.
bool LayoutCheck::ParseAllowList(const std::string& text, std::vector<LayoutAllowEntry>& out, std::string& error) {
    out.clear();
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        std::string line = Trim(raw);
        if (line.empty() || line[0] == '#') continue;
        auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(number) + ": " + why;
            return false;
        };
        // The first separator counts, so the reason may itself contain one.
        size_t dash = line.find(" -- ");
        if (dash == std::string::npos || Trim(line.substr(dash + 4)).empty()) return fail("no reason (KIND PATH [OTHER] -- REASON)");
        LayoutAllowEntry e;
        e.reason = Trim(line.substr(dash + 4));
        std::istringstream words(line.substr(0, dash));
        std::string extra;
        // Words split on blanks, so a path with a space in it needs a star in that place. The
        // fourth word is read only to refuse it.
        words >> e.kind >> e.path >> e.other >> extra;
        if (!kKinds.count(e.kind)) return fail("unknown kind \"" + e.kind + "\"");
        if (e.path.empty()) return fail("no path");
        if (!extra.empty()) return fail("more than two paths");
        if (e.kind == "overlap" || e.kind == "covered") {
            if (e.other.empty()) return fail(e.kind + " needs the second path");
        } else if (!e.other.empty()) {
            return fail(e.kind + " takes one path");
        }
        out.push_back(std::move(e));
    }
    return true;
}

const std::vector<LayoutAllowEntry>& LayoutCheck::allowList() {
    auto& list = Installed();
    if (!list) {
        // Filled before the file is tried, so a missing file gives an empty list and is not looked
        // for again.
        list.emplace();
        std::string file = Application::dataPath() + "/layout-allow.txt", text, err;
        if (Files::Exists(file) && Files::ReadFile(file, text, &err)) {
            if (!ParseAllowList(text, *list, err)) {
                Log::Error("LayoutCheck: ", file, " ", err, "; the allow list is left empty");
                list->clear();
            }
        }
    }
    return *list;
}

void LayoutCheck::SetAllowList(std::vector<LayoutAllowEntry> entries) { Installed() = std::move(entries); }

bool LayoutCheck::Allowed(const LayoutFinding& f, const std::vector<LayoutAllowEntry>& entries) {
    for (const auto& e : entries) {
        if (e.kind != f.kind) continue;
        // An entry without a second path is matched on the first alone.
        if (e.other.empty()) {
            if (WildcardMatch(e.path, f.path)) return true;
            continue;
        }
        if (WildcardMatch(e.path, f.path) && WildcardMatch(e.other, f.other)) return true;
        // The two texts of an overlap are listed in paint order, which the list's writer need not
        // know, so either order is accepted. For a covered text the order matters: text first,
        // then image.
        if (f.kind == "overlap" && WildcardMatch(e.path, f.other) && WildcardMatch(e.other, f.path)) return true;
    }
    return false;
}

namespace {

// Prints each finding; false with the count when there is any.
bool Report(std::string& error) {
    auto found = LayoutCheck::Run();
    if (found.empty()) return true;
    for (const auto& f : found) std::printf("layout: %s\n", LayoutCheck::Format(f).c_str());
    // Flushed so that the findings are out before whatever the caller prints about the failure.
    std::fflush(stdout);
    error = std::to_string(found.size()) + " layout finding" + (found.size() == 1 ? "" : "s") + " on this screen";
    return false;
}

// Registers the command during static initialisation; the value exists only to give that code a
// place to run.
const bool kRegistered = [] {
    ScriptRunner::RegisterCommand(
        "layout-check",
        "layout-check   (texts that overflow, overlap or lie under an opaque image; disabled buttons that look enabled)",
        [](ScriptRunner::Context& c, std::string& error) {
            if (!c.args.empty()) {
                // Marks the script line as wrong rather than the screen, which ends the run with 2
                // instead of 1.
                c.badScript = true;
                return error = "takes no arguments", false;
            }
            if (!SceneManager::GetActiveScene() || c.harness.sceneName().empty()) {
                c.badScript = true;
                return error = "no game is running (no scene)", false;
            }
            return Report(error);
        });
    return true;
}();

}  // namespace

// The script command's check for callers in code: it prints the findings and puts their count in
// the error.
bool LayoutCheck::Passes(std::string& error) { return Report(error); }

}  // namespace eng::testing
