/*
 * Sets the cannon up from its ship's stats and launches shells, on the weapon's timer or on demand
 * for skills. In the timed path WeaponBase::Update calls CanFire, FireEffect and Fire in that
 * order, and FireEffect may store FirePoint for Fire to use. The skill shots share SkillShot,
 * which asks neither CanFire nor the cool-down.
 */
#include "battle/weapons/CannonOnShip.h"

#include "battle/projectiles/CannonAttack.h"
#include "battle/ship/BattleShipController.h"
#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "shell/audio/AudioUtil.h"
#include "shell/cache/AnimUtil.h"

REGISTER_COMPONENT(CannonOnShip);

void CannonOnShip::InitEquips() {
    BattleShipController* c = controller.get();
    isLongAtk = true;
    explodeEffect = "Blast_1";
    if (!c) return;
    sailorKiller = c->m_killPer;
    fireInterval = c->m_longDistAtkCoolTime;
    range = static_cast<float>(c->m_longDistAtkRange);
    if (c->shipId == "2153") {
        isCloud = true;
        explodeEffect = "SnakeCloudVFX_1";
    } else if (c->shipId == "2150") {
        isOctopus = true;
        explodeEffect = "OctopusVFX_1";
    }
}

bool CannonOnShip::CanFire() {
    BattleShipController* c = controller.get();
    // Stricter than the base test, which only keeps long-range weapons quiet during close combat:
    // here the ship must be in longDistAtk itself.
    if (!c || c->m_longDistAtkPower <= 0 || c->m_state != ShipState::longDistAtk) return false;
    // These monsters fight with their own weapons.
    if (c->shipId == "2154" || c->shipId == "2155" || c->shipId == "2156" || c->shipId == "2157") return false;
    return WeaponBase::CanFire();
}

float CannonOnShip::FireEffect() {
    if (isCloud) return 0;
    eng::Transform* fp = firePoint.get();
    eng::Animator* a = fp ? fp->GetComponent<eng::Animator>() : nullptr;
    if (!a) return 0;
    std::string clip = "Fire";
    if (!AnimUtil::GetAnimationClip(a, clip)) {
        clip = "MonsterOctopus2";
        // The world position is copied now, so the shell starts there even if the ship moves
        // during the delay.
        if (eng::GameObject* point = gameObject()->FindDeep("FirePoint")) FirePoint = point->transform()->position();
    }
    // The shell leaves halfway through the clip: 1.2 s gives a delay of 0.6 s. With neither clip
    // the result is 0 and Update fires at once.
    return 0.5f * PlayFireClip(a->gameObject(), clip);
}

void CannonOnShip::Fire() {
    BattleShipController* c = controller.get();
    if (!c) return;
    eng::GameObject* shot = TakeShot(isOctopus ? "OctopusVFX_2" : "Shell");
    if (!shot) return;
    // A zero vector counts as unset, and the start falls back to firePoint, then to the ship's own
    // position.
    const eng::Vec3 from = FirePoint != eng::Vec3{} ? FirePoint : (firePoint ? firePoint->position() : transform()->position());
    shot->transform()->SetPosition(from);
    CannonAttack* b = FreshBullet<CannonAttack>(shot);
    b->effectScale = isOctopus ? 1.0f : 0.4f;
    b->turnsShell = isOctopus;
    b->Attack(gameObject(), c->m_targetShip.get(), this);
    if (isCloud) {
        if (auto* r = shot->GetComponent<eng::SpriteRenderer>()) r->SetEnabled(false);
    } else {
        AudioUtil::PlaySound("fire");
    }
}

// The values follow SkillShell's field order: key, rotate, dizziness, damageMultiple,
// dizzinessTime. Reordering the struct would silently change the shots.
void CannonOnShip::ChickenFire() { SkillShot({"Chicken", true, true, 1.5, 5}); }
void CannonOnShip::LittleChickenFire() { SkillShot({"LittleChicken", true, true, 1.0, 3}); }
// A fresh big shell neither spins nor stuns.
void CannonOnShip::BigFire() { SkillShot({"BigShell", false, false, 1.3, 5}); }

void CannonOnShip::SkillShot(const SkillShell& shell) {
    BattleShipController* c = controller.get();
    if (!c) return;
    // The returned delay is dropped: the animation plays while the shell leaves in the same frame.
    FireEffect();
    eng::GameObject* shot = TakeShot(shell.key);
    if (!shot) return;
    shot->transform()->SetPosition(firePoint ? firePoint->position() : transform()->position());
    CannonAttack* b = FreshBullet<CannonAttack>(shot);
    b->rotate = shell.rotate;
    b->dizziness = shell.dizziness;
    b->damageMultiple = shell.damageMultiple;
    b->dizzinessTime = shell.dizzinessTime;
    b->Attack(gameObject(), c->m_targetShip.get(), this);
    AudioUtil::PlaySound("fire");
}
