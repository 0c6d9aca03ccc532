#pragma once
// The yearly task: the fields the sea HUD shows, and the calendar's daily check. The task book
// that offers, counts and saves it comes with the stories.
#include <cstdint>
#include <string>

#include "shell/util/StandInHook.h"

class AnnualTask {
public:
    std::string id;
    int64_t num = 0;       // the target
    std::string desc;
    int64_t progress = 0;
    int32_t timeLeft = 0;  // days
    bool accepted = false;

    // The target is above 0 and the progress has reached it.
    bool Completed() const { return num > 0 && progress >= num; }

    // The day's countdown and the January result or panel; nothing until the task book is built
    // (a test or its owner may install `checkProgress`).
    static void CheckProgress();
    inline static StandInHook<void()> checkProgress;
};
