#pragma once
// The light ball of skills 3816 and 3819 and the carp king: it flies at 400 px/s to a point 30 units
// beyond its target and, every 0.5 s from its first frame, strikes every opponent within its reach;
// it ends when it leaves the screen.
#include "battle/projectiles/BulletBase.h"

class LightBallAttack : public BulletBase {
    ENG_COMPONENT_NOCOPY(LightBallAttack)
public:
    float m_attackRange = 1.5f;
    double damageMultiple = 0.8;
    float damageGap = 0.5f;
    float lastDamageTime = -100;
    eng::Vec3 v;
    float angleBegin = 0;
    bool isBig = false;
    double directX = 0, directY = 0;

    void OnCreate() override;
    void Attack(eng::GameObject* self, eng::GameObject* target, WeaponBase* weapon) override;
    eng::Vec3 AimPoint(const eng::GameObject&) const override { return v; }
    void Move() override;
    void ChangeDirect() override {}
    bool IfTouchTarget() override;
    bool Damage(BattleShipController* target, bool audioPlay) override;
    void DestroySelf(float delay) override;
};
