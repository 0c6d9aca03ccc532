// Where a world object shows on the screen, for the harness's taps and drags: the middle of its
// sprite, else of its collider, else its position, through the main camera. UI objects are left to
// whoever locates UI.
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"

namespace eng {

namespace {
bool LocateWorldObject(const GameObject* go, Vec2& out) {
    if (!go || go->rectTransform()) return false;
    Camera* cam = Camera::main();
    if (!cam) return false;
    Vec2 world = go->transform()->position();
    Vec2 corners[4];
    auto* sprite = go->GetComponent<SpriteRenderer>();
    auto* collider = go->GetComponent<Collider2D>();
    if (sprite && sprite->isVisible() && sprite->WorldCorners(corners))
        world = (corners[0] + corners[1] + corners[2] + corners[3]) * 0.25f;
    else if (collider && collider->isActiveAndEnabled())
        world = collider->bounds().center();
    Vec3 s = cam->WorldToScreenPoint({world.x, world.y, go->transform()->position().z});
    out = {s.x, s.y};
    return true;
}

const bool g_installed = [] {
    auto& locator = testing::Harness::screenPointLocator();
    auto previous = locator;
    locator = [previous](const GameObject* go, Vec2& out) {
        if (previous && previous(go, out)) return true;
        return LocateWorldObject(go, out);
    };
    return true;
}();
}  // namespace

}  // namespace eng
