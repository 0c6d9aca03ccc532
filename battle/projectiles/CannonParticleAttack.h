#pragma once
// The particle beam of skills 3817 and 3820: it stands on the firing ship, which holds still while
// it fires, and every 0.5 s strikes every opponent on its ray (the big beam on three rays, each ship
// once a pulse) until 2.1 s have passed.
#include "battle/projectiles/BulletBase.h"

class CannonParticleAttack : public BulletBase {
    ENG_COMPONENT_NOCOPY(CannonParticleAttack)
public:
    float damageTime = 2.1f;
    float damageMultiple = 1.2f;
    float damageGap = 0.5f;
    float lastDamageTime = 0;
    eng::Vec3 oPos;
    bool directedChanged = false;
    bool isBig = false;

    void OnCreate() override;
    void Attack(eng::GameObject* self, eng::GameObject* target, WeaponBase* weapon) override;
    void ChangeDirect() override;
    bool IfTouchTarget() override;
    bool Damage(BattleShipController* target, bool audioPlay) override;
    void DestroySelf(float delay) override;
};
