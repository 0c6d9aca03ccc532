/*
 * Scales a melee strike before it lands: the raw short-range figure is multiplied by the ship's
 * one-time boost and stored as the weapon's attack, then BulletBase::Damage takes over.
 */
#include "battle/projectiles/SwordAttack.h"

#include "battle/ship/BattleShipController.h"
#include "battle/weapons/WeaponBase.h"
#include "data/fleet/CheckedInt.h"

REGISTER_COMPONENT(SwordAttack);

void SwordAttack::OnCreate() {
    BulletBase::OnCreate();
    explodeDelay = 1.0f / 6.0f;
}

float SwordAttack::CheckSkillBuff() {
    BattleShipController* self = selfCtr.get();
    if (!self) return 1;
    const float boost = self->shortPowerUpOnce;
    if (boost > 1) self->shortPowerUpOnce = 1;
    return boost;
}

bool SwordAttack::Damage(BattleShipController* target, bool audioPlay) {
    BattleShipController* self = selfCtr.get();
    if (WeaponBase* w = mWeapon.get(); w && self && target) {
        // Read only with weapon, shooter and target present, so an incomplete strike leaves the
        // boost unspent. A boost of 1.5 on raw 100 stores 150.
        const float boost = CheckSkillBuff();
        w->atk = fleetnum::Trunc<int32_t>(boost * static_cast<float>(CalShortDamageRaw(*self, *target)), "sword atk");
    }
    return BulletBase::Damage(target, audioPlay);
}
