/*
 * Holds a beam on its firing ship, aims it once and damages the ships on its ray in pulses. Attack
 * stops the ship and stores the start position, ChangeDirect aims from there, IfTouchTarget paces
 * the pulses and Damage deals them. Damage returns true only on the pulse that ends the beam. The
 * ship's stopMove is shared state: whichever way the beam ends, it has to be cleared again.
 */
#include "battle/projectiles/CannonParticleAttack.h"

#include <algorithm>
#include <cmath>

#include "battle/ship/BattleShipController.h"
#include "battle/weapons/WeaponBase.h"
#include "data/fleet/CheckedInt.h"
#include "shell/log/tLog.h"
#include "shell/scene/BattleSceneInitData.h"

REGISTER_COMPONENT(CannonParticleAttack);

void CannonParticleAttack::OnCreate() {
    BulletBase::OnCreate();
    fromResource = true;
    m_speed = 0;
}

void CannonParticleAttack::Attack(eng::GameObject* self, eng::GameObject* target, WeaponBase* weapon) {
    hideSelfOnDamage = false;
    BulletBase::Attack(self, target, weapon);
    // The base call may already have ended the beam. Stopping the ship then would leave it held,
    // because DestroySelf, which frees it, returns early once inDestroy is set.
    if (inDestroy) return;
    if (BattleShipController* c = selfCtr.get()) c->stopMove = true;
    oPos = transform()->position();
}

void CannonParticleAttack::ChangeDirect() {
    eng::GameObject* self = ourShip.get();
    if (!self) return;
    const eng::Vec3 at = self->transform()->position();
    transform()->SetPosition(at);
    if (directedChanged) return;
    // Set before the target is looked up, so a beam that finds no target on this call is not aimed
    // by a later one either.
    directedChanged = true;
    eng::GameObject* t = targetShip.get();
    if (!t) return;
    const eng::Vec3 tp = t->transform()->position();
    const double a = std::atan2(static_cast<double>(tp.y) - at.y, static_cast<double>(tp.x) - at.x);
    // A target straight above gives atan2 90 degrees, less 90 is 0: the unrotated beam points up,
    // which matches the use of up() for the side rays.
    transform()->SetRotation(static_cast<float>(a * 180.0 / 3.14159265358979323846 - 90.0));
    transform()->SetPosition({oPos.x + 0.8f * static_cast<float>(std::cos(a)), oPos.y + 0.8f * static_cast<float>(std::sin(a)),
                              oPos.z});
}

bool CannonParticleAttack::IfTouchTarget() {
    // The gap counts from the frame that last struck. From 0 with a gap of 0.5, the pulses come at
    // about 0.5, 1.0, 1.5 and 2.0 s, each a little late by the frame it falls on.
    if (showTime - lastDamageTime < damageGap) return false;
    lastDamageTime = showTime;
    return true;
}

bool CannonParticleAttack::Damage(BattleShipController*, bool audioPlay) {
    BattleShipController* self = selfCtr.get();
    WeaponBase* w = mWeapon.get();
    std::vector<BattleShipController*> hit = RayOpponents();
    if (isBig) {
        const eng::Vec3 up = transform()->up();
        for (const char* name : {"point_1", "point_2"}) {
            eng::GameObject* point = gameObject()->FindDeep(name);
            // A prefab without this point just loses that ray.
            if (!point) continue;
            for (BattleShipController* c : RayOpponents(point->transform()->position(), up))
                if (std::find(hit.begin(), hit.end(), c) == hit.end()) hit.push_back(c);
        }
    }
    bool first = true;
    for (BattleShipController* c : hit) {
        if (!self || !w || c->dying()) continue;
        // Written anew for each ship right before its hit, since the formula depends on the ship
        // struck and all hits share one weapon.
        w->atk = fleetnum::Trunc<int32_t>(damageMultiple * static_cast<float>(CalLongDamage(*self, *c)), "beam atk");
        if (BattleSceneInitData::testFlag && w->atk == 0) w->atk = 500;
        BulletBase::Damage(c, audioPlay && first);
        // Cleared only after a real hit, so a skipped dying ship does not use up the sound.
        first = false;
        tLog::Log("光子炮命中伤害目标:" + c->gameObject()->name, "", 3);
    }
    // The end is tested only on a pulse: one at 2.0 s returns false, and the next, at about 2.5 s,
    // is the last.
    if (showTime < damageTime) return false;
    if (self) self->stopMove = false;
    return true;
}

void CannonParticleAttack::DestroySelf(float delay) {
    // Keeps a repeated call from destroying the weapon a second time.
    if (inDestroy) return;
    // However the beam ends (its last pulse, or its target gone), the ship may move again.
    if (BattleShipController* self = selfCtr.get()) self->stopMove = false;
    if (WeaponBase* w = mWeapon.get()) eng::Object::Destroy(w);
    BulletBase::DestroySelf(delay);
}
