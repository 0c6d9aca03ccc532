#pragma once
// The grades of ports' industry, ship models and equipment, lowest first.
#include <optional>
#include <string>

enum class QualitySort : int { C = 1, B = 2, A = 3, S = 4, SS = 5 };

// The grade's value, none for a text that names no grade.
inline std::optional<int> QualityValue(const std::string& name) {
    if (name == "C") return 1;
    if (name == "B") return 2;
    if (name == "A") return 3;
    if (name == "S") return 4;
    if (name == "SS") return 5;
    return std::nullopt;
}
