#pragma once
// Missile equipment: a curved shot from the ship's centre that also breaks armour.
#include "battle/weapons/WeaponBase.h"

class MissileOnShip : public WeaponBase {
    ENG_COMPONENT_NOCOPY(MissileOnShip)
public:
    void Fire() override;
};
