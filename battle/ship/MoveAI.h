#pragma once
// Moves a battle ship: first to its stage point, then after its target, and keeps its drawing
// order so that lower ships are drawn over higher ones.
#include "battle/ship/ShipState.h"
#include "engine/core/Behaviour.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/res/ComponentRegistry.h"

class BattleShipController;

class MoveAI : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(MoveAI)
public:
    eng::Ref<BattleShipController> battleShipController;
    eng::Ref<eng::SpriteRenderer> BattleShipLayer;
    eng::Ref<eng::SpriteRenderer> BattleShipSpriteLayer;
    AttackMovePattern attackMovePattern = AttackMovePattern::stop;

    void Awake() override;
    // Still on the way to the stage point (false once within 10 px).
    bool MoveTowardLoaction();
    void MoveTowardShip(bool isInLongDistAtk);
    void UpdateLayer();

    // One step of `speed` px/s towards `to` (world), `divisor` px per world unit; no step when
    // nearly there, so a ship on its target's spot never divides by zero.
    void StepToward(eng::Vec3 to, double speed, double divisor);
};
