#pragma once
// A section's fishing spot; all zero with no type when the layout has none.
#include <cstdint>
#include <string>

#include "world/sections/FishingRank.h"

struct MapFish {
    FishingRank fishingRank = FishingRank::SS;
    int16_t row = 0;
    int16_t col = 0;
    float x = 0;  // world units
    float y = 0;
    std::string type;  // ","-list of "fish" rows
};
