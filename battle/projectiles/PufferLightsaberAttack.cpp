/*
 * Places a blade at the weapon's fire point and, on its strike, slows and damages each living
 * opponent on the ray. Turning towards the target is inherited from LightsaberAttack, while launch
 * and damage are its own.
 */
#include "battle/projectiles/PufferLightsaberAttack.h"

#include "battle/projectiles/IceAttack.h"
#include "battle/ship/BattleShipController.h"
#include "battle/weapons/WeaponBase.h"
#include "data/fleet/CheckedInt.h"

REGISTER_COMPONENT(PufferLightsaberAttack);

void PufferLightsaberAttack::OnCreate() {
    // A pool copy, not a resource of its own.
    BulletBase::OnCreate();
}

void PufferLightsaberAttack::Attack(eng::GameObject* self, eng::GameObject* target, WeaponBase* weapon) {
    explodeDelay = 0.2f;
    // Calls BulletBase directly, passing over LightsaberAttack's move to the ship and its "fire"
    // trigger.
    BulletBase::Attack(self, target, weapon);
    if (weapon && weapon->firePoint) transform()->SetPosition(weapon->firePoint->position());
}

bool PufferLightsaberAttack::Damage(BattleShipController*, bool audioPlay) {
    BattleShipController* self = selfCtr.get();
    WeaponBase* w = mWeapon.get();
    bool first = true;
    for (BattleShipController* c : RayOpponents()) {
        // Tested before the slow, so a dying ship is neither slowed nor hit.
        if (!self || !w || c->dying()) continue;
        IceAttack::SlowDown(c);
        // Computed for each ship in turn, because the formula depends on who is struck.
        w->atk = fleetnum::Trunc<int32_t>(damageMultiple * static_cast<double>(CalLongDamage(*self, *c)), "spray atk");
        BulletBase::Damage(c, audioPlay && first);
        first = false;
    }
    return true;
}
