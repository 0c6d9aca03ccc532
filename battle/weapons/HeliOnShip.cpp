/*
 * Places a pooled shot directly on the target instead of at a fire point, so without a target
 * nothing is taken from the pool.
 */
#include "battle/weapons/HeliOnShip.h"

#include "battle/projectiles/HeliAttack.h"
#include "battle/ship/BattleShipController.h"

REGISTER_COMPONENT(HeliOnShip);

void HeliOnShip::InitEquips() {
    // Makes the base's CanFire apply its close-combat test.
    isLongAtk = false;
    WeaponBase::InitEquips();
}

void HeliOnShip::Fire() {
    BattleShipController* c = controller.get();
    eng::GameObject* target = c ? c->m_targetShip.get() : nullptr;
    eng::GameObject* shot = target ? TakeShot("Blast_4") : nullptr;
    if (!shot) return;
    shot->transform()->SetPosition(target->transform()->position());
    FreshBullet<HeliAttack>(shot)->Attack(gameObject(), target, this);
}
