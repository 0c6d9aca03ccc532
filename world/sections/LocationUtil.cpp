/*
 * Turns world coordinates into tiles and tiles into rounded-up world coordinates.
 */
#include "world/sections/LocationUtil.h"

#include <cmath>

namespace {
int TileOf(float v) {
    const float scaled = (v - 0.35f) / 0.7f;
    // A position of 1.05 scales to 1 and gives tile 2.
    return static_cast<int>(std::floor(static_cast<double>(scaled) + 0.5)) + 1;
}
}  // namespace

X_Y LocationUtil::FindLocation(float x, float y) { return X_Y(TileOf(x), TileOf(y)); }

X_Y LocationUtil::FindPosition(float x, float y) {
    const float px = 0.7f * x;
    const float py = 0.7f * y;
    return X_Y(static_cast<int>(std::ceil(px)), static_cast<int>(std::ceil(py)));
}
