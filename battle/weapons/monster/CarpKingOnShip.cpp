/*
 * Gives the carp two attacks, a fan of eight water shots and a single big ball, with ThirdCycle
 * choosing between them. FireEffect hands the two animations to Cycle. Fire checks the controller
 * once, and WaterFan and BigBall rely on that check.
 */
#include "battle/weapons/monster/CarpKingOnShip.h"

#include <cmath>

#include "battle/projectiles/LightBallAttack.h"
#include "battle/projectiles/SectorCannonAttack.h"
#include "battle/ship/BattleShipController.h"
#include "battle/weapons/monster/MonsterParts.h"
#include "engine/render/Camera.h"
#include "shell/audio/AudioUtil.h"
#include "shell/log/tLog.h"

REGISTER_COMPONENT(CarpKingOnShip);

float CarpKingOnShip::FireEffect() { return Cycle({"rake", "Goldfin1", 0.78f}, {"bubble", "Goldfin2", 0.68f}); }

void CarpKingOnShip::Fire() {
    if (!controller) return;
    if (ThirdCycle()) BigBall();
    else WaterFan();
}

void CarpKingOnShip::WaterFan() {
    BattleShipController* c = controller.get();
    const bool player = c->m_troopTypeId == TroopTypeName_TypeId::player;
    eng::Camera* cam = eng::Camera::main();
    for (int k = 0; k < 8; ++k) {
        eng::GameObject* shot = TakeShot("WaterProjectile");
        // One failed take ends the fan and skips the sound; shots already placed stay.
        if (!shot) return;
        shot->transform()->SetPosition(monster::FirePoint(*this, "FirePoint" + std::to_string(k)));
        auto* b = FreshBullet<SectorCannonAttack>(shot);
        b->mWeapon = this;
        b->ourShip = gameObject();
        b->selfCtr = c;
        // For k from 0 to 7 the player's fan runs from -10 to 46 in steps of 8, the other side's
        // from 130 to 207 in steps of 11.
        b->angle = player ? 8 * k - 10 : 11 * k + 130;
        // Called once position, owner and angle are set, and before endPosition is read below.
        b->GeTarget();
        // Turned by where its end lies on the display, as the monster's art expects.
        if (cam) {
            // The angle is measured from the screen's origin, not from the shot: an end at (100,
            // 100) gives 45 - 90 = -45 degrees.
            const eng::Vec3 s = cam->WorldToScreenPoint(b->endPosition);
            shot->transform()->SetRotation(static_cast<float>(
                std::atan2(static_cast<double>(s.y), static_cast<double>(s.x)) * 180.0 / 3.14159265358979323846 - 90.0));
        }
        b->effectScale = 1;
    }
    AudioUtil::PlaySound("fire");
}

void CarpKingOnShip::BigBall() {
    BattleShipController* c = controller.get();
    eng::GameObject* shot = TakeShot("Balllightning1");
    if (!shot) return;
    shot->transform()->SetLocalScale({2, 2, 1});
    shot->transform()->SetPosition(monster::FirePoint(*this, "FirePoint"));
    auto* b = FreshBullet<LightBallAttack>(shot);
    b->angleBegin = 0.2f;
    b->Attack(gameObject(), c->m_targetShip.get(), this);
    b->effectScale = 1;
    b->isBig = true;
}
