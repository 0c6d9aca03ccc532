#pragma once
// The tornado weapon of skills 3815 and 3818: each call sends one tornado off from the ship; it never
// fires by itself. The tornado is a melee attack: armour mitigates it and it kills crew only.
#include "battle/weapons/WeaponBase.h"

class TornadoOnShip : public WeaponBase {
    ENG_COMPONENT_NOCOPY(TornadoOnShip)
public:
    void Update() override {}
    void SkillFire(float angle);
    void Fire() override {}
};
