#pragma once
// The number forms the shipyard and the fleet panels write.
#include <cstdint>
#include <string>

struct NumberText {
    NumberText() = delete;
    // Up to 9999 in full; above, whole thousands and "K" (12345 is "12K").
    static std::string ShowK(int64_t number);
    // A single written plainly: at most seven significant digits, no trailing zeros nor point
    // (0.15f x 100 is "15"); a value that is no number is "0".
    static std::string Plain(float value);
};
