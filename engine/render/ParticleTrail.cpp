/*
 * Leaves points behind at a given rate as the object moves, and draws each as a small square that
 * shrinks and fades with age. Advance ages, removes and adds points; Emit only reads them.
 */
#include "engine/render/ParticleTrail.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/res/PropertyReader.h"

namespace eng {

REGISTER_COMPONENT(ParticleTrail);

void ParticleTrail::Advance(float dt) {
    // While paused nothing ages either, so the points already there stay as they are and are still
    // drawn.
    if (!playing_ || dt <= 0) return;
    for (Point& p : points_) p.age += dt;
    points_.erase(std::remove_if(points_.begin(), points_.end(), [this](const Point& p) { return p.age >= lifetime; }),
                  points_.end());
    // Fractions of a point carry over between frames: at rate 20 and dt 0.03 the first frame
    // reaches 0.6 and adds none, the second reaches 1.2, adds one and keeps 0.2.
    carry_ += rate_ * dt;
    const Vec3 here = transform()->position();
    // A bounded trail: a rate far above the frame rate must not grow it without end.
    const size_t cap = 256;
    while (carry_ >= 1) {
        // Paid off even when the trail is full, so no backlog bursts out once there is room.
        carry_ -= 1;
        if (points_.size() < cap) points_.push_back({here, 0});
    }
}

void ParticleTrail::Emit(const Camera& camera, DrawList& out) const {
    for (const Point& p : points_) {
        // Falls from 1 to 0: age 0.5 of lifetime 2 leaves 0.75 of the size and alpha. A lifetime
        // of zero draws nothing.
        const float life = lifetime > 0 ? 1 - p.age / lifetime : 0;
        if (life <= 0) continue;
        DrawCommand c;
        c.kind = DrawCommand::Kind::Line;
        c.path = gameObject_->path();
        c.color = {color.r, color.g, color.b, color.a * life};
        c.width = size * life * camera.pixelsPerUnit();
        const Vec3 s = camera.WorldToScreenPoint(p.pos);
        const float half = c.width * 0.5f;
        // As long as it is wide, so the line comes out as a square centred on the point.
        c.points = {{s.x - half, s.y}, {s.x + half, s.y}};
        out.commands.push_back(std::move(c));
    }
}

void ParticleTrail::ReadProperties(PropertyReader& r) {
    WorldRenderer::ReadProperties(r);
    r.Read("lifetime", lifetime);
    r.Read("size", size);
    r.Read("color", color);
    if (r.Read("emissionRate", baseEmissionRate)) SetEmissionRate(baseEmissionRate);
    bool play = true;
    if (r.Read("playOnAwake", play)) playing_ = play;
}

std::string ParticleTrail::DumpInfo() const {
    return std::string(playing_ ? "playing" : "paused") + " rate=" + std::to_string(static_cast<int>(rate_)) +
           " points=" + std::to_string(points_.size());
}

}  // namespace eng
