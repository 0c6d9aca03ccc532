#pragma once
// Many sprites cut from one PNG by a JSON index beside it:
//   {"image": "Sprites/UI/common",          optional; default: the atlas path itself
//    "pixelsPerUnit": 100,                  optional; for every sprite
//    "sprites": {"btn_ok": {"rect": [x, y, w, h], "pivot": [0.5, 0.5], "border": [l, b, r, t],
//                           "pixelsPerUnit": 100}}}
// Rects are pixels with y from the image's bottom edge, like Sprite::rect; only "rect" is required.
// Lookups never fail: a missing atlas or name gives a placeholder sprite, with one warning.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/res/Resources.h"

namespace eng {

class SpriteAtlas : public Asset {
public:
    // Cached by path until Engine::Shutdown; never null. Broken entries are reported by asset and
    // key and left out; an unreadable index leaves the atlas empty.
    static std::shared_ptr<SpriteAtlas> Load(const std::string& path);

    std::shared_ptr<Sprite> GetSprite(const std::string& name) const;
    bool Has(const std::string& name) const { return sprites_.count(name) > 0; }
    std::vector<std::string> names() const;
    size_t spriteCount() const { return sprites_.size(); }
    // The index could not be read (missing or not JSON).
    bool broken() const { return broken_; }

private:
    std::map<std::string, std::shared_ptr<Sprite>> sprites_;
    mutable std::map<std::string, std::shared_ptr<Sprite>> placeholders_;
    bool broken_ = false;
};

}  // namespace eng
