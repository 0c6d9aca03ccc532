#include "explore/ship/HeadingUtil.h"

#include <cmath>

int32_t HeadingUtil::FromBearing(float bearing) {
    // nearbyint in the default rounding mode: halves go to the even neighbour, as the headings
    // have always been cut (std::round would send 22.5 to east-north-east).
    const float h = std::nearbyint(bearing / 45.0f);
    if (!std::isfinite(h)) return 8;
    const int32_t n = static_cast<int32_t>(h);
    return n <= 0 || n > 8 ? 8 : n;
}
