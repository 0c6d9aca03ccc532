#pragma once
// A missile of the barrage (skill 3821): the missile's curved flight with wider bulges, and 1.2 times
// the cannon formula.
#include "battle/projectiles/MissileAttack.h"

class DMissileAttack : public MissileAttack {
    ENG_COMPONENT_NOCOPY(DMissileAttack)
public:
    float damageMultiple = 1.2f;

    void DrawCurve() override;
    bool Damage(BattleShipController* target, bool audioPlay) override;
};
