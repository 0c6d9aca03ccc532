/*
 * Keeps the list of colliders that the queries walk and builds each collider's world shape on
 * demand. Activity changes and SetEnabled end in Refresh, which adds or removes the collider so
 * that the list matches its state. BuildShape maps the local outline through the transform into a
 * buffer; bounds and OverlapPoint use it with a temporary one, so no shape is cached and a moved
 * object needs no notification. Setters and ReadProperties check sizes and outlines and keep the
 * old value when they refuse one.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/res/PropertyReader.h"

namespace eng {

namespace {
// Non-owning pointers. A collider is in here exactly once while its registered_ is true and not at
// all otherwise; Refresh and the destructor maintain that.
std::vector<Collider2D*> g_registered;
uint64_t g_nextCreation = 0;

// Fills a temporary list first, so `out` is untouched unless the whole list is good. One malformed
// point rejects all of them, and the error names its index.
bool ReadPointList(PropertyReader& r, const char* key, std::vector<Vec2>& out) {
    nlohmann::json v;
    if (!r.ReadJson(key, v)) return false;
    std::vector<Vec2> pts;
    if (!v.is_array()) {
        r.Error(key, "expected a list of [x, y] points");
        return false;
    }
    for (size_t i = 0; i < v.size(); ++i) {
        const auto& p = v[i];
        if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) {
            r.Error(key, "point " + std::to_string(i) + " must be [x, y]");
            return false;
        }
        pts.push_back({p[0].get<float>(), p[1].get<float>()});
    }
    out = std::move(pts);
    return true;
}
}  // namespace

// Hands out the live list, not a copy: a Refresh that adds or removes a collider during a loop
// over it invalidates the loop's iterators.
const std::vector<Collider2D*>& detail::RegisteredColliders() { return g_registered; }

Collider2D::Collider2D() : creation_(g_nextCreation++) {}

// A copy is a new collider: its own place in the creation order, unknown to the queries until attached.
Collider2D::Collider2D(const Collider2D& o)
    : Component(o), offset(o.offset), isTrigger(o.isTrigger), enabled_(o.enabled_), creation_(g_nextCreation++) {}

Collider2D::~Collider2D() {
    // Without this the queries would follow a dangling pointer. The flag guards the erase, because
    // erasing the end iterator for an unlisted collider is undefined.
    if (registered_) g_registered.erase(std::find(g_registered.begin(), g_registered.end(), this));
}

void Collider2D::SetEnabled(bool value) {
    if (value == enabled_) return;
    enabled_ = value;
    Refresh();
}

bool Collider2D::isActiveAndEnabled() const {
    if (!enabled_ || !alive() || !gameObject_) return false;
    // One inactive or dead ancestor is enough to switch the collider off, so the whole chain is
    // checked, starting with its own object.
    for (const GameObject* g = gameObject_; g; g = g->parent())
        if (!g->activeSelf() || !g->alive()) return false;
    return true;
}

void Collider2D::OnActiveChanged() { Refresh(); }

void Collider2D::Refresh() {
    bool want = isActiveAndEnabled();
    // Makes repeated calls harmless: no second entry is pushed and no absent one erased.
    if (want == registered_) return;
    registered_ = want;
    if (want) g_registered.push_back(this);
    else g_registered.erase(std::find(g_registered.begin(), g_registered.end(), this));
}

// Rebuilds the shape on each call, so it follows the current transform; keep the result when it is
// needed several times.
Rect Collider2D::bounds() const {
    detail::Shape2D s;
    BuildShape(s);
    return s.bounds;
}

bool Collider2D::OverlapPoint(Vec2 p) const {
    detail::Shape2D s;
    BuildShape(s);
    return s.Contains(p);
}

std::string Collider2D::Where() const {
    return std::string(TypeName()) + " on " + (gameObject_ ? gameObject_->path() : std::string("(no object)"));
}

void Collider2D::ReadProperties(PropertyReader& r) {
    r.Read("offset", offset);
    r.Read("isTrigger", isTrigger);
    // Writes the field without Refresh, so the list itself changes only when Refresh next runs.
    // Physics2D also tests isActiveAndEnabled per collider, so a disabled one is skipped
    // meanwhile.
    r.Read("enabled", enabled_);
}

// ---- circle -------------------------------------------------------------

void CircleCollider2D::SetRadius(float r) {
    // Written as a negated comparison so that NaN is refused along with negative values; 0 is
    // allowed.
    if (!(r >= 0)) {
        Log::Error(Where(), ": radius ", r, " is negative; it stays ", radius_);
        return;
    }
    radius_ = r;
}

void CircleCollider2D::BuildShape(detail::Shape2D& out) const {
    auto a = detail::Affine::Of(transform());
    out.kind = detail::Shape2D::Kind::Circle;
    // The offset passes through the transform as well, so it turns and scales with the object.
    out.center = a.Apply(offset);
    // Uneven scale keeps a circle: the larger axis decides, as players expect from the sprite's size.
    out.radius = radius_ * std::max(a.ax.magnitude(), a.ay.magnitude());
    out.ComputeBounds();
}

void CircleCollider2D::ReadProperties(PropertyReader& r) {
    Collider2D::ReadProperties(r);
    // Read into a copy, so a refused value never reaches radius_.
    float v = radius_;
    if (r.Read("radius", v)) {
        if (v < 0) r.Error("radius", "must not be negative; " + std::to_string(radius_) + " kept");
        else radius_ = v;
    }
}

std::string CircleCollider2D::DumpInfo() const {
    std::ostringstream s;
    s << "radius " << radius_;
    if (!enabled()) s << ", disabled";
    return s.str();
}

// ---- box ----------------------------------------------------------------

void BoxCollider2D::SetSize(Vec2 s) {
    // Both sides must pass, and NaN in either one fails the test. A side of 0 is accepted.
    if (!(s.x >= 0 && s.y >= 0)) {
        Log::Error(Where(), ": size (", s.x, ", ", s.y, ") has a negative side; it stays (", size_.x, ", ", size_.y,
                   ")");
        return;
    }
    size_ = s;
}

void BoxCollider2D::BuildShape(detail::Shape2D& out) const {
    auto a = detail::Affine::Of(transform());
    // Corners are the offset plus or minus half the size: size (2, 1) at offset (3, 0) spans x 2
    // to 4 and y -0.5 to 0.5 before the transform. They are added in order around the box, since
    // the points form an outline.
    Vec2 h = size_ * 0.5f;
    out.kind = detail::Shape2D::Kind::Polygon;
    // The buffer may still hold the outline of the collider built before this one.
    out.points.clear();
    out.points.push_back(a.Apply(offset + Vec2{-h.x, -h.y}));
    out.points.push_back(a.Apply(offset + Vec2{-h.x, h.y}));
    out.points.push_back(a.Apply(offset + Vec2{h.x, h.y}));
    out.points.push_back(a.Apply(offset + Vec2{h.x, -h.y}));
    out.ComputeBounds();
}

void BoxCollider2D::ReadProperties(PropertyReader& r) {
    Collider2D::ReadProperties(r);
    Vec2 v = size_;
    if (r.Read("size", v)) {
        if (v.x < 0 || v.y < 0) r.Error("size", "must not have a negative side; the default size kept");
        else size_ = v;
    }
}

std::string BoxCollider2D::DumpInfo() const {
    std::ostringstream s;
    s << "size " << size_.x << "x" << size_.y;
    if (!enabled()) s << ", disabled";
    return s.str();
}

// ---- polygon ------------------------------------------------------------

void PolygonCollider2D::SetPoints(std::vector<Vec2> pts) {
    if (pts.size() < 3) {
        Log::Error(Where(), ": an outline needs at least 3 points, got ", pts.size(), "; it stays");
        return;
    }
    points_ = std::move(pts);
}

void PolygonCollider2D::BuildShape(detail::Shape2D& out) const {
    auto a = detail::Affine::Of(transform());
    out.kind = detail::Shape2D::Kind::Polygon;
    out.points.clear();
    // The offset is added in local space, before scale and rotation, just as for the box.
    for (Vec2 p : points_) out.points.push_back(a.Apply(offset + p));
    out.ComputeBounds();
}

void PolygonCollider2D::ReadProperties(PropertyReader& r) {
    Collider2D::ReadProperties(r);
    std::vector<Vec2> pts;
    if (ReadPointList(r, "points", pts)) {
        // An outline that parsed well can still be too short; points_ is replaced only after both
        // checks.
        if (pts.size() < 3) r.Error("points", "an outline needs at least 3 points; the default square kept");
        else points_ = std::move(pts);
    }
}

std::string PolygonCollider2D::DumpInfo() const {
    std::ostringstream s;
    s << points_.size() << " points";
    if (!enabled()) s << ", disabled";
    return s.str();
}

REGISTER_COMPONENT(CircleCollider2D);
REGISTER_COMPONENT(BoxCollider2D);
REGISTER_COMPONENT(PolygonCollider2D);

}  // namespace eng
