#pragma once
// World positions and sea-map tiles: a tile is 0.7 world units wide, rows along x, columns along y.
#include "explore/X_Y.h"

class LocationUtil {
public:
    LocationUtil() = delete;

    // The 1-based tile under a world position: floor((v - 0.35) / 0.7 + 0.5) + 1 for each
    // coordinate, the subtraction and division in single precision, the rest in double. A
    // position off the section gives a tile outside 1 to 100 (0 for -0.1, 101 for 70.0).
    static X_Y FindLocation(float x, float y);
    // (ceil(0.7 x), ceil(0.7 y)), the products in single precision.
    static X_Y FindPosition(float x, float y);
};
