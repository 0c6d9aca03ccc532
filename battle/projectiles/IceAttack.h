#pragma once
// The puffer's ice shot: a curved flight with a trail; the struck ship sails at half its set-up speed
// for 2 s.
#include "battle/projectiles/MissileAttack.h"

class IceAttack : public MissileAttack {
    ENG_COMPONENT_NOCOPY(IceAttack)
public:
    double damageMultiple = 1;

    void OnCreate() override;
    void DrawCurve() override;
    bool Damage(BattleShipController* target, bool audioPlay) override;

    // Half the ship's set-up speed, back to it 2 s later (on the battle's manager, so the restore
    // still comes when the shot is long gone). A later slow is ended by the first restore.
    static void SlowDown(BattleShipController* ship);
};
