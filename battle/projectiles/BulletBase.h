#pragma once
// Every shot of a weapon: it flies (or stays), decides when it has hit, works out the damage,
// splits it onto the target's shield, armour, hull and crew, shows the hit effect and goes back to
// the pool. The two damage formulas and the mitigation live here.
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/res/ComponentRegistry.h"

class BattleShipController;
class WeaponBase;

class BulletBase : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(BulletBase)
public:
    double m_speed = 0;
    float destroyDelay = 0;
    float explodeDelay = 0;
    float colliderSize = 0;
    eng::Ref<eng::GameObject> ourShip;
    eng::Ref<eng::GameObject> targetShip;
    eng::Ref<BattleShipController> selfCtr;
    eng::Ref<BattleShipController> targetCtr;
    eng::Ref<WeaponBase> mWeapon;
    double xToTarget = 0, yToTarget = 0;
    double distToTarget = 0;
    bool stopMove = false;
    bool inDestroy = false;
    bool exploded = false;
    float showTime = 0;
    eng::Vec3 lastMoved;
    float effectScale = 1;
    bool rotate = false;
    bool dizziness = false;
    float dizzinessTime = 5;
    bool hideSelfOnDamage = true;
    // Made from a UI resource rather than taken from the pool: destroyed at hand-back.
    bool fromResource = false;

    // The creation step: once, right after the component is added.
    virtual void OnCreate();
    virtual void Attack(eng::GameObject* self, eng::GameObject* target, WeaponBase* weapon);
    void Update() override;
    virtual void ChangeDirect();
    virtual void Move();
    // Where the shot flies: its target, unless a kind aims at a point of its own.
    virtual eng::Vec3 AimPoint(const eng::GameObject& target) const;
    virtual bool Damage(BattleShipController* target, bool audioPlay);
    virtual void DoDamage(int64_t atk, BattleShipController* ctr);
    virtual bool IfTouchTarget();
    virtual eng::Coroutine Explode(eng::Ref<BattleShipController> target);
    virtual void DestroySelf(float delay);

    int64_t CalDamageWithShield(int64_t atk, BattleShipController* ctr);
    int64_t CalDamageWithArmor(int64_t atk, BattleShipController* ctr);

    // max(0, (cannonUp + 1 - cannonDef) x (1 - g / (g + 700)) x long power), truncated.
    static int64_t CalLongDamage(const BattleShipController& self, const BattleShipController& target);
    // max(1, (fightUp + 1 - fightDef) x crew share x close power), before truncation.
    static double CalShortDamageRaw(const BattleShipController& self, const BattleShipController& target);
    static int64_t CalShortDamage(const BattleShipController& self, const BattleShipController& target);

    // Whether an object is an opponent of a weapon of that side, by the side word in its name.
    static bool PassesOpponentFilter(const eng::GameObject& obj, bool isPlayer);
    // Every opponent ship on a ray along the shot's own y axis, once each; objects passing the name
    // filter without a battle record (a collider child) are skipped.
    std::vector<BattleShipController*> RayOpponents() const;
    // The same along `dir` from another point.
    std::vector<BattleShipController*> RayOpponents(eng::Vec3 origin, eng::Vec3 dir) const;
    // The side's opponent array of the battle scene, empty slots skipped.
    std::vector<BattleShipController*> OpponentList() const;

protected:
    // One straight step toward `to` while it is more than `minPx` pixels away and the shot has a
    // speed; false (no step) otherwise.
    bool StepTowards(eng::Vec3 to, double minPx);
    // Shows the sprite of the shot and of the named child again (a reused copy may have hidden them).
    void ShowSprites(bool show, const char* child = nullptr);
};
