/*
 * Throws one fireball at the ship's target unless the cycle count divides by three; FireEffect
 * must advance that count before Fire tests it.
 */
#include "battle/weapons/monster/DragonAtkOnShip.h"

#include "battle/projectiles/DragonAttack.h"
#include "battle/ship/BattleShipController.h"
#include "battle/weapons/monster/MonsterParts.h"

REGISTER_COMPONENT(DragonAtkOnShip);

float DragonAtkOnShip::FireEffect() { return Cycle({nullptr, nullptr, 0}, {"fire_1", "FieryDragon_1", 0.5f}); }

void DragonAtkOnShip::Fire() {
    BattleShipController* c = controller.get();
    // A count of 0, before the first FireEffect, also returns here, since 0 % 3 is 0.
    if (!c || ThirdCycle()) return;
    eng::GameObject* shot = TakeShot("FireBall");
    if (!shot) return;
    shot->transform()->SetPosition(monster::FirePoint(*this, "FirePoint"));
    auto* b = FreshBullet<DragonAttack>(shot);
    b->effectScale = 1;
    b->Attack(gameObject(), c->m_targetShip.get(), this);
}
