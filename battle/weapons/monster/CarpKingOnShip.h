#pragma once
// The carp king (2157): fans of eight water shots from its eight fire points, and on every third
// cycle a big light ball. It kills no crew.
#include "battle/weapons/monster/MonsterWeapon.h"

class CarpKingOnShip : public MonsterWeapon {
    ENG_COMPONENT_NOCOPY(CarpKingOnShip)
public:
    void InitEquips() override { InitRanged("Blast_3", "Goldfin"); }
    bool CanFire() override { return AnyRange(); }
    float FireEffect() override;
    void Fire() override;

private:
    void WaterFan();
    void BigBall();
};
