#pragma once
// A weapon on a battle ship: counts its cool-down down, checks that the ship may fire and that the
// target is in reach, plays the fire animation and launches a projectile at the ship's target. The
// speed, shield and armour modules are plain WeaponBase components that only change the ship's
// stats when they start.
#include <memory>
#include <string>

#include "data/fleet/Equip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/res/ComponentRegistry.h"

class BattleShipController;
class BulletBase;

class WeaponBase : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(WeaponBase)
public:
    EquipPtr equip;
    bool isPlayer = false;
    eng::Ref<BattleShipController> controller;
    float fireInterval = 0;
    int32_t atk = 0;
    float range = 0;
    float extraShieldDmg = 0;
    float extraArmorDmg = 0;
    float armorPierce = 0;
    double sailorKiller = 0;
    double hpKiller = 0;
    bool isLongAtk = true;
    bool hasBullet = true;
    eng::Ref<eng::Transform> firePoint;
    std::string explodeEffect;  // pool key of the hit effect; empty: none
    float fireCountDown = 0;

    void Start() override;
    // The start step (the record, the side, the fire point, the equipment) once, however often
    // asked: skill weapons run it themselves before the engine starts them.
    void StartStep();
    virtual void InitEquips();
    void Update() override;
    virtual bool CanFire();
    virtual float FireEffect() { return 0; }
    virtual void Fire() {}
    eng::Coroutine FireAfterEffect(float time);

    // Takes a shot from the pool under the firing ship's parent; none (one warning per key) when
    // the pool has no template of that key.
    eng::GameObject* TakeShot(const std::string& key);
    // The shot's projectile component, fresh: whatever an earlier flight left on it goes.
    template <class B> B* FreshBullet(eng::GameObject* shot) {
        RemoveBullets(shot);
        B* b = shot->AddComponent<B>();
        b->OnCreate();
        return b;
    }
    // Sets a trigger and turns it back to "idle" after 0.98 of the clip, on the battle scene's
    // manager (so it completes when the ship goes meanwhile). Returns the clip length, 0 without one.
    static float PlayFireClip(eng::GameObject* animated, const std::string& clip, const std::string& trigger = "fire");

protected:
    bool started_ = false;

private:
    static void RemoveBullets(eng::GameObject* shot);
};
