#pragma once
// The whale's fireball: the ice shot's curved flight without a trail, the cannon formula, no slow.
#include "battle/projectiles/MissileAttack.h"

class FireBallAttack : public MissileAttack {
    ENG_COMPONENT_NOCOPY(FireBallAttack)
public:
    double damageMultiple = 1;

    void OnCreate() override;
    void DrawCurve() override;
    bool Damage(BattleShipController* target, bool audioPlay) override;
};
