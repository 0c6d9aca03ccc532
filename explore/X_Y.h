#pragma once
// A tile position on the sea map; each coordinate is cut to 16 bits.
#include <cstdint>

struct X_Y {
    int16_t x = 0;
    int16_t y = 0;

    X_Y() = default;
    X_Y(int a, int b) : x(static_cast<int16_t>(a)), y(static_cast<int16_t>(b)) {}
};
