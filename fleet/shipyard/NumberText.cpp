/*
 * Writes numbers as short text; ShowK cuts instead of rounding, so 19999 is "19K", and leaves
 * negative numbers in full.
 */
#include "fleet/shipyard/NumberText.h"

#include <cmath>
#include <cstdio>

std::string NumberText::ShowK(int64_t number) {
    if (number <= 9999) return std::to_string(number);
    return std::to_string(number / 1000) + "K";
}

std::string NumberText::Plain(float value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", std::isfinite(value) ? static_cast<double>(value) : 0.0);
    return buf;
}
