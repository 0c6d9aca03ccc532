#include "explore/fleets/FleetHeading.h"

#include <cmath>

#include "shell/util/MathUtil.h"

std::string FleetHeading::FromAngle(float angle) {
    const int n = static_cast<int>(std::nearbyint(angle / 45.0f));
    return std::to_string(n == 0 ? 8 : n);
}

std::string FleetHeading::Toward(eng::Vec3 from, eng::Vec3 to) { return FromAngle(MathUtil::getAngle(from, to)); }
