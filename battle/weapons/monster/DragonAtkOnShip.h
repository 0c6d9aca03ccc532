#pragma once
// The dragon's (2155) fire: a homing fireball on two cycles of three; the third is its tornado
// weapon's, which counts its own cycles.
#include "battle/weapons/monster/MonsterWeapon.h"

class DragonAtkOnShip : public MonsterWeapon {
    ENG_COMPONENT_NOCOPY(DragonAtkOnShip)
public:
    void InitEquips() override { InitLongRange("Blast_1"); }
    float FireEffect() override;
    void Fire() override;
};
