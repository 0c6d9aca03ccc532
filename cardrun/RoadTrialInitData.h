#pragma once
// Which view the card trial's scene builds when it starts: the trial's main menu, or the run (its
// area map while a run is held, else the start panel). The title's trial button asks for the menu.
// Never saved.
#include <cstdint>

enum class RoadTrialId : int32_t { map = 1, start = 2, main = 3 };

class RoadTrialInitData {
public:
    RoadTrialInitData() = delete;

    static ::RoadTrialId RoadTrialId;
};
