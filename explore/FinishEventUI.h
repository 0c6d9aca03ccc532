#pragma once
// The sea map's panel of a war event's end: its dialogues around the shared event panel, then the
// war is closed (a victory pays). A test may install `start` in its place.
#include <string>

#include "shell/util/StandInHook.h"

class FinishEventUI {
public:
    FinishEventUI() = delete;

    // The closing event of row `id` (of "eventfinish"), a victory when `isFinished`.
    static void Start(const std::string& id, bool isFinished);
    inline static StandInHook<void(const std::string&, bool)> start;
};
