#pragma once
// A pirate fleet of a section, kept by its layout key across loads of the section.
#include <cstdint>
#include <string>

#include "world/sections/MoveState.h"

class MapPirate {
public:
    int16_t type = 0;
    std::string id;  // "pfleet" row
    int16_t quality = 0;
    int16_t x = 0;  // hundredths of a world unit
    int16_t y = 0;
    int16_t row = 0;
    int16_t col = 0;
    bool battle = false;  // beaten this year
    MoveState state = MoveState::guard;
};
