#pragma once
// Headings at sea: "1" to "8", heading n pointing n x 45 degrees clockwise from north.
#include <cstdint>

class HeadingUtil {
public:
    HeadingUtil() = delete;
    // The heading of a bearing (degrees clockwise from north, 0 to 360): bearing / 45 rounded
    // half to even, 0 written as 8. So 22.5 degrees is north (8) and 112.5 is east (2).
    static int32_t FromBearing(float bearing);
};
