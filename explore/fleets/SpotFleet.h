#pragma once
// What the royal and treasure fleets share: they guard a spot as scene objects of their own,
// steered by a mover, with a picture and wake by heading; the observe panel reaches them at 150.
#include <string>

#include "engine/core/Math.h"
#include "explore/fleets/PathMoveObject.h"
#include "world/sections/MoveState.h"

class IntelligentlyNpcMove;

class SpotFleet : public PathMoveObject {
public:
    std::string logoid;
    eng::Vec3 m_originalPos{};
    MoveState m_state = MoveState::guard;  // not read back: a rebuilt fleet guards
    int durationTime = 0;
    eng::Ref<IntelligentlyNpcMove> npcMove;

    using PathMoveObject::CanAttack;
    bool CanAttack() override { return CanAttack(Global::judgeMerchantFight); }

    void JudgeFrame(const std::string& frame);
    void CreatWave(const std::string& frame);

protected:
    // The mover, added as the object starts, at the fleet row's speed.
    void AddMover();
};
