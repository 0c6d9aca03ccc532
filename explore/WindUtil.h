#pragma once
// The wind over the current section: a direction and a force, each drawn from a list in the
// section's row of table "map", and the fleet's speed as the wind makes it.
#include <cstdint>
#include <string>

#include "engine/core/Math.h"

class WindUtil {
public:
    WindUtil() = delete;

    // The current wind: direction "0" to "7" (n blows toward n x 45 degrees clockwise from north),
    // force a whole number, "0" calm. Both "0" until the first draw.
    static const std::string& windd();
    static const std::string& windp();
    // The fleet's speed on the sea map: the team's speed when the force is drawn and when the
    // fleet anchors, the speed with the wind while it sails (the ship writes that).
    static int64_t buffspeed();
    static void SetBuffspeed(int64_t speed);

    // Draws a direction from the section's "windd" list, stores it and returns it. A section
    // without a readable row or list, or a drawn entry that is no direction 0 to 7, is one error
    // line and a calm "0".
    static std::string computeWindd(const std::string& curMapNum);
    // Sets the speed back to the team's, draws a force from the section's "windp" list (a whole
    // number of at least 0; anything else an error line and "0"), stores it and returns it.
    static std::string computeWindp(const std::string& curMapNum);
    // This frame's drift in world units: t x cos(90 - 45 d) x p x 16 / 70 across, the same with
    // sin up, in single precision.
    static eng::Vec2 getWindForce();
    // The same for a frame of `t` seconds.
    static eng::Vec2 WindForce(float t);
};
