#pragma once
// Physics queries over the active, enabled colliders. Every list comes nearest first; colliders at
// the same distance (to 1e-4 world units) come in their creation order, so the same scene
// always answers the same way. An overlap's distance is from the query point to the shape (0 when
// inside); a cast's is how far it travelled to first contact (0 when it starts touching).
// Layer masks are bit masks over the object's layer (LayerMask::GetMask); the default takes all.
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"

namespace eng {

struct RaycastHit2D {
    Ref<Collider2D> collider;  // null: nothing was hit
    Ref<Transform> transform;
    Vec2 point;   // contact point on the collider
    Vec2 normal;  // surface normal at the contact, pointing back toward the query
    float distance = 0;
    float fraction = 0;  // distance / maxDistance (0 for an unlimited query)
    explicit operator bool() const { return collider.get() != nullptr; }
};

class Physics2D {
public:
    static constexpr int AllLayers = -1;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static Collider2D* OverlapCircle(Vec2 point, float radius, int layerMask = AllLayers);
    static std::vector<Collider2D*> OverlapCircleAll(Vec2 point, float radius, int layerMask = AllLayers);
    static Collider2D* OverlapPoint(Vec2 point, int layerMask = AllLayers);
    static std::vector<Collider2D*> OverlapPointAll(Vec2 point, int layerMask = AllLayers);

    // `direction` need not be unit length; a zero direction finds only what the start touches.
    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float maxDistance = Infinity,
                                int layerMask = AllLayers);
    static std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float maxDistance = Infinity,
                                                int layerMask = AllLayers);
    static RaycastHit2D CircleCast(Vec2 origin, float radius, Vec2 direction, float maxDistance = Infinity,
                                   int layerMask = AllLayers);
    static std::vector<RaycastHit2D> CircleCastAll(Vec2 origin, float radius, Vec2 direction,
                                                   float maxDistance = Infinity, int layerMask = AllLayers);

    // The layer names as data: {"layers": ["Default", "TransparentFX", "", ...]}, index = layer,
    // "" for an unused slot. A broken entry is reported (asset and key) and left unused; an
    // unreadable asset is reported and the current names stay. False when anything was wrong.
    static bool LoadLayers(const std::string& assetPath = "Settings/Layers");

    // Colliders the queries currently see.
    static size_t colliderCount();
};

}  // namespace eng
