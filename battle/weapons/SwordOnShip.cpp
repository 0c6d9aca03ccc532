/*
 * Strikes at close range with a pooled "fight" shot, taking its interval and reach from the ship's
 * short-distance stats, not from an equipment row. Two ship ids also play an attack animation with
 * the strike.
 */
#include "battle/weapons/SwordOnShip.h"

#include "battle/projectiles/SwordAttack.h"
#include "battle/ship/BattleShipController.h"
#include "engine/anim/Animator.h"

REGISTER_COMPONENT(SwordOnShip);

void SwordOnShip::InitEquips() {
    BattleShipController* c = controller.get();
    // Makes the base's CanFire ask for canShortDistAtk.
    isLongAtk = false;
    explodeEffect.clear();
    if (!c) return;
    hpKiller = c->fightHpKper;
    fireInterval = c->m_shortDistAtkCoolTime;
    range = static_cast<float>(c->m_shortDistAtkRange);
}

void SwordOnShip::Fire() {
    BattleShipController* c = controller.get();
    if (!c) return;
    eng::GameObject* shot = TakeShot("fight");
    if (!shot) return;
    shot->transform()->SetPosition(firePoint ? firePoint->position() : transform()->position());
    if (c->shipId == "2151" || c->shipId == "2152") {
        isTentacle = true;
        eng::Animator* a = GetComponent<eng::Animator>();
        // The animator may sit on a child; the ship's own comes first.
        if (!a) a = gameObject()->GetComponentInChildren<eng::Animator>();
        if (a) a->SetTrigger("attack");
    }
    SwordAttack* b = FreshBullet<SwordAttack>(shot);
    b->Attack(gameObject(), c->m_targetShip.get(), this);
}
