#pragma once
// A royal fleet of a section, kept by its layout key across loads of the section.
#include <array>
#include <cstdint>
#include <string>

class MapRoyals {
public:
    int16_t type = 0;
    std::string id;  // "kfleet" row
    int16_t quality = 0;
    std::array<float, 3> originPos{};  // where it started, z 0
    float x = 0;  // world units
    float y = 0;
    int16_t row = 0;
    int16_t col = 0;
    bool battle = false;  // met this year
};
