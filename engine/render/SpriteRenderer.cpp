/*
 * Places a sprite's quad in the world and turns it into one draw command. Emit takes the quad from
 * WorldCorners, passes each corner through the camera and leaves flipping and slicing to whoever
 * draws the command. WorldCorners depends only on the sprite, the mode, the size and the
 * transform, so it can also be asked outside drawing, as the screen locator does.
 */
#include "engine/render/SpriteRenderer.h"

#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Shape2D.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/res/PropertyReader.h"
#include "engine/res/Resources.h"

namespace eng {

void SpriteRenderer::SetSpritePath(const std::string& path) {
    sprite_ = path.empty() ? nullptr : Resources::LoadSprite(path);
}

void SpriteRenderer::SetSize(Vec2 s) {
    // Written as a negated >= so that NaN is refused too: comparisons with NaN are false, and `s.x
    // < 0` would let it through.
    if (!(s.x >= 0 && s.y >= 0)) {
        Log::Error("SpriteRenderer on ", gameObject_ ? gameObject_->path() : std::string("?"), ": size (", s.x, ", ",
                   s.y, ") has a negative side; it stays (", size_.x, ", ", size_.y, ")");
        return;
    }
    size_ = s;
}

bool SpriteRenderer::WorldCorners(Vec2 out[4]) const {
    if (!sprite_) return false;
    // A value of 0 or less would break the division below, so 100 stands in. A rect 128 pixels
    // wide is then 1.28 units wide.
    float ppu = sprite_->pixelsPerUnit > 0 ? sprite_->pixelsPerUnit : 100.0f;
    Vec2 natural{sprite_->rect.width / ppu, sprite_->rect.height / ppu};
    bool useSize = drawMode == SpriteDrawMode::Sliced && (size_.x > 0 || size_.y > 0);
    Vec2 wh = useSize ? size_ : natural;
    // The pivot is a fraction of the quad and lands on the object's origin: with width 2 and pivot
    // 0.5 the quad runs from -1 to 1, with pivot 0 from 0 to 2.
    float x0 = -sprite_->pivot.x * wh.x, y0 = -sprite_->pivot.y * wh.y;
    auto a = detail::Affine::Of(transform());
    out[0] = a.Apply({x0, y0});
    out[1] = a.Apply({x0, y0 + wh.y});
    out[2] = a.Apply({x0 + wh.x, y0 + wh.y});
    out[3] = a.Apply({x0 + wh.x, y0});
    return true;
}

void SpriteRenderer::Emit(const Camera& camera, DrawList& out) const {
    Vec2 world[4];
    if (!WorldCorners(world)) return;
    DrawCommand c;
    c.kind = DrawCommand::Kind::Sprite;
    c.path = gameObject_->path();
    float z = transform()->position().z;
    // The corners are 2D, so all four take the object's own z.
    for (int i = 0; i < 4; ++i) c.corners[i] = camera.WorldToScreenPoint({world[i].x, world[i].y, z});
    c.sprite = sprite_;
    c.color = color;
    // The corners keep their order when flipped; the flip travels only as these flags.
    c.flipX = flipX;
    c.flipY = flipY;
    c.sliced = drawMode == SpriteDrawMode::Sliced;
    out.commands.push_back(std::move(c));
}

void SpriteRenderer::ReadProperties(PropertyReader& r) {
    WorldRenderer::ReadProperties(r);
    std::string path;
    if (r.Read("sprite", path)) SetSpritePath(path);
    r.Read("color", color);
    r.Read("flipX", flipX);
    r.Read("flipY", flipY);
    r.ReadEnum("drawMode", drawMode, {{"simple", SpriteDrawMode::Simple}, {"sliced", SpriteDrawMode::Sliced}});
    // Read into a copy, so a negative side never reaches size_.
    Vec2 s = size_;
    if (r.Read("size", s)) {
        if (s.x < 0 || s.y < 0) r.Error("size", "must not have a negative side; the sprite's own size used");
        else size_ = s;
    }
}

std::string SpriteRenderer::DumpInfo() const {
    std::ostringstream s;
    s << (sprite_ ? sprite_->path : std::string("no sprite")) << ", order " << sortingOrder;
    if (sortingLayerName != "Default") s << " in " << sortingLayerName;
    if (!enabled()) s << ", disabled";
    return s.str();
}

REGISTER_COMPONENT(SpriteRenderer);

}  // namespace eng
