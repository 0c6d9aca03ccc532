/*
 * Turns a bearing, or the step between two points, into heading text through one shared rule.
 */
#include "explore/fleets/FleetHeading.h"

#include "explore/ship/HeadingUtil.h"
#include "shell/util/MathUtil.h"

std::string FleetHeading::FromAngle(float angle) { return std::to_string(HeadingUtil::FromBearing(angle)); }

std::string FleetHeading::Toward(eng::Vec3 from, eng::Vec3 to) { return FromAngle(MathUtil::getAngle(from, to)); }
