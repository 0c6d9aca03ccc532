/*
 * Flies MissileAttack's curve and, on a hit, slows the target before computing the attack and
 * passing the hit to BulletBase. The slow is static and needs no shot, so other projectiles can
 * use it too.
 */
#include "battle/projectiles/IceAttack.h"

#include "battle/BattleSceneManager.h"
#include "battle/ship/BattleShipController.h"
#include "battle/weapons/WeaponBase.h"
#include "data/fleet/CheckedInt.h"
#include "engine/time/Random.h"
#include "shell/core/Grid.h"
#include "shell/util/DelayToInvoke.h"

REGISTER_COMPONENT(IceAttack);

void IceAttack::OnCreate() {
    MissileAttack::OnCreate();
    // Has to follow the base call, which sets 0.4.
    effectScale = 1;
}

void IceAttack::DrawCurve() {
    // The side is the fire point's; only the bulge's size is drawn.
    DrawBulge(170, 220, 500, 700, 100.0f);
}

void IceAttack::SlowDown(BattleShipController* ship) {
    if (!ship) return;
    // Taken from m_orSpeed, not from the current speed, so slows do not stack: a ship set up at
    // 100 drops to 50 and stays at 50 when struck again.
    ship->m_speed = ship->m_orSpeed / 2;
    BattleSceneManager* m = Grid::battleSceneManager.get();
    if (!m) return;
    // The ship may be gone before the 2 s are up; the callback asks the reference again instead of
    // keeping a bare pointer.
    eng::Ref<BattleShipController> ref = ship;
    m->StartCoroutine(DelayToInvoke::DelayToInvokeDo(
        [ref] {
            if (BattleShipController* c = ref.get()) c->m_speed = c->m_orSpeed;
        },
        2));
}

bool IceAttack::Damage(BattleShipController* target, bool audioPlay) {
    SlowDown(target);
    BattleShipController* self = selfCtr.get();
    if (WeaponBase* w = mWeapon.get(); w && self && target)
        w->atk = fleetnum::Trunc<int32_t>(damageMultiple * static_cast<double>(CalLongDamage(*self, *target)), "ice atk");
    return BulletBase::Damage(target, audioPlay);
}
