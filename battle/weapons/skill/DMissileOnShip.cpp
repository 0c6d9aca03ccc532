/*
 * Launches one missile per Fire at the ship's target and does nothing without one. Init comes
 * first and sets the equip before StartStep, so that step already finds it.
 */
#include "battle/weapons/skill/DMissileOnShip.h"

#include "battle/projectiles/DMissileAttack.h"
#include "battle/ship/BattleShipController.h"

REGISTER_COMPONENT(DMissileOnShip);

void DMissileOnShip::Init() {
    equip = std::make_shared<Equip>("equip_1005");
    StartStep();
}

void DMissileOnShip::Fire() {
    BattleShipController* c = controller.get();
    eng::GameObject* target = c ? c->m_targetShip.get() : nullptr;
    eng::GameObject* shot = target ? TakeShot("missile") : nullptr;
    if (!shot) return;
    shot->transform()->SetPosition(firePoint ? firePoint->position() : transform()->position());
    auto* b = FreshBullet<DMissileAttack>(shot);
    const eng::Vec3 own = transform()->position();
    // The path's p0 is this object's own position, not the fire point where the missile is placed.
    b->p0 = {own.x, own.y, 0};
    b->Attack(gameObject(), target, this);
}
