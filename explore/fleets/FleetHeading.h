#pragma once
// An NPC fleet's facing as its records and pictures keep it: the heading text "1" to "8" of the
// sea's one heading rule (HeadingUtil).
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
