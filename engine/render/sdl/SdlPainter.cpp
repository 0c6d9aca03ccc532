/*
 * Turns the commands of a draw list into SDL render calls, in list order, so later commands cover
 * earlier ones. Draw stores the viewport and resets the clip stack first; the helpers read both,
 * so they work only within a Draw. Images and fills become triangles: Mesh works in fractions of
 * the quad and of the sprite, ClipOversize trims what reaches far off the target, and one geometry
 * call draws the rest. Text is laid out in virtual pixels but drawn from glyph textures made at
 * target size. Image textures are kept for the painter's life, glyph textures until the font
 * cache's generation changes.
 */
#include "engine/render/sdl/SdlPainter.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/render/sdl/SdlText.h"
#include "engine/res/Resources.h"

namespace eng::sdl {
namespace {

SDL_Color ToSdl(Color c) {
    auto b = [](float v) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255.0f)); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

// Interpolates along the bottom and top edges by fx, then between those two points by fy. It takes
// the corners as they are, so rotated and skewed quads need no special case.
Vec2 Bilinear(const Vec2 q[4], float fx, float fy) {
    // corners: lower-left, upper-left, upper-right, lower-right
    Vec2 bottom = q[0] + (q[3] - q[0]) * fx;
    Vec2 top = q[1] + (q[2] - q[1]) * fx;
    return bottom + (top - bottom) * fy;
}

// Warn once per file and process: a broken sprite is drawn every frame.
void WarnOnce(const std::string& message) {
    // Allocated once and not destroyed, so a warning during process exit still finds the set. The
    // whole message is the key: another error text for the same file is logged again.
    static std::unordered_set<std::string>* seen = new std::unordered_set<std::string>;
    if (seen->insert(message).second) Log::Warning(message);
}

// Quad fractions (qx, qy: along lower-left -> lower-right and lower-left -> upper-left) and the
// matching texture coordinates; gathered into triangles for one geometry call.
struct Mesh {
    // Only a pointer: corners changed after the mesh is made still count for vertices added later,
    // which DrawQuad uses when it shrinks the quad.
    const Vec2* quad;
    const Viewport* vp;
    SDL_Color color;
    float u0, u1, vBottom, vTop;  // the sprite's region in texture coordinates (flips applied)
    std::vector<SDL_Vertex> verts;

