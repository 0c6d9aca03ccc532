/*
 * Raises a cyclone as a child of this object, which makes it move along, and starts its attack on
 * the ship's target. Both skill calls go through Raise.
 */
#include "battle/weapons/skill/MachoTornadoOnShip.h"

#include "battle/projectiles/MachoTornadoAttack.h"
#include "battle/ship/BattleShipController.h"
#include "engine/res/Resources.h"
#include "shell/log/tLog.h"

REGISTER_COMPONENT(MachoTornadoOnShip);

void MachoTornadoOnShip::Raise(bool big) {
    StartStep();
    BattleShipController* c = controller.get();
    eng::GameObject* target = c ? c->m_targetShip.get() : nullptr;
    // No target means no cyclone and no log entry; the weapon stays ready for a later call.
    if (!target) return;
    eng::GameObject* storm = eng::Resources::Instantiate(kPath, transform());
    if (!storm) {
        tLog::LogError("MachoTornadoOnShip: no \"" + kPath + "\"; the cyclone is skipped", "");
        return;
    }
    storm->transform()->SetLocalPosition({0, big ? 2.0f : 0.0f, 0});
    if (big) storm->transform()->SetLocalScale({3, 3, 0});
    auto* b = FreshBullet<MachoTornadoAttack>(storm);
    // Done before Attack, so the attack starts with the changed range.
    if (big) b->ResetRange();
    b->Attack(gameObject(), target, this);
}
