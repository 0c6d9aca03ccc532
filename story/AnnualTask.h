#pragma once
// The yearly task. Only the calendar's daily check exists so far.
#include "shell/util/StandInHook.h"

class AnnualTask {
public:
    AnnualTask() = delete;

    // The day's countdown and the January result or panel; nothing until the task book is built
    // (a test or its owner may install `checkProgress`).
    static void CheckProgress();
    inline static StandInHook<void()> checkProgress;
};
