#pragma once
// The cyclone (skill 3814, the whale): a storm riding its ship for 2.1 s that strikes every opponent
// within its reach at about 0.2, 0.7, 1.2 and 1.7 s, 1.5 times the melee formula, crew only.
#include "battle/projectiles/TornadoAttack.h"

class MachoTornadoAttack : public TornadoAttack {
    ENG_COMPONENT_NOCOPY(MachoTornadoAttack)
public:
    MachoTornadoAttack() {
        lifetime = 2.1f;
        attacktimeCounter = 0.3f;
        damageMultiple = 1.5;
    }
    void OnCreate() override;
    void Attack(eng::GameObject* self, eng::GameObject* target, WeaponBase* weapon) override;
    void ResetRange();

protected:
    void Wander() override {}
    const char* HitLine() const override { return "猛汉旋风命中"; }
};
