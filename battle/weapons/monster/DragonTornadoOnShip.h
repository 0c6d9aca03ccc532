#pragma once
// The dragon's (2155) tornados: on every third cycle of its own, two tornados from its two fire
// points; at any distance.
#include "battle/weapons/monster/MonsterWeapon.h"

class DragonTornadoOnShip : public MonsterWeapon {
    ENG_COMPONENT_NOCOPY(DragonTornadoOnShip)
public:
    void InitEquips() override;
    bool CanFire() override { return true; }
    float FireEffect() override;
    void Fire() override;
};
