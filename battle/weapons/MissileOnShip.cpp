/*
 * Launches a pooled missile from the fire point at the ship's target.
 */
#include "battle/weapons/MissileOnShip.h"

#include "battle/projectiles/MissileAttack.h"
#include "battle/ship/BattleShipController.h"

REGISTER_COMPONENT(MissileOnShip);

void MissileOnShip::Fire() {
    BattleShipController* c = controller.get();
    eng::GameObject* shot = c ? TakeShot("missile") : nullptr;
    if (!shot) return;
    shot->transform()->SetPosition(firePoint ? firePoint->position() : transform()->position());
    MissileAttack* b = FreshBullet<MissileAttack>(shot);
    const eng::Vec3 own = transform()->position();
    // Set before Attack so that it is in place when the attack starts; z is flattened to 0.
    b->p0 = {own.x, own.y, 0};
    b->Attack(gameObject(), c->m_targetShip.get(), this);
}
