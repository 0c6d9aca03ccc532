#pragma once
// A cannon shell: straight homing flight at 1200 px/s, a hit within 16 px, the long-range formula.
#include "battle/projectiles/BulletBase.h"

class CannonAttack : public BulletBase {
    ENG_COMPONENT_NOCOPY(CannonAttack)
public:
    double m_attackRange = 16;
    double damageMultiple = 1;
    // The octopus turns its shells; other shells keep their rotation.
    bool turnsShell = false;

    void OnCreate() override;
    bool IfTouchTarget() override { return distToTarget <= m_attackRange; }
    void ChangeDirect() override;
    bool Damage(BattleShipController* target, bool audioPlay) override;
};
