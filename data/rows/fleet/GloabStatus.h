#pragma once
// The stat keys an equipment row may carry, each with the number of its label "chatId_" + number.
#include <array>
#include <optional>
#include <string_view>
#include <utility>

inline constexpr std::array<std::pair<std::string_view, int>, 20> kGloabStatus{{
    {"c_atk", 356}, {"c_sp", 357}, {"c_rog", 358}, {"k_per", 359}, {"e_sp", 360},
    {"e_arm", 361}, {"e_edc", 362}, {"e_k_sr", 363}, {"e_fgt_atk", 364}, {"e_can_atk", 365},
    {"h_can_atk", 366}, {"h_fgt_atk", 367}, {"h_maxspeed", 368}, {"h_k_sr", 369}, {"h_luck", 370},
    {"lplvup", 371}, {"kllvup", 372}, {"salvup", 373}, {"fplvup", 374}, {"c_des", 445},
}};

// The label number of a stat key; none for a key that is no stat.
inline std::optional<int> GloabStatusNumber(std::string_view key) {
    for (const auto& [k, n] : kGloabStatus)
        if (k == key) return n;
    return std::nullopt;
}