    // (qx, qy) picks the place on the quad and (sx, sy) the place in the sprite's region. They are
    // separate because sliced borders cover different fractions of the two.
    SDL_Vertex At(float qx, float qy, float sx, float sy) const {
        Vec2 p = vp->ToTarget(Bilinear(quad, qx, qy));
        SDL_Vertex v;
        v.position = {p.x, p.y};
        v.color = color;
        v.tex_coord = {u0 + (u1 - u0) * sx, vBottom + (vTop - vBottom) * sy};
        return v;
    }
    // One cell: quad fractions and sprite fractions of its corners.
    void Cell(float qx0, float qy0, float qx1, float qy1, float sx0, float sy0, float sx1, float sy1) {
        // Cells without area are dropped here, so callers may pass a zero border or an empty fill
        // without checking.
        if (qx1 <= qx0 || qy1 <= qy0) return;
        SDL_Vertex a = At(qx0, qy0, sx0, sy0), b = At(qx0, qy1, sx0, sy1), c = At(qx1, qy1, sx1, sy1),
                   d = At(qx1, qy0, sx1, sy0);
        verts.insert(verts.end(), {a, b, c, a, c, d});
    }
    // Uses the same fractions for place and texture, so a radial fill uncovers the sprite instead
    // of squeezing it into the wedge.
    void Tri(float x0, float y0, float x1, float y1, float x2, float y2) {
        verts.insert(verts.end(), {At(x0, y0, x0, y0), At(x1, y1, x1, y1), At(x2, y2, x2, y2)});
    }
};

// SDL's software renderer crashes on triangles reaching far outside its target (a battle backdrop
// several screens wide). Triangles that reach beyond a screen's width or height past the target's
// edges are clipped to the target first; everything smaller is drawn untouched.
SDL_Vertex LerpVertex(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
    // Texture coordinates and colour move by the same t as the position, so a cut triangle shows
    // the same part of the image as before.
    SDL_Vertex v;
    v.position = {a.position.x + (b.position.x - a.position.x) * t, a.position.y + (b.position.y - a.position.y) * t};
    v.tex_coord = {a.tex_coord.x + (b.tex_coord.x - a.tex_coord.x) * t,
                   a.tex_coord.y + (b.tex_coord.y - a.tex_coord.y) * t};
    auto ch = [t](Uint8 x, Uint8 y) { return static_cast<Uint8>(std::lround(x + (y - x) * t)); };
    v.color = {ch(a.color.r, b.color.r), ch(a.color.g, b.color.g), ch(a.color.b, b.color.b), ch(a.color.a, b.color.a)};
    return v;
}

// Takes a plain triangle list, three vertices each. With a target 640 wide, x from -640 to 1280
// counts as near; one vertex beyond that sends the whole list through clipping, and triangles
// wholly outside vanish. The list may come back empty.
void ClipOversize(std::vector<SDL_Vertex>& verts, float w, float h) {
    auto far = [w, h](const SDL_Vertex& v) {
        return v.position.x < -w || v.position.x > 2 * w || v.position.y < -h || v.position.y > 2 * h;
    };
    bool any = false;
    for (const SDL_Vertex& v : verts) any = any || far(v);
    if (!any) return;
    std::vector<SDL_Vertex> out;
    for (size_t i = 0; i + 2 < verts.size(); i += 3) {
        std::vector<SDL_Vertex> poly = {verts[i], verts[i + 1], verts[i + 2]};
        // Sutherland-Hodgman against the four edges of the target.
        for (int edge = 0; edge < 4 && !poly.empty(); ++edge) {
            // The edge itself counts as inside, so a triangle that exactly fills the target passes
            // through unchanged.
            auto inside = [edge, w, h](const SDL_Vertex& v) {
                switch (edge) {
                    case 0: return v.position.x >= 0;
                    case 1: return v.position.x <= w;
                    case 2: return v.position.y >= 0;
                    default: return v.position.y <= h;
                }
            };
            // Signed distances to the edge give the crossing: from x = -100 to x = 300 against the
            // left edge, t = -100 / -400 = 0.25, which lands on x = 0. It is called only when one
            // end is inside and the other is not, so da - db is not zero.
            auto cut = [edge, w, h](const SDL_Vertex& a, const SDL_Vertex& b) {
                float da, db;
                switch (edge) {
                    case 0: da = a.position.x, db = b.position.x; break;
                    case 1: da = w - a.position.x, db = w - b.position.x; break;
                    case 2: da = a.position.y, db = b.position.y; break;
                    default: da = h - a.position.y, db = h - b.position.y; break;
                }
                return LerpVertex(a, b, da / (da - db));
            };
            std::vector<SDL_Vertex> next;
            // Walks the outline as a closed loop: inside corners are kept and each crossing adds a
            // point, so the order of the corners is preserved.
            for (size_t k = 0; k < poly.size(); ++k) {
                const SDL_Vertex& a = poly[k];
                const SDL_Vertex& b = poly[(k + 1) % poly.size()];
                const bool ia = inside(a), ib = inside(b);
                if (ia) next.push_back(a);
                if (ia != ib) next.push_back(cut(a, b));
            }
            poly.swap(next);
        }
        // A clipped triangle stays convex, so a fan from its first corner covers it: five corners
        // give three triangles. Writing k + 1 < size instead of subtracting keeps an empty polygon
        // from wrapping the unsigned count.
        for (size_t k = 1; k + 1 < poly.size(); ++k) out.insert(out.end(), {poly[0], poly[k], poly[k + 1]});
    }
    verts.swap(out);
}

// Point on the unit square's edge seen from its centre at `deg` degrees (0 = right, counter-clockwise).
Vec2 SquareEdge(float deg) {
    // Scaling by the larger of the two components makes the ray end on the square, not on a
    // circle: 0 degrees gives (1, 0.5), 45 degrees gives (1, 1).
    float a = deg * Mathf::Deg2Rad;
    float dx = std::cos(a), dy = std::sin(a);
    float t = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
    return {0.5f + dx * t, 0.5f + dy * t};
}

}  // namespace

