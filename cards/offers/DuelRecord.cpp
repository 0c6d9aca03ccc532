/*
 * Adds up duels and formats the win rate: 2 wins and 1 loss give 2 / 3 * 100, printed as "66.7%".
 */
#include "cards/offers/DuelRecord.h"

#include <cstdio>

// Widened before adding, so two large counts cannot overflow.
int64_t DuelRecord::Played(int32_t wins, int32_t losses) { return static_cast<int64_t>(wins) + losses; }

std::string DuelRecord::WinPer(int32_t wins, int32_t losses) {
    const int64_t sum = Played(wins, losses);
    if (sum <= 0) return "0%";
    char text[32];
    std::snprintf(text, sizeof text, "%.1f%%", static_cast<double>(wins) / static_cast<double>(sum) * 100.0);
    return text;
}
