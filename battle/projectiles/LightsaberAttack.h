#pragma once
// A lightsaber: made for the shot, it turns to the target on the ship and after 0.4 s strikes
// every opponent on its ray with the equipment's attack.
#include "battle/projectiles/BulletBase.h"

class LightsaberAttack : public BulletBase {
    ENG_COMPONENT_NOCOPY(LightsaberAttack)
public:
    void OnCreate() override;
    void Attack(eng::GameObject* self, eng::GameObject* target, WeaponBase* weapon) override;
    void ChangeDirect() override;
    bool IfTouchTarget() override { return showTime >= 0.4f; }
    bool Damage(BattleShipController* target, bool audioPlay) override;
};
