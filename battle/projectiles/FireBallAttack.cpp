/*
 * Flies MissileAttack's curve with the smoke switched off and computes the attack anew for each
 * hit.
 */
#include "battle/projectiles/FireBallAttack.h"

#include "battle/ship/BattleShipController.h"
#include "battle/weapons/WeaponBase.h"
#include "data/fleet/CheckedInt.h"
#include "engine/time/Random.h"

REGISTER_COMPONENT(FireBallAttack);

void FireBallAttack::OnCreate() {
    MissileAttack::OnCreate();
    effectScale = 1;
    // The base OnCreate has just started the trail, so it can be silenced only after that call.
    // Dropping the reference then keeps Update and DestroySelf from working on it.
    if (eng::ParticleTrail* trail = smoke.get()) trail->SetEmissionRate(0);
    smoke.reset();
}

void FireBallAttack::DrawCurve() {
    // The side in right is not drawn here, only p from 1.7 up to 2.2 and flank from 5 up to 7.
    DrawBulge(170, 220, 500, 700, 100.0f);
}

bool FireBallAttack::Damage(BattleShipController* target, bool audioPlay) {
    BattleShipController* self = selfCtr.get();
    if (WeaponBase* w = mWeapon.get(); w && self && target)
        w->atk =
            fleetnum::Trunc<int32_t>(damageMultiple * static_cast<double>(CalLongDamage(*self, *target)), "fireball atk");
    return BulletBase::Damage(target, audioPlay);
}
