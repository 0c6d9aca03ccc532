#pragma once
// The puffer's spray: it stands at the puffer's fire point turned at the target and after 0.1 s
// strikes and slows every opponent on its ray, 2.5 times the cannon formula against each.
#include "battle/projectiles/LightsaberAttack.h"

class PufferLightsaberAttack : public LightsaberAttack {
    ENG_COMPONENT_NOCOPY(PufferLightsaberAttack)
public:
    double damageMultiple = 2.5;

    void OnCreate() override;
    void Attack(eng::GameObject* self, eng::GameObject* target, WeaponBase* weapon) override;
    bool IfTouchTarget() override { return showTime >= 0.1f; }
    bool Damage(BattleShipController* target, bool audioPlay) override;
};
