#pragma once
// One drawing's part of a slide between ships, and the header's watch for its end.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/res/ComponentRegistry.h"

class MoveShip : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(MoveShip)
public:
    float moveTime = 1.0f;
    float ratio = 1500.0f;  // pixels a second at moveTime 1
    float inverseMoveTime = 1.0f;
    float flag = 1.0f;
    float sqrRemainingDistance = 0;
    eng::Vec3 end{};
    bool isOver = false;

    // Leaving (true) or arriving (false) drawing: where it goes and which way.
    void SetPosition(bool isCurrentShip);
    // One frame of `dt` seconds.
    void Step(float dt);
    void Update() override;

private:
    void Arrive();
};

class MoveFinished : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(MoveFinished)
public:
    void Update() override;
};
