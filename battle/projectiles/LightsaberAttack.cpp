/*
 * Places the blade on the firing ship, keeps it turned to the target and strikes along its ray
 * once the time in IfTouchTarget is reached. Attack lets the base launch run first and then sets
 * the position and starts the animation.
 */
#include "battle/projectiles/LightsaberAttack.h"

#include <cmath>

#include "battle/ship/BattleShipController.h"
#include "battle/weapons/WeaponBase.h"
#include "engine/anim/Animator.h"

REGISTER_COMPONENT(LightsaberAttack);

void LightsaberAttack::OnCreate() {
    BulletBase::OnCreate();
    fromResource = true;
}

void LightsaberAttack::Attack(eng::GameObject* self, eng::GameObject* target, WeaponBase* weapon) {
    explodeDelay = 0.3f;
    BulletBase::Attack(self, target, weapon);
    // Comes after the base call so that the ship's position is the one that stands.
    if (self) transform()->SetPosition(self->transform()->position());
    if (auto* a = GetComponent<eng::Animator>()) a->SetTrigger("fire");
}

void LightsaberAttack::ChangeDirect() {
    eng::GameObject* t = targetShip.get();
    if (!t) return;
    const eng::Vec3 tp = t->transform()->position(), own = transform()->position();
    // A target straight to the right gives 0 - 90 = -90, so the unrotated blade points up.
    transform()->SetRotation(static_cast<float>(
        std::atan2(static_cast<double>(tp.y) - own.y, static_cast<double>(tp.x) - own.x) * 180.0 / 3.14159265358979323846 -
        90.0));
}

// The target passed in is ignored; the ray decides who is hit. The result is true even for an
// empty ray, so a miss counts as the strike too.
bool LightsaberAttack::Damage(BattleShipController*, bool audioPlay) {
    bool first = true;
    for (BattleShipController* c : RayOpponents()) {
        BulletBase::Damage(c, audioPlay && first);
        first = false;
    }
    return true;
}
