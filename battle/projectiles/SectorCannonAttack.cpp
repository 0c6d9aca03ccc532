/*
 * Flies a shell along a fixed heading and ends it at the first opponent in reach or at the end of
 * its path. Start works out the end point and copies the list of opponents; Update then tests for
 * a hit before each step. The angle and position have to be set before Start, which reads both
 * once. BulletBase's Update is not called, so the pause and end checks are made here.
 */
#include "battle/projectiles/SectorCannonAttack.h"

#include <cmath>

#include "battle/BattleSceneManager.h"
#include "battle/ship/BattleShipController.h"
#include "battle/weapons/WeaponBase.h"
#include "data/fleet/CheckedInt.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "shell/util/MathUtil.h"

REGISTER_COMPONENT(SectorCannonAttack);

void SectorCannonAttack::Start() {
    m_speed = Global::BULLET_SPEED;
    // Start resets v, so a heading is given through angle, counted from this 45 degree diagonal.
    v = {1, 1, 0};
    GeTarget();
    BattleShipController* self = selfCtr.get();
    // A shell whose shooter is already gone counts as the player's.
    SetEnemy(!self || self->m_troopTypeId == TroopTypeName_TypeId::player);
}

void SectorCannonAttack::GeTarget() {
    const eng::Vec2 r = MathUtil::RotationMatrix(v, static_cast<float>(angle));
    const float n = std::sqrt(r.x * r.x + r.y * r.y);
    // With angle 0, r is (1, 1) and n about 1.414, so v becomes about (21.2, 21.2), which is 30
    // long. A zero vector gives no heading, and the end point stays at the start.
    v = n > 0 ? eng::Vec3{r.x / n * 30, r.y / n * 30, 0} : eng::Vec3{};
    const eng::Vec3 p = transform()->position();
    endPosition = {p.x + v.x, p.y + v.y, p.z};
}

void SectorCannonAttack::SetEnemy(bool isPlayerSide) {
    enemys.clear();
    BattleSceneManager* m = Grid::battleSceneManager.get();
    if (!m) return;
    // A copy taken at Start: ships that join the battle later are not in it.
    for (const auto& r : isPlayerSide ? m->enemyShips : m->ourShips) enemys.push_back(r);
}

void SectorCannonAttack::Update() {
    if (!alive() || Grid::timePause || stopMove || inDestroy) return;
    CauseHarm();
    // A hit in CauseHarm sets stopMove and has already ended the shell, so it must not step on.
    if (stopMove) return;
    // Flown its 30 units without a hit: back to the pool.
    if (!StepTowards(endPosition, 50)) DestroySelf(destroyDelay);
}

void SectorCannonAttack::CauseHarm() {
    // Squares are compared to spare a root: reach 60 gives 3600, and a ship 36 px across and 48 px
    // up gives 1296 + 2304 = 3600, which still hits.
    const double r2 = m_attackRange * m_attackRange;
    eng::GameObject* self = ourShip.get();
    for (const auto& ref : enemys) {
        eng::GameObject* ship = ref.get();
        BattleShipController* c = BattleShipController::Of(ship);
        // References to ships that are gone come back null and are passed over here.
        if (!c || ship == self || c->dying()) continue;
        const eng::Vec3 a = ship->transform()->position(), b = transform()->position();
        const double dx = (static_cast<double>(a.x) - b.x) * battle::kPixelRatio,
                     dy = (static_cast<double>(a.y) - b.y) * battle::kPixelRatio;
        if (dx * dx + dy * dy > r2) continue;
        // The shell has no target until now; the struck ship is entered as one before the damage
        // is dealt.
        targetShip = ship;
        targetCtr = c;
        Damage(c, true);
        stopMove = true;
        DestroySelf(explodeDelay);
        // One shell strikes one ship: the first in list order within reach, not the nearest.
        return;
    }
}

bool SectorCannonAttack::Damage(BattleShipController* target, bool audioPlay) {
    BattleShipController* self = selfCtr.get();
    // The attack is set before the base call, which then deals the hit.
    if (WeaponBase* w = mWeapon.get(); w && self && target)
        w->atk = fleetnum::Trunc<int32_t>(static_cast<double>(CalLongDamage(*self, *target)), "fan atk");
    return BulletBase::Damage(target, audioPlay);
}
