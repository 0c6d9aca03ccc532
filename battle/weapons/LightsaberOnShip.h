#pragma once
// Lightsaber equipment: a saber made for each shot that strikes everything on its line.
#include <string>

#include "battle/weapons/WeaponBase.h"

class LightsaberOnShip : public WeaponBase {
    ENG_COMPONENT_NOCOPY(LightsaberOnShip)
public:
    std::string lightsaberPath = "Prefabs/battle/Weapon/lightsaber";

    void Fire() override;
};
