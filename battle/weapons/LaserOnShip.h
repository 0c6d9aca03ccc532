#pragma once
// Laser equipment: a fast homing bolt that also burns the target's shield.
#include "battle/weapons/WeaponBase.h"

class LaserOnShip : public WeaponBase {
    ENG_COMPONENT_NOCOPY(LaserOnShip)
public:
    void Fire() override;
};
