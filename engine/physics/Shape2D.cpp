#include "engine/physics/Shape2D.h"

#include <cmath>
#include <limits>

#include "engine/core/Transform.h"

namespace eng::detail {

namespace {
constexpr float kTouch = 1e-6f;

Vec2 Perp(Vec2 v) { return {-v.y, v.x}; }

// Closest point of segment a-b to p.
Vec2 OnSegment(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 e = b - a;
    float len2 = e.sqrMagnitude();
    if (len2 <= 0) return a;
    float s = Mathf::Clamp01(Vec2::Dot(p - a, e) / len2);
    return a + e * s;
}

// First t >= 0 where the ray o + d t meets the circle (c, r); the ray starts outside.
bool RayCircle(Vec2 o, Vec2 d, Vec2 c, float r, float& t) {
    if (r <= 0) return false;
    Vec2 m = o - c;
    float b = Vec2::Dot(m, d);
    if (b > 0 && m.sqrMagnitude() > r * r) return false;
    // Through the perpendicular offset rather than b*b - (m*m - r*r): far from the origin the
    // textbook form cancels away most of the digits.
    Vec2 q = m - d * b;
    float h2 = r * r - q.sqrMagnitude();
    if (h2 < 0) return false;
    t = std::max(0.0f, -b - std::sqrt(h2));
    return true;
}
}  // namespace

Affine Affine::Of(const Transform* t) {
    Affine a;
    for (; t; t = t->parent()) {
        Vec3 s = t->localScale();
        Vec3 p = t->localPosition();
        float deg = t->localRotation();
        float c = 1, sn = 0;
        if (deg != 0) {
            c = std::cos(deg * Mathf::Deg2Rad);
            sn = std::sin(deg * Mathf::Deg2Rad);
        }
        auto lin = [&](Vec2 v) {
            v = {v.x * s.x, v.y * s.y};
            return Vec2{v.x * c - v.y * sn, v.x * sn + v.y * c};
        };
        a.origin = lin(a.origin) + Vec2{p.x, p.y};
        a.ax = lin(a.ax);
        a.ay = lin(a.ay);
    }
    return a;
}

void Shape2D::ComputeBounds() {
    if (kind == Kind::Circle) {
        bounds = {center.x - radius, center.y - radius, radius * 2, radius * 2};
        return;
    }
    if (points.empty()) {
        bounds = {};
        return;
    }
    float x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
    for (Vec2 p : points) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    bounds = {x0, y0, x1 - x0, y1 - y0};
}

bool Shape2D::Contains(Vec2 p) const {
    if (kind == Kind::Circle) return (p - center).sqrMagnitude() <= radius * radius;
    size_t n = points.size();
    if (n < 3) return false;
    // Even-odd crossings, so concave outlines work; the outline itself counts as inside.
    bool inside = false;
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        Vec2 a = points[j], b = points[i];
        if ((OnSegment(p, a, b) - p).sqrMagnitude() <= kTouch * kTouch) return true;
        if ((a.y > p.y) != (b.y > p.y)) {
            float x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (p.x < x) inside = !inside;
        }
    }
    return inside;
}

Vec2 Shape2D::ClosestPoint(Vec2 p, float& distance) const {
    if (kind == Kind::Circle) {
        Vec2 d = p - center;
        float m = d.magnitude();
        if (m <= radius) {
            distance = 0;
            return p;
        }
        distance = m - radius;
        return center + d * (radius / m);
    }
    if (Contains(p)) {
        distance = 0;
        return p;
    }
    float best = std::numeric_limits<float>::infinity();
    Vec2 bestPoint = points.empty() ? p : points[0];
    size_t n = points.size();
    for (size_t i = 0; i < n; ++i) {
        Vec2 q = OnSegment(p, points[i], points[(i + 1) % n]);
        float d2 = (q - p).sqrMagnitude();
        if (d2 < best) best = d2, bestPoint = q;
    }
    distance = std::sqrt(best);
    return bestPoint;
}

bool CastCircle(const Shape2D& s, Vec2 origin, float radius, Vec2 dir, float maxDistance, CastResult& out) {
    float d0 = 0;
    Vec2 near = s.ClosestPoint(origin, d0);
    if (d0 <= radius) {
        out.distance = 0;
        out.point = near;
        out.normal = d0 > kTouch ? (origin - near) / d0 : -dir;
        return true;
    }
    if (dir.sqrMagnitude() == 0) return false;

    float bestT = std::numeric_limits<float>::infinity();
    Vec2 bestNormal;
    auto offer = [&](float t, Vec2 normal) {
        if (t >= 0 && t < bestT) bestT = t, bestNormal = normal;
    };

    if (s.kind == Shape2D::Kind::Circle) {
        float r = s.radius + radius;
        float t;
        if (RayCircle(origin, dir, s.center, r, t)) offer(t, (origin + dir * t - s.center) / r);
    } else {
        // The swept circle meets the polygon where its centre meets the polygon grown by the radius:
        // a capsule around every edge (the inside is out of reach, the start is outside).
        size_t n = s.points.size();
        for (size_t i = 0; i < n; ++i) {
            Vec2 a = s.points[i], b = s.points[(i + 1) % n];
            Vec2 e = b - a;
            float len = e.magnitude();
            if (len > 0) {
                Vec2 nrm = Perp(e) / len;
                float dn = Vec2::Dot(dir, nrm);
                if (dn != 0) {
                    float side = Vec2::Dot(origin - a, nrm);
                    // A ray has one line per edge and meets it from the side it starts on.
                    float first = radius == 0 ? (side >= 0 ? 1.0f : -1.0f) : 1.0f;
                    for (float sgn : {first, -first}) {
                        float t = (sgn * radius - side) / dn;
                        Vec2 c = origin + dir * t;
                        float along = Vec2::Dot(c - a, e) / (len * len);
                        if (along >= 0 && along <= 1) offer(t, nrm * sgn);
                        if (radius == 0) break;
                    }
                }
            }
            float t;
            if (RayCircle(origin, dir, a, radius, t)) offer(t, (origin + dir * t - a) / radius);
        }
    }
    if (!(bestT <= maxDistance)) return false;
    out.distance = bestT;
    out.normal = bestNormal;
    out.point = origin + dir * bestT - bestNormal * radius;
    return true;
}

}  // namespace eng::detail
