#pragma once
// A boarding strike: it stays where it is and lands 0.05 s after launch with the melee formula
// times the ship's one-time boost.
#include "battle/projectiles/BulletBase.h"

class SwordAttack : public BulletBase {
    ENG_COMPONENT_NOCOPY(SwordAttack)
public:
    void OnCreate() override;
    bool IfTouchTarget() override { return showTime >= 0.05f; }
    bool Damage(BattleShipController* target, bool audioPlay) override;
    // The firing ship's one-time melee boost, used up once it is above 1.
    virtual float CheckSkillBuff();
};
