/*
 * Counts a monster's attacks, chooses the clip to play, and holds two set-ups that copy the ship's
 * figures into the weapon. The body in go has to be found before Cycle plays a clip on it. Cycle
 * advances the count that ThirdCycle later reads, which keeps clip and shot in step.
 */
#include "battle/weapons/monster/MonsterWeapon.h"

#include "battle/ship/BattleShipController.h"
#include "battle/weapons/monster/MonsterParts.h"
#include "shell/log/tLog.h"

REGISTER_COMPONENT(MonsterWeapon);

float MonsterWeapon::Cycle(Clip special, Clip ordinary) {
    // Counting before the test makes the first call 1, an ordinary cycle, and the third call 3, a
    // special one. A cycle without a clip still counts.
    ++atkTime;
    const Clip& c = ThirdCycle() ? special : ordinary;
    if (!c.clip) return 0;
    return c.release * PlayFireClip(go.get(), c.clip, c.trigger);
}

void MonsterWeapon::InitLongRange(const char* effect) {
    isLongAtk = true;
    explodeEffect = effect;
    if (BattleShipController* c = controller.get()) {
        sailorKiller = c->m_killPer;
        fireInterval = c->m_longDistAtkCoolTime;
        range = static_cast<float>(c->m_longDistAtkRange);
    }
    if (eng::GameObject* point = gameObject()->FindDeep("FirePoint")) firePoint = point->transform();
    go = monster::AnimatedChild(gameObject());
}

void MonsterWeapon::InitRanged(const char* effect, const char* body) {
    isLongAtk = true;
    explodeEffect = effect;
    if (BattleShipController* c = controller.get()) {
        fireInterval = c->m_longDistAtkCoolTime;
        range = static_cast<float>(c->m_longDistAtkRange);
    }
    go = gameObject()->FindDeep(body);
}

bool MonsterWeapon::AnyRange() {
    tLog::Log("---CanFire", "", 3);
    return true;
}
