#pragma once
// What the task book asks of the HUD's story prompts, without their panel: the prompt panel
// installs the entries when it registers; left empty they do nothing.
#include "shell/util/StandInHook.h"

struct StoryHudHooks {
    StoryHudHooks() = delete;
    // CatUI::RefreshCatSign, CatUI::RefreshBlackSign
    inline static StandInHook<void()> refreshCatSign;
    inline static StandInHook<void()> refreshBlackSign;
    static void RefreshCatSign() {
        if (refreshCatSign) refreshCatSign();
    }
    static void RefreshBlackSign() {
        if (refreshBlackSign) refreshBlackSign();
    }
};
