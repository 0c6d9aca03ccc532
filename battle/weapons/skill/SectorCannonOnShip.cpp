/*
 * Sends five shells out in a fan whose direction depends on the ship's side, with no need of a
 * target. SectorSkillFire prepares the weapon, plays the clip and fires in the same call.
 */
#include "battle/weapons/skill/SectorCannonOnShip.h"

#include "battle/projectiles/SectorCannonAttack.h"
#include "battle/ship/BattleShipController.h"
#include "shell/audio/AudioUtil.h"

REGISTER_COMPONENT(SectorCannonOnShip);

void SectorCannonOnShip::InitEquips() {
    isLongAtk = true;
    explodeEffect = "Blast_1";
    BattleShipController* c = controller.get();
    if (!c) return;
    sailorKiller = c->m_killPer;
    fireInterval = c->m_longDistAtkCoolTime;
    range = static_cast<float>(c->m_longDistAtkRange);
}

float SectorCannonOnShip::FireEffect() {
    eng::Transform* fp = firePoint.get();
    return 0.5f * PlayFireClip(fp ? fp->gameObject() : nullptr, "Fire");
}

void SectorCannonOnShip::SectorSkillFire() {
    StartStep();
    // Must come before FireEffect, which plays the clip on the fire point's object.
    if (eng::GameObject* fire = gameObject()->FindChild("Fire")) firePoint = fire->transform();
    // The returned delay, half the clip's length, is dropped, so the shells leave as the clip
    // begins.
    FireEffect();
    Fire();
}

void SectorCannonOnShip::Fire() {
    BattleShipController* c = controller.get();
    if (!c) return;
    const bool player = c->m_troopTypeId == TroopTypeName_TypeId::player;
    for (int k = 0; k < 5; ++k) {
        eng::GameObject* shot = TakeShot("Shell");
        if (!shot) return;
        shot->transform()->SetPosition(firePoint ? firePoint->position() : transform()->position());
        auto* b = FreshBullet<SectorCannonAttack>(shot);
        // With no Attack call here, the shell learns its weapon and ship through these fields.
        b->mWeapon = this;
        b->ourShip = gameObject();
        b->selfCtr = c;
        b->SetEffectScale(0.4f);
        // The five steps give -20, -15, -10, -5 and 0 for the player, and 160 to 180 for the other
        // side.
        b->angle = player ? 5 * k - 20 : 5 * k + 160;
    }
    AudioUtil::PlaySound("fire");
}
