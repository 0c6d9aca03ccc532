#pragma once
// Draws a DrawList on an SDL renderer (the window's or a software one on a surface), in list
// order. The virtual screen is placed by a Viewport: scaled to fit and centred (letterboxing).
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace eng::sdl {

struct Viewport {
    Vec2 screen{640, 1136};  // the virtual screen
    float scale = 1;         // target pixels per virtual pixel
    float offsetX = 0, offsetY = 0;  // target pixels left and above the virtual screen

    // Largest uniform scale that fits `screen` in a target of `w` x `h` pixels, centred.
    static Viewport Fit(Vec2 screen, int w, int h);
    // Virtual-screen point (origin bottom-left) to target pixels (origin top-left) and back.
    Vec2 ToTarget(Vec2 p) const { return {p.x * scale + offsetX, (screen.y - p.y) * scale + offsetY}; }
    Vec2 ToScreen(Vec2 t) const { return {(t.x - offsetX) / scale, screen.y - (t.y - offsetY) / scale}; }
};

class Painter {
public:
    explicit Painter(SDL_Renderer* renderer);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // Clears the target to black, the virtual screen to `background`, then draws the list.
    void Draw(const DrawList& list, const Viewport& vp, Color background = {0, 0, 0, 1});

    // Textures of sprite files kept by this painter.
    size_t cachedTextures() const { return textures_.size(); }

private:
    struct Tex {
        SDL_Texture* texture = nullptr;  // null: the file could not be read
        int w = 0, h = 0;
    };
    struct GlyphTex {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0, offsetX = 0;
    };
    const Tex& TextureFor(const std::string& file);
    const GlyphTex& GlyphFor(int px, char32_t cp);

    void DrawQuad(const DrawCommand& c);
    void DrawPlaceholder(const DrawCommand& c, const std::string& label);
    void DrawText(const DrawCommand& c);
    void DrawLine(const std::vector<Vec2>& points, float width, Color color);
    // Glyphs of `c` moved by `offset` virtual pixels; `tint` replaces the run colours when set.
    void DrawGlyphs(const DrawCommand& c, Vec2 offset, const Color* tint);
    void PushClip(const Rect& screenRect);
    void PopClip();
    void ApplyClip();
    bool clippedAway() const;

    SDL_Renderer* r_;
    Viewport vp_;
    std::unordered_map<std::string, Tex> textures_;
    std::unordered_map<uint64_t, GlyphTex> glyphs_;
    uint64_t glyphGeneration_ = 0;
    std::vector<Rect> clips_;  // in target pixels, already intersected
};

}  // namespace eng::sdl
