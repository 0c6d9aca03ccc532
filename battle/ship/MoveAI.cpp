/*
 * Turns a ship's state into steps on the sea. BattleShipController calls MoveTowardLoaction during
 * entry and MoveTowardShip afterwards; both end in StepToward, which shifts the transform and then
 * refreshes the drawing order. Speed, stop flag and target are read from the controller on each
 * call, so changes there act on the next step.
 */
#include "battle/ship/MoveAI.h"

#include <cmath>

#include "battle/BattleSceneManager.h"
#include "battle/scene/FormationUtil.h"
#include "battle/ship/BattleShipController.h"
#include "data/fleet/CheckedInt.h"
#include "engine/time/Time.h"
#include "shell/log/tLog.h"

REGISTER_COMPONENT(MoveAI);

// The other methods work from these cached components. UpdateLayer passes over a missing renderer,
// and the movement methods give up without a controller.
void MoveAI::Awake() {
    battleShipController = GetComponent<BattleShipController>();
    BattleShipLayer = GetComponent<eng::SpriteRenderer>();
    if (eng::GameObject* child = gameObject()->FindChild("ShipSprite"))
        BattleShipSpriteLayer = child->GetComponent<eng::SpriteRenderer>();
    else
        tLog::Log("船: " + gameObject()->name + " 找不到 ShipSprite的子元素", "", 1);
}

void MoveAI::StepToward(eng::Vec3 to, double speed, double divisor) {
    eng::Transform* t = transform();
    const eng::Vec3 pos = t->position();
    const double dx = (static_cast<double>(to.x) - pos.x) * battle::kPixelRatio;
    const double dy = (static_cast<double>(to.y) - pos.y) * battle::kPixelRatio;
    const double n = std::sqrt(dx * dx + dy * dy);
    if (n < 1e-5) return;
    // The pixel offset supplies just the direction; the length comes from here. At 100 px/s, a
    // frame of 0.02 s and divisor 200, the step is 0.01 world units.
    const double step = speed * eng::Time::deltaTime() / divisor;
    t->SetPosition({static_cast<float>(pos.x + dx / n * step), static_cast<float>(pos.y + dy / n * step), pos.z});
    UpdateLayer();
}

bool MoveAI::MoveTowardLoaction() {
    BattleShipController* c = battleShipController.get();
    if (!c) return false;
    const eng::Vec2 stage = FormationUtil::GetTwoStagePosition(
        c->formation, c->posIndex, c->m_troopTypeId == TroopTypeName_TypeId::enemy, BattleSceneManager::IsMonsterBattle());
    const eng::Vec3 pos = transform()->position();
    const double dx = (static_cast<double>(stage.x) - pos.x) * battle::kPixelRatio;
    const double dy = (static_cast<double>(stage.y) - pos.y) * battle::kPixelRatio;
    // 10 px is 0.05 world units. Returning false tells SearchForTarget that the entry is over and
    // the chase may start.
    if (std::sqrt(dx * dx + dy * dy) < 10) return false;
    // Being held in place still counts as under way, so the ship stays in its enter state and
    // resumes the trip later.
    if (c->stopMove) return true;
    StepToward({stage.x, stage.y, pos.z}, c->m_speed, battle::kPixelRatio);
    return true;
}

void MoveAI::MoveTowardShip(bool isInLongDistAtk) {
    BattleShipController* c = battleShipController.get();
    if (!c) return;
    if ((c->canStayAtk && c->m_speed == 0) || c->stopMove) return;
    eng::GameObject* target = c->m_targetShip.get();
    if (!target) return;
    double divisor = battle::kPixelRatio;
    if (isInLongDistAtk && c->canLongDistAtk) {
        // This pattern holds position once in long range, while the slow one keeps closing in.
        if (attackMovePattern == AttackMovePattern::stop) return;
        divisor = 2 * battle::kPixelRatio;  // slow: half speed
    }
    StepToward(target->transform()->position(), c->m_speed, divisor);
}

void MoveAI::UpdateLayer() {
    const double y = transform()->position().y;
    // The order falls by 50 per world unit upwards: about 1432 at y 0 and 1382 at y 1.
    const int32_t order = fleetnum::Ceil<int32_t>((y + 11.36) * -50.0 + 2000.0, "MoveAI::UpdateLayer");
    if (eng::SpriteRenderer* r = BattleShipLayer.get()) r->sortingOrder = order;
    if (eng::SpriteRenderer* r = BattleShipSpriteLayer.get()) r->sortingOrder = order;
}
