/*
 * Throws one ball as soon as it starts, so path, angle and isBig must be filled in before Start
 * runs. Without a target or a prefab the weapon destroys itself.
 */
#include "battle/weapons/skill/LightBallOnShip.h"

#include "battle/projectiles/LightBallAttack.h"
#include "battle/ship/BattleShipController.h"
#include "engine/res/Resources.h"
#include "shell/log/tLog.h"

REGISTER_COMPONENT(LightBallOnShip);

void LightBallOnShip::Start() {
    StartStep();
    // Set after StartStep, so nothing that step writes can replace these values.
    isLongAtk = true;
    explodeEffect = "Blast_3";
    sailorKiller = 0.05;
    Fire();
}

void LightBallOnShip::Fire() {
    BattleShipController* c = controller.get();
    eng::GameObject* target = c ? c->m_targetShip.get() : nullptr;
    eng::GameObject* ball = target ? eng::Resources::Instantiate(path, transform()->parent()) : nullptr;
    if (!ball) {
        if (target) tLog::LogError("LightBallOnShip: no \"" + path + "\"; the ball is skipped", "");
        eng::Object::Destroy(this);
        return;
    }
    ball->transform()->SetPosition(firePoint ? firePoint->position() : transform()->position());
    if (isBig) {
        const eng::Vec3 s = ball->transform()->localScale();
        // Scales from the prefab's own size: an x of 0.5 becomes 1.5, while z is kept.
        ball->transform()->SetLocalScale({s.x * 3, s.y * 3, s.z});
    }
    auto* b = FreshBullet<LightBallAttack>(ball);
    // The ball was instantiated from a prefab, not obtained through TakeShot.
    b->fromResource = true;
    b->angleBegin = angle;
    b->Attack(gameObject(), target, this);
    b->isBig = isBig;
}
