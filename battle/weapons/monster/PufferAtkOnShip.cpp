/*
 * Shoots either one spray at the ship's target or a volley of ice shots, chosen by the count that
 * FireEffect advanced. The ice shots share pointNum, which runs on between volleys, so a new
 * volley starts at the fire point after the last one used.
 */
#include "battle/weapons/monster/PufferAtkOnShip.h"

#include "battle/projectiles/IceAttack.h"
#include "battle/projectiles/PufferLightsaberAttack.h"
#include "battle/ship/BattleShipController.h"
#include "battle/weapons/monster/MonsterParts.h"
#include "engine/time/Random.h"

REGISTER_COMPONENT(PufferAtkOnShip);

float PufferAtkOnShip::FireEffect() {
    return Cycle({"fire_2", "MonsterPuffer2", 0.40625f}, {"fire_1", "MonsterPuffer1", 0.4f});
}

void PufferAtkOnShip::Fire() {
    BattleShipController* c = controller.get();
    if (!c) return;
    if (ThirdCycle()) {
        eng::GameObject* shot = TakeShot("Spray");
        if (!shot) return;
        shot->transform()->SetPosition(firePoint ? firePoint->position() : transform()->position());
        FreshBullet<PufferLightsaberAttack>(shot)->Attack(gameObject(), c->m_targetShip.get(), this);
        return;
    }
    // The division drops the fraction: a draw of 45678 gives 4 shots.
    const int n = eng::Random::Range(30000, 60000) / 10000;
    for (BattleShipController* t : monster::Volley(*this, n)) IceShot(t);
}

void PufferAtkOnShip::IceShot(BattleShipController* target) {
    eng::GameObject* shot = TakeShot("ice");
    // Leaving before pointNum moves means that a failed take does not use up a fire point.
    if (!shot) return;
    // A pointNum of 8 gives k = 3, so "FirePoint_3" and right = true. Going from point 4 back to 0
    // gives two shots in a row with right = false.
    const int k = pointNum % 5;
    const eng::Vec3 from = monster::FirePoint(*this, "FirePoint_" + std::to_string(k));
    shot->transform()->SetPosition(from);
    auto* b = FreshBullet<IceAttack>(shot);
    b->p0 = {from.x, from.y, 0};
    b->right = k % 2 == 1;
    ++pointNum;
    b->Attack(gameObject(), target->gameObject(), this);
}
