/*
 * Answers overlap and cast queries by testing the registered colliders one after another. Each
 * query supplies a shape test to Collect, which filters by activity and layer, builds the world
 * shape, runs the test and sorts the matches by distance and then by creation order. Single-result
 * queries take the front of that sorted list, so they agree with their All versions. Negative
 * radii and distances are logged and treated as 0 before the search. LoadLayers is separate: it
 * reads the layer names from a JSON asset.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Shape2D.h"
#include "engine/res/Resources.h"

namespace eng {

namespace {
// Distances closer than this count as equal, so rounding differences between shape kinds never
// outvote the creation order.
constexpr double kTieQuantum = 1e-4;

struct Found {
    double key;
    uint64_t creation;
    Collider2D* collider;
    detail::CastResult cast;
};

bool InMask(const Collider2D* c, int mask) {
    int layer = c->gameObject()->layer;
    // Shifting a 32-bit value by a negative count or by 32 and more is undefined, so such layers
    // match no mask.
    if (layer < 0 || layer > 31) return false;
    // The unsigned cast keeps the shift well defined for masks with bit 31 set, such as -1. Mask 6
    // selects layers 1 and 2.
    return ((static_cast<uint32_t>(mask) >> layer) & 1u) != 0;
}

float CheckedRadius(float r, const char* query) {
    // NaN fails this comparison too and so ends up as 0.
    if (r >= 0) return r;
    Log::Error("Physics2D.", query, ": radius ", r, " is negative; 0 used");
    return 0;
}

float CheckedDistance(float d, const char* query) {
    if (d >= 0) return d;
    Log::Error("Physics2D.", query, ": max distance ", d, " is negative; 0 used");
    return 0;
}

// Cheap reject: does the swept circle reach the grown bounds at all?
bool SweepTouchesBounds(Vec2 o, Vec2 d, float maxDistance, const Rect& b, float grow) {
    float lo[2] = {b.x - grow, b.y - grow}, hi[2] = {b.xMax() + grow, b.yMax() + grow};
    float org[2] = {o.x, o.y}, dir[2] = {d.x, d.y};
    // The part of the path inside the bounds, narrowed axis by axis; once it is empty there is no
    // hit. From (0, 0) along (1, 0), a box spanning x 2 to 3 gives 2 to 3, but with maxDistance 1
    // the end drops to 1 and the box is rejected.
    float tmin = 0, tmax = maxDistance;
    for (int i = 0; i < 2; ++i) {
        // No movement on this axis: dividing would give infinities or NaN, so the origin itself
        // must lie between the two sides. With a zero direction this becomes a plain
        // point-in-rectangle test, which is how the overlap queries use it.
        if (dir[i] == 0) {
            if (org[i] < lo[i] || org[i] > hi[i]) return false;
            continue;
        }
        float t1 = (lo[i] - org[i]) / dir[i], t2 = (hi[i] - org[i]) / dir[i];
        // Moving in the negative direction meets the high side first.
        if (t1 > t2) std::swap(t1, t2);
        tmin = std::max(tmin, t1);
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return false;
    }
    return true;
}

// Runs `test` on every eligible collider and returns the matches nearest first. The test fills the
// CastResult, whose distance becomes the sort key.
template <class Test> std::vector<Found> Collect(int mask, Test test) {
    std::vector<Found> found;
    detail::Shape2D shape;  // one buffer for every collider of the query
    for (Collider2D* c : detail::RegisteredColliders()) {
        // Activity is tested again here, since a collider can be listed while its enabled flag is
        // already false.
        if (!c->isActiveAndEnabled() || !InMask(c, mask)) continue;
        c->BuildShape(shape);
        detail::CastResult r;
        if (!test(shape, r)) continue;
        found.push_back({std::nearbyint(static_cast<double>(r.distance) / kTieQuantum), c->creationIndex(), c, r});
    }
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        // Comparing rounded keys keeps the ordering consistent. Treating any two distances within
        // a tolerance as equal would not be transitive, which std::sort requires.
        return a.key != b.key ? a.key < b.key : a.creation < b.creation;
    });
    return found;
}

std::vector<Collider2D*> Colliders(const std::vector<Found>& found) {
    std::vector<Collider2D*> out;
    out.reserve(found.size());
    for (auto& f : found) out.push_back(f.collider);
    return out;
}

std::vector<Found> OverlapCircleFound(Vec2 p, float radius, int mask) {
    radius = CheckedRadius(radius, "OverlapCircle");
    return Collect(mask, [&](const detail::Shape2D& s, detail::CastResult& r) {
        // The bounds check gets a little slack so that rounding cannot reject a shape the exact
        // test below would accept. Touching at exactly the radius counts as an overlap.
        if (!SweepTouchesBounds(p, {}, 0, s.bounds, radius + 1e-4f)) return false;
        float d;
        r.point = s.ClosestPoint(p, d);
        r.distance = d;
        return d <= radius;
    });
}

std::vector<Found> OverlapPointFound(Vec2 p, int mask) {
    return Collect(mask, [&](const detail::Shape2D& s, detail::CastResult& r) {
        // The cheap bounds check runs first, so Contains is spared for shapes that are clearly
        // elsewhere.
        if (!SweepTouchesBounds(p, {}, 0, s.bounds, 1e-4f) || !s.Contains(p)) return false;
        r.point = p;
        return true;
    });
}

// Shared by rays and circle casts; a ray is a circle of radius 0. The caller must have checked
// radius and maxDistance already.
std::vector<RaycastHit2D> CastAll(Vec2 origin, float radius, Vec2 direction, float maxDistance, int mask,
                                  bool firstOnly) {
    // Unit length makes distances along the path world units, whatever length the caller passed:
    // (3, 4) becomes (0.6, 0.8).
    Vec2 dir = direction.normalized();
    auto found = Collect(mask, [&](const detail::Shape2D& s, detail::CastResult& r) {
        return SweepTouchesBounds(origin, dir, maxDistance, s.bounds, radius + 1e-4f) &&
               detail::CastCircle(s, origin, radius, dir, maxDistance, r);
    });
    // The cut comes after the full search, because the registered list has no distance order and
    // the nearest hit is known only once all are sorted.
    if (firstOnly && found.size() > 1) found.resize(1);
    std::vector<RaycastHit2D> hits;
    hits.reserve(found.size());
    // An infinite or zero maxDistance gives no usable fraction, so it is reported as 0. Otherwise
    // a hit at 2.5 of 10 has fraction 0.25.
    bool bounded = std::isfinite(maxDistance) && maxDistance > 0;
    for (auto& f : found) {
        RaycastHit2D h;
        h.collider = f.collider;
        h.transform = f.collider->transform();
        h.point = f.cast.point;
        h.normal = f.cast.normal;
        h.distance = f.cast.distance;
        h.fraction = bounded ? f.cast.distance / maxDistance : 0.0f;
        hits.push_back(h);
    }
    return hits;
}
}  // namespace

Collider2D* Physics2D::OverlapCircle(Vec2 point, float radius, int layerMask) {
    auto f = OverlapCircleFound(point, radius, layerMask);
    return f.empty() ? nullptr : f.front().collider;
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 point, float radius, int layerMask) {
    return Colliders(OverlapCircleFound(point, radius, layerMask));
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, int layerMask) {
    auto f = OverlapPointFound(point, layerMask);
    return f.empty() ? nullptr : f.front().collider;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, int layerMask) {
    return Colliders(OverlapPointFound(point, layerMask));
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float maxDistance, int layerMask) {
    auto hits = CastAll(origin, 0, direction, CheckedDistance(maxDistance, "Raycast"), layerMask, true);
    // A miss is a default-constructed hit, not an error.
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float maxDistance, int layerMask) {
    return CastAll(origin, 0, direction, CheckedDistance(maxDistance, "RaycastAll"), layerMask, false);
}

RaycastHit2D Physics2D::CircleCast(Vec2 origin, float radius, Vec2 direction, float maxDistance, int layerMask) {
    auto hits = CastAll(origin, CheckedRadius(radius, "CircleCast"), direction,
                        CheckedDistance(maxDistance, "CircleCast"), layerMask, true);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::CircleCastAll(Vec2 origin, float radius, Vec2 direction, float maxDistance,
                                                   int layerMask) {
    return CastAll(origin, CheckedRadius(radius, "CircleCastAll"), direction,
                   CheckedDistance(maxDistance, "CircleCastAll"), layerMask, false);
}

// Counts the registered colliders, not all that exist; inactive ones normally drop out through
// Refresh.
size_t Physics2D::colliderCount() { return detail::RegisteredColliders().size(); }

// False has two meanings: either nothing could be read and the old names remain, or the new names
// were applied with some entries reported and dropped.
bool Physics2D::LoadLayers(const std::string& assetPath) {
    auto asset = Resources::LoadText(assetPath);
    if (!asset) {
        Log::Error("Physics2D: layers asset \"", assetPath, "\" is missing; the layer names stay as they are");
        return false;
    }
    std::string where = "Physics2D: layers asset \"" + assetPath + "\" (" + asset->file + ")";
    nlohmann::json root;
    std::string err;
    if (!ParseJson(asset->text, root, &err)) {
        Log::Error(where, " is not valid JSON: ", err, "; the layer names stay as they are");
        return false;
    }
    // The order matters: contains guards the [] access, which on this non-const object would
    // insert a missing key.
    if (!root.is_object() || !root.contains("layers") || !root["layers"].is_array()) {
        Log::Error(where, ": key \"layers\" must be a list of names; the layer names stay as they are");
        return false;
    }
    // From here on problems only clear `ok`; the remaining entries are still read and applied.
    bool ok = true;
    for (auto it = root.begin(); it != root.end(); ++it)
        if (it.key() != "layers") {
            Log::Error(where, ": unknown key \"", it.key(), "\"");
            ok = false;
        }
    const auto& list = root["layers"];
    if (list.size() > 32) {
        Log::Error(where, ": key \"layers\" has ", list.size(), " entries; only the first 32 are layers");
        ok = false;
    }
    std::vector<std::string> names;
    for (size_t i = 0; i < list.size() && i < 32; ++i) {
        std::string key = "\"layers\"[" + std::to_string(i) + "]";
        if (!list[i].is_string()) {
            Log::Error(where, ": key ", key, " must be a string; the layer is left unused");
            // The empty entry holds the place, because position is the layer number. In ["A", 5,
            // "B"], B must stay layer 2.
            names.emplace_back();
            ok = false;
            continue;
        }
        std::string name = list[i].get<std::string>();
        auto dup = std::find(names.begin(), names.end(), name);
        // Empty names mark unused layers and may repeat. For a repeated real name the first one
        // wins, so a name leads to a single layer.
        if (!name.empty() && dup != names.end()) {
            Log::Error(where, ": key ", key, ": \"", name, "\" is already layer ", dup - names.begin(),
                       "; the layer is left unused");
            name.clear();
            ok = false;
        }
        names.push_back(std::move(name));
    }
    // Reached even when `ok` is false, so one bad entry does not cost the good names.
    LayerMask::SetLayerNames(names);
    return ok;
}

}  // namespace eng
