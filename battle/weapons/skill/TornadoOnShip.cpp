/*
 * Sends one tornado from the ship's position at its target, starting at the angle the caller
 * gives.
 */
#include "battle/weapons/skill/TornadoOnShip.h"

#include "battle/projectiles/TornadoAttack.h"
#include "battle/ship/BattleShipController.h"

REGISTER_COMPONENT(TornadoOnShip);

void TornadoOnShip::SkillFire(float angle) {
    StartStep();
    isLongAtk = false;
    BattleShipController* c = controller.get();
    eng::GameObject* target = c ? c->m_targetShip.get() : nullptr;
    // The target is checked first, so no shot is taken that would then go unused.
    eng::GameObject* shot = target ? TakeShot("tornado") : nullptr;
    if (!shot) return;
    shot->transform()->SetPosition(transform()->position());
    auto* b = FreshBullet<TornadoAttack>(shot);
    b->angleBegin = angle;
    b->Attack(gameObject(), target, this);
}
