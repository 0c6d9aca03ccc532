#pragma once
// What the two steering routines share: the clamped step and the start of a detour.
#include <cstdint>

#include "engine/core/Math.h"

class NpcSteering {
public:
    NpcSteering() = delete;
    // Each offset longer than the step `s` becomes the unit sign vector's part of it, so the fleet
    // runs along an axis or a diagonal; a shorter one is taken whole. False (no move) when both
    // offsets are 0, or, with an error line naming `who`, when one is no finite number.
    static bool ClampStep(float& offX, float& offY, double s, const char* who);
    // A blocked step: a detour of one second's frames in the next compass direction.
    static void StartDetour(bool& windMoving, int32_t& directionIndex, int32_t& counter);
    // Detour direction `index` (0..7) as a unit vector.
    static eng::Vec2 DetourDirection(int32_t index);
};
