/*
 * Takes a pooled "laser" shot, puts it at the fire point and starts its attack; timing, reach and
 * stats are left to WeaponBase.
 */
#include "battle/weapons/LaserOnShip.h"

#include "battle/projectiles/LaserAttack.h"
#include "battle/ship/BattleShipController.h"

REGISTER_COMPONENT(LaserOnShip);

void LaserOnShip::Fire() {
    BattleShipController* c = controller.get();
    eng::GameObject* shot = c ? TakeShot("laser") : nullptr;
    if (!shot) return;
    shot->transform()->SetPosition(firePoint ? firePoint->position() : transform()->position());
    FreshBullet<LaserAttack>(shot)->Attack(gameObject(), c->m_targetShip.get(), this);
}
