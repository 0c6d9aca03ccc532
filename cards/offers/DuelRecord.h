#pragma once
// The duel record as every panel shows it: duels played, and the win rate with one decimal.
#include <cstdint>
#include <string>

class DuelRecord {
public:
    DuelRecord() = delete;
    static int64_t Played(int32_t wins, int32_t losses);
    // "66.7%", "100.0%"; "0%" with no duel played.
    static std::string WinPer(int32_t wins, int32_t losses);
};
