/*
 * Drives a drifting storm that hurts ships near it. Attack records the shooter, weapon and
 * opponents through Launch and sets the end of the first leg; from then on Update runs down the
 * lifetime, pulses CauseHarm on a timer and lets Wander move the storm. When a leg ends,
 * ChangeOrientation picks the next end point.
 */
#include "battle/projectiles/TornadoAttack.h"

#include <cmath>

#include "battle/BattleSceneManager.h"
#include "battle/ship/BattleShipController.h"
#include "battle/weapons/WeaponBase.h"
#include "data/fleet/CheckedInt.h"
#include "engine/physics/Collider2D.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"
#include "shell/util/MathUtil.h"

REGISTER_COMPONENT(TornadoAttack);

namespace {
// Works in the plane and drops z. A vector no longer than 1e-6 gives zero instead of a division by
// almost nothing.
eng::Vec3 Unit(eng::Vec3 d) {
    const float n = std::sqrt(d.x * d.x + d.y * d.y);
    return n > 1e-6f ? eng::Vec3{d.x / n, d.y / n, 0} : eng::Vec3{};
}
}  // namespace

float TornadoAttack::ColliderRadius() const {
    const auto* c = GetComponent<eng::CircleCollider2D>();
    return c ? c->radius() : 0;
}

void TornadoAttack::OnCreate() {
    BulletBase::OnCreate();
    // Kept in battle pixels, the unit CauseHarm measures in: a collider radius of 0.5 becomes 0.5
    // * 200 * 4 = 400. Without a collider the reach is 0.
    m_attackRange = ColliderRadius() * battle::kPixelRatio * 4;
    m_speed = Global::BULLET_SPEED / 6;
}

void TornadoAttack::Launch(eng::GameObject* self, eng::GameObject* target, WeaponBase* weapon) {
    ourShip = self;
    targetShip = target;
    selfCtr = BattleShipController::Of(self);
    mWeapon = weapon;
    // Emptied before the early return, so a launch without manager or controller cannot keep
    // opponents from an earlier one.
    enemys.clear();
    BattleSceneManager* m = Grid::battleSceneManager.get();
    BattleShipController* c = selfCtr.get();
    if (!m || !c) return;
    for (const auto& r : c->m_troopTypeId == TroopTypeName_TypeId::player ? m->enemyShips : m->ourShips)
        enemys.push_back(r);
}

void TornadoAttack::Attack(eng::GameObject* self, eng::GameObject* target, WeaponBase* weapon) {
    Launch(self, target, weapon);
    const eng::Vec3 p = transform()->position();
    eng::Vec3 aim = p;
    if (target) {
        const eng::Vec3 d = Unit(target->transform()->position() - p);
        aim = {p.x + 30 * d.x, p.y + 30 * d.y, p.z};
    }
    if (angleBegin != 0) {
        const eng::Vec2 r = MathUtil::RotationMatrix(aim, angleBegin);
        aim = {r.x, r.y, 0};
    }
    // The first leg follows the aim point as seen from the middle of the sea.
    const eng::Vec3 dir = Unit(aim);
    endPosition = {p.x + dir.x * distanceEveryTime, p.y + dir.y * distanceEveryTime, p.z};
}

void TornadoAttack::Update() {
    if (!alive() || Grid::timePause || inDestroy) return;
    // Tested before the countdown, so the storm ends on the update after its lifetime has dropped
    // below zero.
    if (lifetime < 0) {
        DestroySelf(destroyDelay);
        return;
    }
    const float dt = eng::Time::deltaTime();
    lifetime -= dt;
    // A stopped storm neither pulses nor moves, but its lifetime has already been reduced above.
    if (stopMove) return;
    attacktimeCounter += dt;
    if (attacktimeCounter >= attacktime) {
        // The overshoot is dropped, not carried over: with frames of 0.2 s and an attacktime of
        // 0.5, a pulse comes every 0.6 s.
        attacktimeCounter = 0;
        CauseHarm();
    }
    Wander();
}

void TornadoAttack::Wander() {
    if (!StepTowards(endPosition, 50)) ChangeOrientation();
}

void TornadoAttack::ChangeOrientation() {
    // Subtracting half the angle centres the turn on the current heading: with 80, a draw of 0
    // turns by -40 and a draw of 60 by 20.
    const int deviation = eng::Random::Range(0, angle) - angle / 2;
    tLog::Log("龙卷风前进角度偏离:" + std::to_string(deviation) + "度", "", 3);
    const eng::Vec3 own = transform()->position();
    const eng::Vec3 d = Unit(endPosition - own);
    const eng::Vec2 leg = MathUtil::RotationMatrix({d.x * distanceEveryTime, d.y * distanceEveryTime, 0},
                                                   static_cast<float>(deviation));
    endPosition = {own.x + leg.x, own.y + leg.y, own.z};
}

void TornadoAttack::CauseHarm() {
    // Both sides of the test are squared pixels. With a reach of 400 the limit is 160000; a ship
    // 1.5 units across and 1 unit up is at 300 and 200 px, which gives 130000 and is hit.
    const double r2 = m_attackRange * m_attackRange;
    eng::GameObject* self = ourShip.get();
    const eng::Vec3 at = transform()->position();
    for (const auto& ref : enemys) {
        eng::GameObject* ship = ref.get();
        BattleShipController* c = BattleShipController::Of(ship);
        // Of accepts null, so a ship that no longer exists drops out here together with the
        // shooter and ships already sinking.
        if (!c || ship == self || c->dying()) continue;
        const eng::Vec3 p = ship->transform()->position();
        const double dx = (static_cast<double>(p.x) - at.x) * battle::kPixelRatio,
                     dy = (static_cast<double>(p.y) - at.y) * battle::kPixelRatio;
        if (dx * dx + dy * dy > r2) continue;
        tLog::Log(HitLine(), "", 3);
        Damage(c, false);
    }
}

bool TornadoAttack::Damage(BattleShipController* target, bool audioPlay) {
    // The attack is worked out again for each target because the raw figure depends on both ships.
    // At 0.8, a raw 501 gives 400.8 and is stored as 400.
    BattleShipController* self = selfCtr.get();
    if (WeaponBase* w = mWeapon.get(); w && self && target)
        w->atk = fleetnum::Trunc<int32_t>(damageMultiple * CalShortDamageRaw(*self, *target), "tornado atk");
    return BulletBase::Damage(target, audioPlay);
}