// The tighter axis decides the scale and the other one gets the bars: 640x1136 in 1280x1136 has
// ratios 2 and 1, so scale 1, offsetX 320 and offsetY 0. Sizes of zero or less keep scale 1 and no
// offset, which avoids a division by zero.
Viewport Viewport::Fit(Vec2 screen, int w, int h) {
    Viewport vp;
    vp.screen = screen;
    if (screen.x <= 0 || screen.y <= 0 || w <= 0 || h <= 0) return vp;
    vp.scale = std::min(w / screen.x, h / screen.y);
    vp.offsetX = (w - screen.x * vp.scale) * 0.5f;
    vp.offsetY = (h - screen.y * vp.scale) * 0.5f;
    return vp;
}

Painter::Painter(SDL_Renderer* renderer) : r_(renderer) {}

// The textures belong to the renderer, which this class does not own: the painter must be
// destroyed before the renderer is.
Painter::~Painter() {
    for (auto& [k, t] : textures_)
        if (t.texture) SDL_DestroyTexture(t.texture);
    for (auto& [k, g] : glyphs_)
        if (g.texture) SDL_DestroyTexture(g.texture);
}

// Keyed by file, so sprites cut from one sheet share a texture. A failed load is stored too, with
// a null texture, so the disk is not tried again every frame. References into the map stay valid
// while other files are added.
const Painter::Tex& Painter::TextureFor(const std::string& file) {
    auto it = textures_.find(file);
    if (it != textures_.end()) return it->second;
    Tex t;
    SDL_Surface* s = IMG_Load(file.c_str());
    if (!s) {
        WarnOnce("Render: image " + file + " cannot be read (" + IMG_GetError() + "); drawn as a placeholder");
    } else {
        // The texture has its own copy of the pixels, so the surface can be freed straight away.
        // Its size is read before that.
        t.texture = SDL_CreateTextureFromSurface(r_, s);
        t.w = s->w;
        t.h = s->h;
        SDL_FreeSurface(s);
        if (!t.texture) WarnOnce("Render: image " + file + " cannot become a texture: " + SDL_GetError());
        else SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    }
    return textures_.emplace(file, t).first->second;
}

const Painter::GlyphTex& Painter::GlyphFor(int px, char32_t cp) {
    // The generation changes whenever the font cache drops its glyphs, for instance when another
    // font is chosen; without this check the old font's shapes would go on being drawn.
    if (glyphGeneration_ != Fonts::generation()) {
        // The font cache was flushed; its surfaces are gone, so are our copies.
        for (auto& [k, g] : glyphs_)
            if (g.texture) SDL_DestroyTexture(g.texture);
        glyphs_.clear();
        glyphGeneration_ = Fonts::generation();
    }
    // Size in the upper 32 bits and code point in the lower, so the same character at two sizes
    // has two entries.
    uint64_t key = (static_cast<uint64_t>(px) << 32) | cp;
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return it->second;
    GlyphTex g;
    const Glyph& src = Fonts::GetGlyph(px, cp);
    // Blank characters have no surface; they are cached with a null texture, which DrawGlyphs
    // skips.
    if (src.surface) {
        g.texture = SDL_CreateTextureFromSurface(r_, src.surface);
        g.w = src.surface->w;
        g.h = src.surface->h;
        g.offsetX = src.offsetX;
        if (g.texture) SDL_SetTextureBlendMode(g.texture, SDL_BLENDMODE_BLEND);
    }
    // The font may have flushed while rendering this glyph.
    glyphGeneration_ = Fonts::generation();
    return glyphs_.emplace(key, g).first->second;
}

