#pragma once
// Which view the card trial's scene builds when it starts: the trial's main menu, the start of a
// run, or the run's area map. The title's trial button asks for the main menu.
#include <cstdint>

enum class RoadTrialId : int32_t { map = 0, start = 1, main = 2 };

class RoadTrialInitData {
public:
    RoadTrialInitData() = delete;

    static ::RoadTrialId RoadTrialId;
};
