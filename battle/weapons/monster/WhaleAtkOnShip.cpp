/*
 * Throws a volley of fireballs at living opponents or, on a third cycle, hands the attack to a
 * cyclone weapon on the same ship. FireEffect must have advanced the count before Fire tests it.
 */
#include "battle/weapons/monster/WhaleAtkOnShip.h"

#include "battle/projectiles/FireBallAttack.h"
#include "battle/ship/BattleShipController.h"
#include "battle/weapons/monster/MonsterParts.h"
#include "battle/weapons/skill/MachoTornadoOnShip.h"
#include "engine/time/Random.h"
#include "shell/audio/AudioUtil.h"
#include "shell/log/tLog.h"

REGISTER_COMPONENT(WhaleAtkOnShip);

float WhaleAtkOnShip::FireEffect() { return Cycle({"skill", "Whale2", 0.78f}, {"fire", "Whale1", 0.78f}); }

void WhaleAtkOnShip::Fire() {
    if (!controller) return;
    if (ThirdCycle()) {
        tLog::Log("释放技能猛汉旋风", "", 3);
        auto* storm = GetComponent<MachoTornadoOnShip>();
        // Added on first need and found again later, so repeated special attacks share one cyclone
        // weapon.
        if (!storm) storm = gameObject()->AddComponent<MachoTornadoOnShip>();
        storm->BigSkillFire();
        return;
    }
    const int n = eng::Random::Range(30000, 50000) / 10000;
    for (BattleShipController* t : monster::Volley(*this, n)) {
        eng::GameObject* shot = TakeShot("FireBall");
        // Ends the whole volley, so the remaining targets get no fireball.
        if (!shot) return;
        const eng::Vec3 from = monster::FirePoint(*this, "FirePoint");
        shot->transform()->SetPosition(from);
        auto* b = FreshBullet<FireBallAttack>(shot);
        b->p0 = {from.x, from.y, 0};
        // Flips with each shot, and since pointNum is kept between volleys, a volley of three
        // makes the next one begin on the other value.
        b->right = pointNum % 2 == 1;
        ++pointNum;
        b->Attack(gameObject(), t->gameObject(), this);
        AudioUtil::PlaySound("fire");
    }
}
