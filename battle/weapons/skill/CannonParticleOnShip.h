#pragma once
// The particle cannon of skills 3817 and 3820: a one-shot weapon that makes a beam on its ship and
// goes with the beam.
#include <string>

#include "battle/weapons/WeaponBase.h"

class CannonParticleOnShip : public WeaponBase {
    ENG_COMPONENT_NOCOPY(CannonParticleOnShip)
public:
    std::string path = "Prefabs/battle/Weapon/lightsaber_1";

    void CannonParticleFire();
    void BigCannonParticleFire();
    void Fire() override;

private:
    void Shoot(bool big);
};
