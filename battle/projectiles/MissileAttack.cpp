/*
 * Flies a missile along a curve whose progress t runs from 0 to 1. OnCreate resets t and draws the
 * curve's shape, IfTouchTarget advances t and reports the hit at 1, Move places the missile at t,
 * and ChangeDirect turns it along the step Move recorded. The hit test therefore also drives the
 * flight: without its call each frame, the missile would stand still on its curve.
 */
#include "battle/projectiles/MissileAttack.h"

#include <cmath>

#include "battle/ship/ShipState.h"
#include "engine/time/Time.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "engine/time/Random.h"
#include "shell/util/MathUtil.h"

REGISTER_COMPONENT(MissileAttack);

void MissileAttack::OnCreate() {
    BulletBase::OnCreate();
    effectScale = 0.4f;
    destroyDelay = 2;
    t = 0;
    m_speed = Global::MISSILE_SPEED;
    // Virtual, so a subclass's shape is drawn here; a subclass that sets its own effectScale has
    // to do so after this OnCreate.
    DrawCurve();
    if (eng::GameObject* child = gameObject()->FindChild("Smoke")) smoke = child->GetComponent<eng::ParticleTrail>();
    if (eng::ParticleTrail* trail = smoke.get()) {
        trail->Clear();
        // Restores the rate that DestroySelf sets to zero.
        trail->SetEmissionRate(trail->baseEmissionRate);
        trail->Play();
    }
}

void MissileAttack::DrawCurve() {
    // Straight from the engine's stream, never reseeded: the missiles of one frame must not all
    // bulge the same way, and a seeded run still repeats them.
    right = eng::Random::Range(0, 200) < 100;
    DrawBulge(100, 150, 300, 500, 100.0f);
}

void MissileAttack::DrawBulge(int pLo, int pHi, int fLo, int fHi, float per) {
    // With the default ranges p runs from 1 to 1.49 and flank from 3 to 4.99; a draw of 120 over
    // 100 gives p 1.2.
    p = static_cast<float>(eng::Random::Range(pLo, pHi)) / per;
    flank = static_cast<float>(eng::Random::Range(fLo, fHi)) / per;
}

void MissileAttack::Update() {
    BulletBase::Update();
    eng::ParticleTrail* trail = smoke.get();
    if (!trail) return;
    // The trail is paused and resumed here because the battle's pause is a flag of its own.
    if (Grid::timePause) trail->Pause();
    else trail->Play();
    trail->Advance(eng::Time::deltaTime());
}

bool MissileAttack::IfTouchTarget() {
    eng::GameObject* target = targetShip.get();
    if (!target) return false;
    // p0 is taken as the launch point and must be set before the first call. The target is read
    // anew each time, so the length follows a moving ship.
    const eng::Vec3 T = target->transform()->position();
    const double lx = (static_cast<double>(T.x) - p0.x) * battle::kPixelRatio;
    const double ly = (static_cast<double>(T.y) - p0.y) * battle::kPixelRatio;
    const double L = std::sqrt(lx * lx + ly * ly);
    const double span = L + static_cast<double>(flank) * battle::kPixelRatio;
    // At 1000 px/s, a span of 1000 px and a frame of 0.02 s add 0.02, about 50 frames for the
    // flight. The flank in the span makes a wider bulge take longer. A zero span finishes at once
    // instead of dividing by zero.
    const double advance = span > 0 ? m_speed * eng::Time::deltaTime() / span : 1;
    t = static_cast<float>(t + t * s + advance);
    return t >= 1;
}

void MissileAttack::Move() {
    eng::GameObject* target = targetShip.get();
    if (!target) return;
    eng::Vec3 T = target->transform()->position();
    T.z = 0;
    const eng::Vec3 mid = MathUtil::GetMiddlePoint2D(p0, T);
    const eng::Vec3 side = MathUtil::GetVerticalVector2D(p0, T, right);
    const eng::Vec3 dir = (p0 - mid).normalized();
    const eng::Vec3 P1 = (p0 + dir) * p + side * flank;
    const eng::Vec3 old = transform()->position();
    // p0 and the current target are the curve's ends and P1 pulls it to one side, so it bends
    // along as the target moves.
    const eng::Vec3 next = MathUtil::BezierCurve(p0, P1, T, t);
    // Recorded before the position changes; ChangeDirect takes its heading from this.
    lastMoved = {next.x - old.x, next.y - old.y, 0};
    transform()->SetPosition({next.x, next.y, old.z});
}

void MissileAttack::ChangeDirect() {
    // Without a step the old heading stays, since atan2(0, 0) would turn the missile to -90.
    if (lastMoved.x == 0 && lastMoved.y == 0) return;
    transform()->SetRotation(static_cast<float>(
        std::atan2(static_cast<double>(lastMoved.y), static_cast<double>(lastMoved.x)) * 180.0 / 3.14159265358979323846 -
        90.0));
}

void MissileAttack::DestroySelf(float delay) {
    if (inDestroy) return;
    // The sprites go at once, while the trail only stops emitting, so smoke already in the air can
    // fade during the delay.
    ShowSprites(false);
    if (eng::ParticleTrail* trail = smoke.get()) trail->SetEmissionRate(0);
    BulletBase::DestroySelf(delay);
}
