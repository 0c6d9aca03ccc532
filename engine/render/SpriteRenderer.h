#pragma once
// Draws a sprite on a world object. Simple mode shows the sprite at its own size (pixels over
// pixels per unit) around its pivot; sliced mode stretches it to `size` by its 9-slice border.
// A renderer without a sprite draws nothing; a missing sprite file draws as a labelled box.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Targets.h"
#include "engine/render/WorldRenderer.h"
#include "engine/res/ComponentRegistry.h"

namespace eng {

class Sprite;

enum class SpriteDrawMode { Simple, Sliced };

class SpriteRenderer : public WorldRenderer, public IColorTarget, public ISpriteTarget {
    ENG_COMPONENT(SpriteRenderer)
public:
    Color color = Color::white();
    bool flipX = false, flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;

    std::shared_ptr<Sprite> GetSprite() const override { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> s) override { sprite_ = std::move(s); }
    // By asset path ("Sprites/Ships/1/8"); empty clears.
    void SetSpritePath(const std::string& path);
    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }

    // World size in sliced mode; zero means the sprite's own size. Negative sides are refused.
    Vec2 size() const { return size_; }
    void SetSize(Vec2 s);

    // The drawn quad in world space: lower-left, upper-left, upper-right, lower-right. False
    // without a sprite.
    bool WorldCorners(Vec2 out[4]) const;

    void Emit(const Camera& camera, DrawList& out) const override;
    void ReadProperties(PropertyReader& r) override;
    std::string DumpInfo() const override;

private:
    std::shared_ptr<Sprite> sprite_;
    Vec2 size_{0, 0};
};

}  // namespace eng
