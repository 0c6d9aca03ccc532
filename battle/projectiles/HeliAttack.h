#pragma once
// A helicopter strike: placed on the target, it lands after 0.05 s with the equipment's attack.
#include "battle/projectiles/BulletBase.h"

class HeliAttack : public BulletBase {
    ENG_COMPONENT_NOCOPY(HeliAttack)
public:
    void OnCreate() override;
    bool IfTouchTarget() override { return showTime >= 0.05f; }
};
