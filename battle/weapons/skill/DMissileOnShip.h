#pragma once
// The barrage launcher of skill 3821: armed with "equip_1005" at each use, it fires one missile per
// call and never by itself.
#include "battle/weapons/WeaponBase.h"

class DMissileOnShip : public WeaponBase {
    ENG_COMPONENT_NOCOPY(DMissileOnShip)
public:
    void Init();
    void Update() override {}
    void BarrageSkillFire() { Fire(); }
    void Fire() override;
};
