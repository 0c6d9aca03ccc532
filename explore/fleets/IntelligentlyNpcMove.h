#pragma once
// The steering of one pirate, royal or treasure fleet: a step toward (or away from) a point along
// an axis or a diagonal, never the exact line, and when land blocks the way a short detour along
// one of eight compass directions, turning one further each time it is blocked again.
//
// Offsets and speeds are scaled units (world units x 70) per frame.
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/res/ComponentRegistry.h"

class IntelligentlyNpcMove : public eng::Behaviour {
    ENG_COMPONENT(IntelligentlyNpcMove)
public:
    std::string frame;  // current heading "1".."8"; none until first shown
    std::string oldFrame;     // heading of the current wake
    std::string logoid;       // ship picture, from the owner's fleet row
    int32_t directionIndex = 0;  // detour direction 0..7 into Global::directionVector2
    double sp = 0;               // the fleet row's speed, in table units
    bool m_windMoving = false;
    int32_t m_windMovingCounter = 0;

    // The first detour direction, drawn from the game's random stream.
    void Start() override;
    // One frame's step toward the offset; a detour under way takes the frame instead.
    void IntelligentlyMoveBy(float offX, float offY);
    // Moves the object by the offset unless the point there collides; true when it moved.
    bool MoveBody(float dx, float dy);
    // One detour step: the heading turns to the direction, a blocked step ends the detour at once.
    void ChangeDirection();

    // Steps: sp x 16 / 60 x 0.7 for the ordinary step, 16 x sp / 60 for the detour.
    double StepLength() const;
    double DetourLength() const;
};
