#pragma once
// A particle trail behind a moving object (a missile's smoke): it can be paused, played and given
// an emission rate. It keeps the points it emitted, each fading out over `lifetime` seconds of game
// time, and draws them as small dots of its colour behind its object.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/WorldRenderer.h"
#include "engine/res/ComponentRegistry.h"

namespace eng {

class ParticleTrail : public WorldRenderer {
    ENG_COMPONENT(ParticleTrail)
public:
    float lifetime = 0.5f;    // seconds a point lives
    float size = 0.06f;       // world units across a fresh point
    Color color{0.85f, 0.85f, 0.85f, 0.8f};
    float baseEmissionRate = 30;  // the rate the asset gives; the emission rate starts there

    void Play() { playing_ = true; }
    void Pause() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    float emissionRate() const { return rate_; }
    // Points per second; negative rates are taken as 0.
    void SetEmissionRate(float perSecond) { rate_ = perSecond < 0 ? 0 : perSecond; }
    // Forgets every point (a reused object starts clean).
    void Clear() {
        points_.clear();
        carry_ = 0;
    }
    size_t pointCount() const { return points_.size(); }

    // Emits by the rate and ages the points while playing; its object calls it once a frame.
    void Advance(float dt);

    void Emit(const Camera& camera, DrawList& out) const override;
    void ReadProperties(PropertyReader& r) override;
    std::string DumpInfo() const override;

private:
    struct Point {
        Vec3 pos;
        float age = 0;
    };
    std::vector<Point> points_;
    bool playing_ = true;
    float rate_ = 30;
    float carry_ = 0;
};

}  // namespace eng
