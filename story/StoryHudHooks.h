#pragma once
// What the task book asks of the screen without the panels' headers: the HUD's story prompts
// (installed by the prompt panel) and the confirmation of a delayed step (installed by the NPC
// chat's control). Left empty they do nothing.
#include "shell/util/StandInHook.h"

class Story;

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
    // NpcChatControl::ShowMainStoryConfirmPanel
    inline static StandInHook<void(const Story&)> showMainStoryConfirmPanel;
};
