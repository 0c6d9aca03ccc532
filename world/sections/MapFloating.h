#pragma once
// A floating object of a section; its layout key (and clear-list entry) is its tile text.
#include <cstdint>

#include "world/sections/NpcQualityTypeName_TypeId.h"

struct MapFloating {
    int16_t type = 0;
    NpcQualityTypeName_TypeId quality = NpcQualityTypeName_TypeId::C;
    int16_t x = 0;  // hundredths of a world unit
    int16_t y = 0;
    int16_t row = 0;
    int16_t col = 0;
    bool pickup = false;
};
