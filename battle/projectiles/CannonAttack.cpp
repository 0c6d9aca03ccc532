/*
 * Sets the shell's speed, turns it when turnsShell is set, and puts a newly computed attack on the
 * weapon just before BulletBase deals the hit.
 */
#include "battle/projectiles/CannonAttack.h"

#include <cmath>

#include "battle/ship/BattleShipController.h"
#include "battle/weapons/WeaponBase.h"
#include "data/fleet/CheckedInt.h"
#include "shell/core/Global.h"

REGISTER_COMPONENT(CannonAttack);

void CannonAttack::OnCreate() {
    BulletBase::OnCreate();
    m_speed = Global::BULLET_SPEED;
}

void CannonAttack::ChangeDirect() {
    // With xToTarget 1 and yToTarget 0, atan2 gives 0 and the rotation becomes 180.
    if (turnsShell)
        transform()->SetRotation(static_cast<float>(std::atan2(yToTarget, xToTarget) * 180.0 / 3.14159265358979323846 + 180.0));
}

bool CannonAttack::Damage(BattleShipController* target, bool audioPlay) {
    BattleShipController* self = selfCtr.get();
    // If weapon, shooter or target is gone, atk stays as it was and the base call still runs.
    if (WeaponBase* w = mWeapon.get(); w && self && target)
        w->atk = fleetnum::Trunc<int32_t>(damageMultiple * static_cast<double>(CalLongDamage(*self, *target)), "cannon atk");
    BulletBase::Damage(target, audioPlay);
    return true;
}