void Painter::Draw(const DrawList& list, const Viewport& vp, Color background) {
    vp_ = vp;
    clips_.clear();
    // The fill below obeys the clip, so one left over on the renderer would cut the background.
    SDL_RenderSetClipRect(r_, nullptr);
    // Blending is off so that the background replaces the black instead of mixing with it; it goes
    // back on for the commands.
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
    SDL_RenderClear(r_);
    SDL_Color bg = ToSdl(background);
    SDL_SetRenderDrawColor(r_, bg.r, bg.g, bg.b, bg.a);
    SDL_FRect screen{vp.offsetX, vp.offsetY, vp.screen.x * vp.scale, vp.screen.y * vp.scale};
    SDL_RenderFillRectF(r_, &screen);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    // Nothing leaks into the letterbox bars.
    PushClip(Rect{0, 0, vp.screen.x, vp.screen.y});
    for (const DrawCommand& c : list.commands) {
        switch (c.kind) {
            case DrawCommand::Kind::Sprite:
            case DrawCommand::Kind::Image:
                if (!clippedAway()) DrawQuad(c);
                break;
            case DrawCommand::Kind::Text:
                if (!clippedAway()) DrawText(c);
                break;
            case DrawCommand::Kind::Line:
                if (!clippedAway()) DrawLine(c.points, c.width, c.color);
                break;
            case DrawCommand::Kind::ClipPush: PushClip(c.rect); break;
            case DrawCommand::Kind::ClipPop: PopClip(); break;
        }
    }
    // Pushes the list left open end here and do not reach the next Draw or others who use the
    // renderer.
    clips_.clear();
    SDL_RenderSetClipRect(r_, nullptr);
}

