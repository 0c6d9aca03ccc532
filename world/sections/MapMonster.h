#pragma once
// A sea monster of a section; its layout key (and clear-list entry) is its tile text.
#include <cstdint>
#include <string>

struct MapMonster {
    int16_t type = 0;
    std::string id;  // "monster" row
    int16_t quality = 0;
    int16_t x = 0;  // hundredths of a world unit
    int16_t y = 0;
    int16_t row = 0;
    int16_t col = 0;
    bool battle = false;  // beaten this year
};
