#pragma once
// The battle's small enumerations and units.
#include <cstdint>

enum class ShipState : int32_t {
    idle = 0,
    enter = 1,
    chase = 2,
    shortDistAtk = 3,
    longDistAtk = 4,
    magicAtk = 5,
    dying = 6,
    dizzy = 7,
};

enum class TroopTypeName_TypeId : int32_t { player = 0, enemy = 1 };

enum class AttackMovePattern : int32_t { slow = 0, stop = 1 };

namespace battle {
// Battle pixels per world unit: every range, distance and speed of a fight is in pixels.
inline constexpr double kPixelRatio = 200.0;
const char* StateName(ShipState s);
}  // namespace battle
