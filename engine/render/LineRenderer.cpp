/*
 * Holds the points of a polyline and turns them into a single Line command in screen pixels when a
 * camera asks for it. The width, count and index checks log an error and leave the line as it was,
 * and ReadProperties likewise keeps the old value when the new one is malformed.
 */
#include "engine/render/LineRenderer.h"

#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/res/PropertyReader.h"

namespace eng {

// Opens each error message; works without an object too, giving "?" for the path.
std::string LineRenderer::Where() const {
    return "LineRenderer on " + (gameObject_ ? gameObject_->path() : std::string("?"));
}

void LineRenderer::SetWidth(float w) {
    // Written as a negation so that NaN is refused as well; `w < 0` would let it through.
    if (!(w >= 0)) {
        Log::Error(Where(), ": width ", w, " is negative; it stays ", width_);
        return;
    }
    width_ = w;
}

void LineRenderer::SetPositionCount(int n) {
    if (n < 0) {
        Log::Error(Where(), ": position count ", n, " is negative; it stays ", positions_.size());
        return;
    }
    // Growing keeps the present points, and shrinking drops them from the end.
    positions_.resize(static_cast<size_t>(n));
}

Vec3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        Log::Error(Where(), ": no position ", index, " (it has ", positions_.size(), ")");
        // A bad index reads as the origin, so callers cannot tell it from a real point there
        // except by the log.
        return {};
    }
    return positions_[static_cast<size_t>(index)];
}

void LineRenderer::SetPosition(int index, Vec3 p) {
    if (index < 0 || index >= positionCount()) {
        Log::Error(Where(), ": no position ", index, " to set (it has ", positions_.size(), ")");
        return;
    }
    positions_[static_cast<size_t>(index)] = p;
}

void LineRenderer::Emit(const Camera& camera, DrawList& out) const {
    // A line needs two points; with fewer, no command is added at all.
    if (positions_.size() < 2) return;
    DrawCommand c;
    c.kind = DrawCommand::Kind::Line;
    c.path = gameObject_->path();
    c.color = color;
    // World units to pixels: a width of 0.1 at 113.6 pixels per unit draws 11.36 pixels wide.
    c.width = width_ * camera.pixelsPerUnit();
    c.points.reserve(positions_.size());
    const Transform* t = transform();
    for (Vec3 p : positions_) {
        Vec3 world = useWorldSpace ? p : t->TransformPoint(p);
        Vec3 s = camera.WorldToScreenPoint(world);
        c.points.push_back({s.x, s.y});
    }
    out.commands.push_back(std::move(c));
}

void LineRenderer::ReadProperties(PropertyReader& r) {
    WorldRenderer::ReadProperties(r);
    r.Read("useWorldSpace", useWorldSpace);
    r.Read("color", color);
    float w = width_;
    if (r.Read("width", w)) {
        if (w < 0) r.Error("width", "must not be negative; " + std::to_string(width_) + " kept");
        else width_ = w;
    }
    nlohmann::json v;
    if (r.ReadJson("positions", v)) {
        // All or nothing: points gather in `pts`, the first bad one ends both loops through `ok`,
        // and positions_ is replaced only when the whole list is good. [[0, 0], [1, 2, 3]] gives
        // (0, 0, 0) and (1, 2, 3), while [[0, 0], [1, "a"]] changes nothing. An empty list is
        // valid and clears the line.
        std::vector<Vec3> pts;
        bool ok = v.is_array();
        for (size_t i = 0; ok && i < v.size(); ++i) {
            const auto& p = v[i];
            ok = p.is_array() && (p.size() == 2 || p.size() == 3);
            // Checked before the conversion below, because get<float>() throws on a value such as
            // a string.
            for (size_t k = 0; ok && k < p.size(); ++k) ok = p[k].is_number();
            if (ok) pts.push_back({p[0].get<float>(), p[1].get<float>(), p.size() == 3 ? p[2].get<float>() : 0.0f});
        }
        if (ok) positions_ = std::move(pts);
        else r.Error("positions", "expected a list of [x, y] or [x, y, z] points");
    }
}

std::string LineRenderer::DumpInfo() const {
    std::ostringstream s;
    s << positions_.size() << " points";
    if (!enabled()) s << ", disabled";
    return s.str();
}

REGISTER_COMPONENT(LineRenderer);

}  // namespace eng