void Painter::PushClip(const Rect& s) {
    // The y axis flips between the two spaces, so the rectangle's top left (xMin, yMax) becomes
    // the smallest target corner. From here on yMin is the upper edge.
    Vec2 a = vp_.ToTarget({s.xMin(), s.yMax()});
    Vec2 b = vp_.ToTarget({s.xMax(), s.yMin()});
    // Edges are rounded, not the size, so rectangles that share an edge still share it in pixels:
    // 10.4 to 20.6 becomes 10 to 21, width 11.
    Rect t{std::round(a.x), std::round(a.y), std::round(b.x) - std::round(a.x), std::round(b.y) - std::round(a.y)};
    if (!clips_.empty()) {
        // Each entry is already cut by all those below it, so the top alone is the effective clip
        // and a pop needs no recalculation. Rectangles that do not meet give size 0, not a
        // negative one.
        const Rect& o = clips_.back();
        float x0 = std::max(t.xMin(), o.xMin()), y0 = std::max(t.yMin(), o.yMin());
        float x1 = std::min(t.xMax(), o.xMax()), y1 = std::min(t.yMax(), o.yMax());
        t = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    clips_.push_back(t);
    ApplyClip();
}

void Painter::PopClip() {
    // The outermost clip (the screen) stays; an unmatched pop is the producer's bug, not a crash.
    if (clips_.size() > 1) clips_.pop_back();
    ApplyClip();
}

void Painter::ApplyClip() {
    if (clips_.empty()) {
        SDL_RenderSetClipRect(r_, nullptr);
        return;
    }
    const Rect& t = clips_.back();
    SDL_Rect r{static_cast<int>(t.x), static_cast<int>(t.y), static_cast<int>(t.width), static_cast<int>(t.height)};
    SDL_RenderSetClipRect(r_, &r);
}

// Draw asks this before each drawing command, so nothing depends on how SDL treats a clip
// rectangle of size zero.
bool Painter::clippedAway() const { return !clips_.empty() && (clips_.back().width <= 0 || clips_.back().height <= 0); }

// A command without a sprite is a plain coloured quad. With one, the steps must keep their order:
// texture region, flips, shrinking to the sprite's shape, then the cells, which read the final
// corners.
void Painter::DrawQuad(const DrawCommand& c) {
    const Tex* tex = nullptr;
    if (c.sprite) {
        if (c.sprite->placeholder || c.sprite->file.empty()) return DrawPlaceholder(c, c.sprite->name());
        tex = &TextureFor(c.sprite->file);
        if (!tex->texture) return DrawPlaceholder(c, c.sprite->name());
    }
    if (c.color.a <= 0) return;

    Vec2 quad[4] = {c.corners[0], c.corners[1], c.corners[2], c.corners[3]};
    // Starts with the whole texture, v running from 1 at the bottom to 0 at the top; the sprite's
    // rectangle narrows this below.
    Mesh m{quad, &vp_, ToSdl(c.color), 0, 1, 1, 0, {}};
    float spriteW = 1, spriteH = 1;
    if (tex) {
        Rect r = c.sprite->rect;
        // An empty sprite rectangle stands for the whole image.
        if (r.width <= 0 || r.height <= 0) r = {0, 0, static_cast<float>(tex->w), static_cast<float>(tex->h)};
        spriteW = r.width;
        spriteH = r.height;
        // Sprite rects count rows from the bottom of the image, textures from the top.
        m.u0 = r.xMin() / tex->w;
        m.u1 = r.xMax() / tex->w;
        // For an image 100 rows high, a rectangle from y 20 to 50 gives vBottom 0.8 and vTop 0.5.
        m.vBottom = 1 - r.yMin() / tex->h;
        m.vTop = 1 - r.yMax() / tex->h;
    }
    // Only the texture ends trade places; the quad stays where it is, and so does the side a fill
    // starts from.
    if (c.flipX) std::swap(m.u0, m.u1);
    if (c.flipY) std::swap(m.vBottom, m.vTop);

    // Measured along the edges in virtual pixels, so rotation does not change them. The ratios
    // below divide by both, hence the return on zero.
    const float quadW = Vec2::Distance(quad[0], quad[3]);
    const float quadH = Vec2::Distance(quad[0], quad[1]);
    if (quadW <= 0 || quadH <= 0) return;

    if (c.preserveAspect && tex && !c.sliced) {
        // Shrink to the sprite's shape, centred in the rectangle.
        float want = spriteW / spriteH, have = quadW / quadH;
        Vec2 shrunk[4];
        // A 100x50 sprite in a 100x100 quad: want 2, have 1, so fx stays 1, fy is 0.5 and y0 is
        // 0.25, which leaves a quarter free above and below.
        float fx = have > want ? want / have : 1, fy = have > want ? 1 : have / want;
        float x0 = (1 - fx) / 2, y0 = (1 - fy) / 2;
        shrunk[0] = Bilinear(quad, x0, y0);
        shrunk[1] = Bilinear(quad, x0, y0 + fy);
        shrunk[2] = Bilinear(quad, x0 + fx, y0 + fy);
        shrunk[3] = Bilinear(quad, x0 + fx, y0);
        // Filled through a second array because each new corner is computed from all four old
        // ones.
        std::copy(shrunk, shrunk + 4, quad);
    }

    if (c.sliced && tex) {
        const float* b = c.sprite->border;  // left, bottom, right, top in sprite pixels
        float l = b[0], bo = b[1], ri = b[2], to = b[3];
        // Borders larger than the rectangle shrink together, as the usual engines do.
        float sx = (l + ri) > quadW ? quadW / (l + ri) : 1, sy = (bo + to) > quadH ? quadH / (bo + to) : 1;
        // One border pixel of the sprite covers one virtual pixel of the quad, so corners keep
        // their size while the middle stretches. Borders of 30 and 30 on a width of 40 scale by
        // 2/3 to 20 each, which leaves the middle column no width.
        float qx[4] = {0, l * sx / quadW, 1 - ri * sx / quadW, 1};
        float qy[4] = {0, bo * sy / quadH, 1 - to * sy / quadH, 1};
        // Texture cuts use the unscaled borders: a shrunken border still shows all of its pixels.
        float tx[4] = {0, l / spriteW, 1 - ri / spriteW, 1};
        float ty[4] = {0, bo / spriteH, 1 - to / spriteH, 1};
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i) m.Cell(qx[i], qy[j], qx[i + 1], qy[j + 1], tx[i], ty[j], tx[i + 1], ty[j + 1]);
    } else if (c.fillMethod == 1 || c.fillMethod == 2) {
        // Method 1 fills along the width and 2 along the height; origin 1 starts at the far end.
        // An amount of 0.25 from there covers 0.75 to 1, and since the sprite fractions match, the
        // image is uncovered, not squeezed.
        float f = Mathf::Clamp01(c.fillAmount);
        float a0 = c.fillOrigin == 1 ? 1 - f : 0, a1 = c.fillOrigin == 1 ? 1 : f;
        if (c.fillMethod == 1) m.Cell(a0, 0, a1, 1, a0, 0, a1, 1);
        else m.Cell(0, a0, 1, a1, 0, a0, 1, a1);
    } else if (c.fillMethod == 3) {
        float f = Mathf::Clamp01(c.fillAmount);
        if (f > 0) {
            // Clockwise from the origin: 0 bottom, 1 right, 2 top, 3 left.
            static const float kStart[4] = {-90, 0, 90, 180};
            // Clamped because the origin indexes the table. A quarter from origin 2 runs from 90
            // to 0 degrees; the corner at 45 is added between them, so two triangles are drawn,
            // and without it the fan would cut the corner off.
            float start = kStart[std::clamp(c.fillOrigin, 0, 3)];
            float end = start - 360 * f;
            std::vector<float> angles{start};
            // Square corners sit at 45 + 90k; a fan edge must pass through each one it crosses.
            for (float a = std::floor((start - 45) / 90) * 90 + 45; a > end; a -= 90)
                if (a < start) angles.push_back(a);
            angles.push_back(end);
            // The angles descend from start to end, and each neighbouring pair makes one triangle
            // with the centre.
            for (size_t i = 0; i + 1 < angles.size(); ++i) {
                Vec2 p = SquareEdge(angles[i]), q = SquareEdge(angles[i + 1]);
                m.Tri(0.5f, 0.5f, p.x, p.y, q.x, q.y);
            }
        }
    } else {
        m.Cell(0, 0, 1, 1, 0, 0, 1, 1);
    }
    int tw = 0, th = 0;
    // If the size cannot be read, the triangles are drawn without the extra clipping.
    if (SDL_GetRendererOutputSize(r_, &tw, &th) == 0 && tw > 0 && th > 0)
        ClipOversize(m.verts, static_cast<float>(tw), static_cast<float>(th));
    if (m.verts.empty()) return;
    SDL_RenderGeometry(r_, tex ? tex->texture : nullptr, m.verts.data(), static_cast<int>(m.verts.size()), nullptr, 0);
}

