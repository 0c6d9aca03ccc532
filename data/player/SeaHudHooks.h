#pragma once
// The model's calls into the sea HUD: the HUD installs the entries when it opens; left empty,
// there is no HUD to redraw or to ask on.
#include "shell/util/StandInHook.h"

struct SeaHudHooks {
    SeaHudHooks() = delete;

    // DetailUI::UpdatePrestigeUI
    inline static StandInHook<void()> updatePrestige;
    // DetailUI::UpdateWindUI
    inline static StandInHook<void()> updateWind;
    // ExploreSceneUI::CreateMapChangeUI, the question before sailing into the next section
    inline static StandInHook<void()> createMapChange;

    static void UpdatePrestige() {
        if (updatePrestige) updatePrestige();
    }
    static void UpdateWind() {
        if (updateWind) updateWind();
    }
    // False when no HUD is open to ask.
    static bool CreateMapChange() {
        if (!createMapChange) return false;
        createMapChange();
        return true;
    }
};
