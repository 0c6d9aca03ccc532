#pragma once
// The wind over the current section: a direction and a force, each drawn from a list in the
// section's row of table "map".
#include <cstdint>
#include <string>

class WindUtil {
public:
    WindUtil() = delete;

    // The current wind; "" before the first draw.
    static const std::string& windd();
    static const std::string& windp();
    // The fleet's speed when the force was last drawn: the base of the wind-adjusted speed.
    static int64_t baseSpeed();

    // Draws a direction from the section's "windd" list, stores it and returns it. A section
    // without a readable row or list keeps the current wind (one error line).
    static std::string computeWindd(const std::string& curMapNum);
    // Stores the fleet's speed as the base, draws a force from the section's "windp" list, stores
    // it and returns it.
    static std::string computeWindp(const std::string& curMapNum);
};
