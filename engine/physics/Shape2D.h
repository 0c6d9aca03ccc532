#pragma once
// World-space shapes of the colliders and the few geometric tests the queries need. A box is a
// polygon by the time it gets here, so there are only two kinds.
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Transform;

namespace detail {

// Local-to-world mapping of a transform chain: every level is rotate, scale, translate, so the
// whole chain is one affine map (a parent's uneven scale under a child's rotation makes it a skew).
struct Affine {
    Vec2 origin, ax{1, 0}, ay{0, 1};
    Vec2 Apply(Vec2 p) const { return origin + ax * p.x + ay * p.y; }
    static Affine Of(const Transform* t);
};

struct Shape2D {
    enum class Kind { Circle, Polygon };
    Kind kind = Kind::Circle;
    Vec2 center;
    float radius = 0;
    std::vector<Vec2> points;  // polygon, world space, either winding
    Rect bounds;

    void ComputeBounds();
    bool Contains(Vec2 p) const;
    // Nearest point of the shape (its inside counts) and the distance to it; 0 inside.
    Vec2 ClosestPoint(Vec2 p, float& distance) const;
};

struct CastResult {
    float distance = 0;
    Vec2 point, normal;
};

// Sweeps a circle of `radius` (0: a ray) from `origin` along unit `dir` (may be zero) up to
// `maxDistance`. A start that already touches is a hit at distance 0.
bool CastCircle(const Shape2D& s, Vec2 origin, float radius, Vec2 dir, float maxDistance, CastResult& out);

}  // namespace detail
}  // namespace eng
