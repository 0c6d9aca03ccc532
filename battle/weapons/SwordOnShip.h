#pragma once
// The boarding weapon every ship but the whale carries: a strike on the target with the melee
// formula, at the ship's close range and cool-down.
#include "battle/weapons/WeaponBase.h"

class SwordOnShip : public WeaponBase {
    ENG_COMPONENT_NOCOPY(SwordOnShip)
public:
    bool isTentacle = false;

    void InitEquips() override;
    void Fire() override;
};
