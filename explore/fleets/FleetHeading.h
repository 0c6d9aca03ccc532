#pragma once
// A fleet's facing "1" to "8" from a bearing: the bearing over 45, rounded half to even, 0 as "8".
#include <string>

#include "engine/core/Math.h"

class FleetHeading {
public:
    FleetHeading() = delete;
    // `angle` in degrees, 0 up, clockwise (MathUtil::getAngle): 22.5 gives "8", 112.5 gives "2".
    static std::string FromAngle(float angle);
    // The facing of the step from `from` to `to`.
    static std::string Toward(eng::Vec3 from, eng::Vec3 to);
};
