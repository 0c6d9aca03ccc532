#pragma once
// Helicopter equipment: a melee strike dropped on the target; part of it kills crew through armour.
#include "battle/weapons/WeaponBase.h"

class HeliOnShip : public WeaponBase {
    ENG_COMPONENT_NOCOPY(HeliOnShip)
public:
    void InitEquips() override;
    void Fire() override;
};
