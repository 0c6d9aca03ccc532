/*
 * Makes one beam from a prefab and starts it on the ship's target, or removes the weapon when
 * there is no target or prefab. Both skill calls run StartStep, set the effect and meet in Shoot.
 */
#include "battle/weapons/skill/CannonParticleOnShip.h"

#include "battle/projectiles/CannonParticleAttack.h"
#include "battle/ship/BattleShipController.h"
#include "engine/res/Resources.h"
#include "shell/log/tLog.h"

REGISTER_COMPONENT(CannonParticleOnShip);

void CannonParticleOnShip::CannonParticleFire() {
    StartStep();
    explodeEffect = "Blast_3";
    Fire();
}

void CannonParticleOnShip::BigCannonParticleFire() {
    StartStep();
    explodeEffect = "Blast_3";
    // Must be set before Shoot, which loads whatever path holds at that moment.
    path = "Prefabs/battle/Weapon/lightsaber_2";
    Shoot(true);
}

void CannonParticleOnShip::Fire() { Shoot(false); }

void CannonParticleOnShip::Shoot(bool big) {
    BattleShipController* c = controller.get();
    eng::GameObject* target = c ? c->m_targetShip.get() : nullptr;
    // The beam is made a sibling of this object, not a child, so it does not inherit this object's
    // movement.
    eng::GameObject* beam = target ? eng::Resources::Instantiate(path, transform()->parent()) : nullptr;
    if (!beam) {
        // A missing target ends the weapon without a log entry; the error is for a prefab that
        // could not be made.
        if (target) tLog::LogError("CannonParticleOnShip: no \"" + path + "\"; the beam is skipped", "");
        // One shot or none: the weapon does not stay without its beam.
        eng::Object::Destroy(this);
        return;
    }
    beam->transform()->SetPosition(firePoint ? firePoint->position() : transform()->position());
    auto* b = FreshBullet<CannonParticleAttack>(beam);
    b->isBig = big;
    b->Attack(gameObject(), target, this);
}