// Stands in for a sprite whose image is missing or marked as a placeholder: a dark fill, a light
// frame and the label. Only the command's alpha is used, so fades still show while its tint does
// not.
void Painter::DrawPlaceholder(const DrawCommand& c, const std::string& label) {
    const float alpha = Mathf::Clamp01(c.color.a);
    if (alpha <= 0) return;
    const Vec2* q = c.corners;
    Mesh m{q, &vp_, ToSdl({0.22f, 0.22f, 0.26f, 0.6f * alpha}), 0, 1, 1, 0, {}};
    m.Cell(0, 0, 1, 1, 0, 0, 1, 1);
    SDL_RenderGeometry(r_, nullptr, m.verts.data(), static_cast<int>(m.verts.size()), nullptr, 0);
    // A thin frame just inside the edge, one target pixel wide, so a clip at the edge keeps it.
    const float quadW = Vec2::Distance(q[0], q[3]) * vp_.scale, quadH = Vec2::Distance(q[0], q[1]) * vp_.scale;
    if (quadW <= 0 || quadH <= 0) return;
    // One target pixel as a fraction of the quad: 1/200 for a side of 200 pixels. The cap of 0.5
    // lets opposite sides meet on tiny quads without crossing.
    const float fx = std::min(0.5f, 1 / quadW), fy = std::min(0.5f, 1 / quadH);
    Mesh frame{q, &vp_, ToSdl({0.85f, 0.85f, 0.85f, alpha}), 0, 1, 1, 0, {}};
    // The left and right strips take the full height, the other two only the space between, so no
    // pixel is blended twice at the corners of a translucent frame.
    frame.Cell(0, 0, fx, 1, 0, 0, 1, 1);
    frame.Cell(1 - fx, 0, 1, 1, 0, 0, 1, 1);
    frame.Cell(fx, 0, 1 - fx, fy, 0, 0, 1, 1);
    frame.Cell(fx, 1 - fy, 1 - fx, 1, 0, 0, 1, 1);
    SDL_RenderGeometry(r_, nullptr, frame.verts.data(), static_cast<int>(frame.verts.size()), nullptr, 0);

    Vec2 a = q[0], b = q[1], d = q[2], e = q[3];
    // Text is not rotated, so the label goes into the upright box around the corners, inset by 2;
    // boxes under 6 units on a side get none.
    float x0 = std::min({a.x, b.x, d.x, e.x}), x1 = std::max({a.x, b.x, d.x, e.x});
    float y0 = std::min({a.y, b.y, d.y, e.y}), y1 = std::max({a.y, b.y, d.y, e.y});
    if (x1 - x0 < 6 || y1 - y0 < 6) return;
    DrawCommand t;
    t.kind = DrawCommand::Kind::Text;
    t.text = label.empty() ? "?" : label;
    t.rect = {x0 + 2, y0 + 2, x1 - x0 - 4, y1 - y0 - 4};
    t.fontSize = 14;
    // 4 is the middle row and middle column, as DrawGlyphs splits it.
    t.alignment = 4;
    t.color = {1, 1, 1, alpha};
    PushClip(t.rect);
    DrawText(t);
    PopClip();
}

