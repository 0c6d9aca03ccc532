#pragma once
// The summary of a main-game slot ("1" to "5") that the slot lists show without downloading the
// save: where the game stood and when.
#include <cstdint>
#include <optional>
#include <string>

#include "data/player/Timer.h"

class MiniSave {
public:
    std::optional<std::string> port;  // "port" row the game was in
    std::string area;                 // the section's area name, shown as it stands
    int32_t totalFightNum = 0;
    Timer time;  // only year, month and day carry meaning
    float player_x = 0;
    float player_y = 0;
    std::optional<std::string> forward;  // "1" to "8"
    std::optional<std::string> mapNum;   // "map" row of the section

    MiniSave() = default;

    template <class Self, class V> static void SaveMembers(Self& self, V& v) {
        v("port", self.port);
        v("area", self.area);
        v("totalFightNum", self.totalFightNum);
        v("time", self.time);
        v("player_x", self.player_x);
        v("player_y", self.player_y);
        v("forward", self.forward);
        v("mapNum", self.mapNum);
    }
};
