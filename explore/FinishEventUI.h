#pragma once
// The sea map's panel of a war event's end. Only its entry exists so far: a test or the panel's
// owner may install `start`; left empty nothing is shown and no pause level is taken.
#include <string>

#include "shell/util/StandInHook.h"

class FinishEventUI {
public:
    FinishEventUI() = delete;

    // The closing event of row `id` (of "eventfinish"), a victory when `isFinished`.
    static void Start(const std::string& id, bool isFinished);
    inline static StandInHook<void(const std::string&, bool)> start;
};
