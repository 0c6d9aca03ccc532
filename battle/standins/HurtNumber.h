#pragma once
// The damage number that rises over a hit ship. Stands in until the battle's HUD is built.
#include <cstdint>

#include "engine/core/Math.h"

class HurtNumber {
public:
    HurtNumber() = delete;
    static void Show(eng::Vec3 position, int64_t number);
};