void Painter::DrawText(const DrawCommand& c) {
    if (c.text.empty() && c.runs.empty()) return;
    if (!Fonts::Ready()) return;  // reported once by Fonts
    // Effects go first so the text lies over them. The shadow moves one unit right and down, y
    // pointing up here.
    if (c.shadow) {
        Color e = c.effectColor;
        DrawGlyphs(c, {1, -1}, &e);
    }
    if (c.outline) {
        Color e = c.effectColor;
        // Signs are dropped because all four diagonals are drawn anyway: a distance of (1, -1)
        // puts copies at plus and minus 1 on both axes.
        const float dx = std::fabs(c.effectDistance.x), dy = std::fabs(c.effectDistance.y);
        for (Vec2 d : {Vec2{dx, dy}, Vec2{-dx, dy}, Vec2{dx, -dy}, Vec2{-dx, -dy}}) DrawGlyphs(c, d, &e);
    }
    DrawGlyphs(c, {0, 0}, nullptr);
}

// One pass over the text. The layout is computed anew but depends only on the command, so the
// effect passes break lines exactly like the main one.
void Painter::DrawGlyphs(const DrawCommand& c, Vec2 offset, const Color* tint) {
    std::vector<TextPiece> pieces;
    std::vector<Color> colors;
    // When runs are present they replace the command's own text and colour; a piece's run number
    // is its index into colors.
    if (c.runs.empty()) {
        pieces.push_back({c.text, 0});
        colors.push_back(c.color);
    } else {
        for (size_t i = 0; i < c.runs.size(); ++i) {
            pieces.push_back({c.runs[i].text, static_cast<int>(i)});
            colors.push_back(c.runs[i].color);
        }
    }
    TextLayout lay = LayoutText(pieces, c.fontSize, c.rect.width, c.wrap, c.lineSpacing);
    // Alignment counts across, then down, from the top left: 5 gives h = 2 and v = 1, right side
    // and middle row.
    const int h = std::clamp(c.alignment, 0, 8) % 3, v = std::clamp(c.alignment, 0, 8) / 3;
    // Upper edge of the text block in virtual pixels. Centred text that is too tall sticks out
    // evenly above and below.
    float top = v == 0 ? c.rect.yMax() : v == 1 ? c.rect.center().y + lay.height / 2 : c.rect.yMin() + lay.height;
    // Glyphs are made at the size they have on the target, 30 for a font size of 20 at scale 1.5,
    // so they are not stretched, while line breaks stay the same at every window size.
    const int px = std::max(1, static_cast<int>(std::lround(c.fontSize * vp_.scale)));
    for (size_t li = 0; li < lay.lines.size(); ++li) {
        const auto& line = lay.lines[li];
        float left = h == 0 ? c.rect.xMin() : h == 1 ? c.rect.center().x - line.width / 2 : c.rect.xMax() - line.width;
        // Glyph images are font-height tall, set in the middle of their line box.
        float lineTop = top - li * lay.lineStep - (lay.lineHeight - lay.fontHeight) / 2;
        Vec2 origin = vp_.ToTarget({left + offset.x, lineTop + offset.y});
        for (const auto& it : line.items) {
            // Use the reference before the next GlyphFor call, which may clear the map.
            const GlyphTex& g = GlyphFor(px, it.cp);
            if (!g.texture) continue;
            SDL_Color col = ToSdl(tint ? *tint : colors[static_cast<size_t>(it.run)]);
            if (col.a == 0) continue;
            // The texture is white and shared by all uses of the glyph, so colour and alpha must
            // be set before each copy.
            SDL_SetTextureColorMod(g.texture, col.r, col.g, col.b);
            SDL_SetTextureAlphaMod(g.texture, col.a);
            // Mesh effects (letter spacing) move single glyphs; y grows downwards on the target.
            Vec2 moved = it.index < c.glyphOffsets.size() ? c.glyphOffsets[it.index] : Vec2{};
            // Whole target pixels keep the glyphs crisp.
            SDL_FRect dst{std::round(origin.x + (it.x + moved.x) * vp_.scale) + g.offsetX,
                          std::round(origin.y - moved.y * vp_.scale),
                          static_cast<float>(g.w), static_cast<float>(g.h)};
            SDL_RenderCopyF(r_, g.texture, nullptr, &dst);
        }
    }
}

