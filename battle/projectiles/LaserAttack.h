#pragma once
// A laser bolt: straight homing flight at 2400 px/s; the equipment's attack, no formula.
#include "battle/projectiles/BulletBase.h"

class LaserAttack : public BulletBase {
    ENG_COMPONENT_NOCOPY(LaserAttack)
public:
    void OnCreate() override;
};
