#pragma once
// The whale (2156): fireball volleys of three or four, and on every third cycle the big cyclone.
// It kills no crew with its fireballs.
#include "battle/weapons/monster/MonsterWeapon.h"

class WhaleAtkOnShip : public MonsterWeapon {
    ENG_COMPONENT_NOCOPY(WhaleAtkOnShip)
public:
    int32_t pointNum = 0;

    void InitEquips() override { InitRanged("Blast_1", "Whale"); }
    bool CanFire() override { return AnyRange(); }
    float FireEffect() override;
    void Fire() override;
};