void Painter::DrawLine(const std::vector<Vec2>& points, float width, Color color) {
    if (points.size() < 2 || color.a <= 0) return;
    SDL_Color col = ToSdl(color);
    // Never thinner than one target pixel, so fine lines do not vanish when the picture is scaled
    // down.
    const float half = std::max(0.5f, width * vp_.scale * 0.5f);
    std::vector<SDL_Vertex> verts;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        Vec2 a = vp_.ToTarget(points[i]), b = vp_.ToTarget(points[i + 1]);
        Vec2 d = (b - a).normalized();
        // Repeated points have no direction to build a quad from.
        if (d == Vec2{}) continue;
        Vec2 n{-d.y * half, d.x * half};
        // Stretch along the segment by half the width, so corners of a frame close.
        Vec2 a2 = a - d * half, b2 = b + d * half;
        auto V = [&](Vec2 p) {
            SDL_Vertex v;
            v.position = {p.x, p.y};
            v.color = col;
            v.tex_coord = {0, 0};
            return v;
        };
        // Two triangles per segment: from (0, 0) to (10, 0) with half 2 they cover x -2 to 12 and
        // y -2 to 2.
        verts.insert(verts.end(), {V(a2 + n), V(b2 + n), V(b2 - n), V(a2 + n), V(b2 - n), V(a2 - n)});
    }
    if (!verts.empty()) SDL_RenderGeometry(r_, nullptr, verts.data(), static_cast<int>(verts.size()), nullptr, 0);
}

}  // namespace eng::sdl
