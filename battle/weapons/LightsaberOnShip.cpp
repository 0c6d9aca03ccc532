/*
 * Makes a new saber from a prefab for a shot, rather than drawing on the pool, and starts its
 * attack from the fire point. A missing prefab is logged and costs that shot, with the cool-down
 * already spent.
 */
#include "battle/weapons/LightsaberOnShip.h"

#include "battle/projectiles/LightsaberAttack.h"
#include "battle/ship/BattleShipController.h"
#include "engine/res/Resources.h"
#include "shell/log/tLog.h"

REGISTER_COMPONENT(LightsaberOnShip);

void LightsaberOnShip::Fire() {
    BattleShipController* c = controller.get();
    if (!c) return;
    eng::GameObject* saber = eng::Resources::Instantiate(lightsaberPath, transform()->parent());
    if (!saber) {
        tLog::LogError("LightsaberOnShip: no \"" + lightsaberPath + "\"; the shot is skipped", "");
        return;
    }
    saber->transform()->SetPosition(firePoint ? firePoint->position() : transform()->position());
    FreshBullet<LightsaberAttack>(saber)->Attack(gameObject(), c->m_targetShip.get(), this);
}
