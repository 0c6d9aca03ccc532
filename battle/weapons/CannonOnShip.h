#pragma once
// The cannon every ship carries: it fires only while its ship is in long range, with the ship's
// cannon power, range and cool-down. The octopus fires from its "FirePoint", the snake invisibly.
#include "battle/weapons/WeaponBase.h"

class CannonOnShip : public WeaponBase {
    ENG_COMPONENT_NOCOPY(CannonOnShip)
public:
    bool isCloud = false;
    bool isOctopus = false;
    eng::Vec3 FirePoint;  // a fixed world start for the shells; zero: none

    void InitEquips() override;
    bool CanFire() override;
    float FireEffect() override;
    void Fire() override;

    // The skill shots: a stunning chicken (5 s, 1.5 times), a little one (3 s) and a big shell (1.3
    // times), fired at once at the ship's target.
    void ChickenFire();
    void LittleChickenFire();
    void BigFire();

private:
    struct SkillShell {
        const char* key;
        bool rotate;
        bool dizziness;
        double damageMultiple;
        float dizzinessTime;
    };
    void SkillShot(const SkillShell& shell);
};
