/*
 * Draws a wider curve for the missile and computes the attack anew for each hit, while flight and
 * hit timing stay with MissileAttack.
 */
#include "battle/projectiles/DMissileAttack.h"

#include "battle/ship/BattleShipController.h"
#include "battle/weapons/WeaponBase.h"
#include "data/fleet/CheckedInt.h"
#include "engine/time/Random.h"

REGISTER_COMPONENT(DMissileAttack);

void DMissileAttack::DrawCurve() {
    right = eng::Random::Range(0, 2000) < 1000;
    // Dividing by 1000 gives p from 1 up to 1.5 and flank from 3 up to 5; a draw of 4200 makes
    // flank 4.2.
    DrawBulge(1000, 1500, 3000, 5000, 1000.0f);
}

bool DMissileAttack::Damage(BattleShipController* target, bool audioPlay) {
    BattleShipController* self = selfCtr.get();
    if (WeaponBase* w = mWeapon.get(); w && self && target)
        w->atk = fleetnum::Trunc<int32_t>(damageMultiple * static_cast<float>(CalLongDamage(*self, *target)), "barrage atk");
    return BulletBase::Damage(target, audioPlay);
}
