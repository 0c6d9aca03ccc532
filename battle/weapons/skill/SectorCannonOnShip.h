#pragma once
// The fan cannon of skill 3811: five shells spread over 20 degrees, each striking the first opponent
// it meets. It never fires by itself.
#include "battle/weapons/WeaponBase.h"

class SectorCannonOnShip : public WeaponBase {
    ENG_COMPONENT_NOCOPY(SectorCannonOnShip)
public:
    void InitEquips() override;
    bool CanFire() override { return false; }
    float FireEffect() override;
    void SectorSkillFire();
    void Fire() override;
};
