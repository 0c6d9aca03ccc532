#pragma once
// The light-ball weapon of skills 3816 and 3819: added for one ball, which it throws when it starts
// (the big one at three times the size), and it goes with the ball.
#include <string>

#include "battle/weapons/WeaponBase.h"

class LightBallOnShip : public WeaponBase {
    ENG_COMPONENT_NOCOPY(LightBallOnShip)
public:
    std::string path = "Prefabs/battle/Weapon/Balllightning";
    float angle = 0;
    bool isBig = false;

    void Start() override;
    void Fire() override;
};
