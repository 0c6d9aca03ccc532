/*
 * Stateless arithmetic for steering: it bounds one frame's offset and picks the compass direction
 * for a detour, while the caller owns the offsets, flag, index and counter passed by reference.
 */
#include "explore/fleets/NpcSteering.h"

#include <cmath>
#include <string>

#include "shell/core/Global.h"
#include "shell/log/tLog.h"

bool NpcSteering::ClampStep(float& offX, float& offY, double s, const char* who) {
    if (!std::isfinite(offX) || !std::isfinite(offY)) {
        tLog::LogError(std::string(who) + ": the offset is no finite number; no move", "");
        return false;
    }
    auto sign = [](float v) { return v > 0 ? 1.0f : v < 0 ? -1.0f : 0.0f; };
    // With offsets (3, -0.5) and s = 1, d is about (0.71, -0.71): x becomes 0.71, y stays -0.5.
    const eng::Vec2 d = eng::Vec2{sign(offX), sign(offY)}.normalized();
    if (s < std::fabs(offX)) offX = static_cast<float>(d.x * s);
    if (s < std::fabs(offY)) offY = static_cast<float>(d.y * s);
    return offX != 0 || offY != 0;
}

void NpcSteering::StartDetour(bool& windMoving, int32_t& directionIndex, int32_t& counter) {
    windMoving = true;
    directionIndex = (directionIndex + 1) % 8;
    counter = Global::NPC_WIND_MOVING_ATTEMPT_SECONDS * Global::GAME_FPS;
}

eng::Vec2 NpcSteering::DetourDirection(int32_t index) {
    const auto& dirs = Global::directionVector2;
    // Adding 8 keeps a negative index in range: -1 becomes 7.
    return dirs[static_cast<size_t>(((index % 8) + 8) % 8)].normalized();
}
