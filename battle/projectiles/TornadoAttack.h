#pragma once
// A tornado (skills 3815 and 3818, the dragon): for 30 s it wanders in legs of 2.5 units with random
// turns and every 0.5 s strikes every opponent within its reach, crew only. The cyclone is the same
// storm riding its ship, shorter and harder.
#include <string>
#include <vector>

#include "battle/projectiles/BulletBase.h"

class TornadoAttack : public BulletBase {
    ENG_COMPONENT_NOCOPY(TornadoAttack)
public:
    double m_attackRange = 0;
    float lifetime = 30;
    float attacktime = 0.5f;
    float attacktimeCounter = 0;
    int32_t angle = 80;
    float distanceEveryTime = 2.5f;
    eng::Vec3 endPosition;
    double damageMultiple = 0.8;
    std::vector<eng::Ref<eng::GameObject>> enemys;
    float angleBegin = 0;

    void OnCreate() override;
    void Attack(eng::GameObject* self, eng::GameObject* target, WeaponBase* weapon) override;
    void Update() override;
    void ChangeOrientation();
    void CauseHarm();
    bool Damage(BattleShipController* target, bool audioPlay) override;

protected:
    // The radius of the storm's circle collider, in world units (0 without one).
    float ColliderRadius() const;
    // Sets the record fields and the opponent list, without a heading.
    void Launch(eng::GameObject* self, eng::GameObject* target, WeaponBase* weapon);
    // The movement after the pulse; the cyclone rides its ship instead.
    virtual void Wander();
    virtual const char* HitLine() const { return "龙卷风命中"; }
};
