#pragma once
// The puffer (2154): ice volleys of three to five shots from its five fire points in turn, and on
// every third cycle a spray that slows all it crosses.
#include "battle/weapons/monster/MonsterWeapon.h"

class PufferAtkOnShip : public MonsterWeapon {
    ENG_COMPONENT_NOCOPY(PufferAtkOnShip)
public:
    int32_t pointNum = 0;

    void InitEquips() override { InitLongRange("IceGethit"); }
    float FireEffect() override;
    void Fire() override;

private:
    void IceShot(BattleShipController* target);
};
