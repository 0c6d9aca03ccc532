#pragma once
// The player state's calls into the sea HUD: the HUD installs the entries when it opens; left
// empty, there is no HUD to redraw.
#include "shell/util/StandInHook.h"

struct SeaHudHooks {
    SeaHudHooks() = delete;

    // DetailUI::UpdatePrestigeUI
    inline static StandInHook<void()> updatePrestige;
    // DetailUI::UpdateWindUI
    inline static StandInHook<void()> updateWind;

    static void UpdatePrestige() {
        if (updatePrestige) updatePrestige();
    }
    static void UpdateWind() {
        if (updateWind) updateWind();
    }
};
