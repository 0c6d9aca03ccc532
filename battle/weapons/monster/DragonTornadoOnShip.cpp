/*
 * Launches a pair of tornados when this weapon's count reaches a multiple of three. FireEffect
 * advances the count and Fire then tests it, so counts 1 and 2 give neither clip nor shot and 3
 * gives both.
 */
#include "battle/weapons/monster/DragonTornadoOnShip.h"

#include "battle/projectiles/TornadoAttack.h"
#include "battle/ship/BattleShipController.h"
#include "battle/weapons/monster/MonsterParts.h"

REGISTER_COMPONENT(DragonTornadoOnShip);

void DragonTornadoOnShip::InitEquips() {
    isLongAtk = false;
    if (BattleShipController* c = controller.get()) fireInterval = c->m_longDistAtkCoolTime;
    // Looked up even without a controller, because Cycle plays the clip on this object.
    go = monster::AnimatedChild(gameObject());
}

float DragonTornadoOnShip::FireEffect() { return Cycle({"fire_2", "FieryDragon_2", 0.5f}, {nullptr, nullptr, 0}); }

void DragonTornadoOnShip::Fire() {
    BattleShipController* c = controller.get();
    if (!c || !ThirdCycle()) return;
    for (const char* point : {"FirePoint_1", "FirePoint_2"}) {
        eng::GameObject* shot = TakeShot("tornado");
        // If the second take fails, the first tornado is already on its way.
        if (!shot) return;
        shot->transform()->SetPosition(monster::FirePoint(*this, point));
        FreshBullet<TornadoAttack>(shot)->Attack(gameObject(), c->m_targetShip.get(), this);
    }
}
