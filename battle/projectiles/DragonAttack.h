#pragma once
// The dragon's fireball: a cannon shell that turns along its flight.
#include "battle/projectiles/CannonAttack.h"

class DragonAttack : public CannonAttack {
    ENG_COMPONENT_NOCOPY(DragonAttack)
public:
    void ChangeDirect() override;
};
