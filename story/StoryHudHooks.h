#pragma once
// What the task book asks of the screen without the panels' headers: the HUD's story prompts
// (installed by the prompt panel) and the confirmation of a delayed step (installed by the NPC
// chat's control). Left empty they do nothing.
#include <functional>
#include <memory>
#include <string>

#include "shell/util/StandInHook.h"

class Story;
class SideStory;
class RankTask;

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
    // NpcChatControl::ShowSideStoryConfirmPanel
    inline static StandInHook<void(const SideStory&)> showSideStoryConfirmPanel;
    // The open box's yes/no row for an offered side story (NpcChatUI::InitSideStoryBegin, the
    // step remembered just before) and for an offered rank task (NpcChatUI::InitRankTaskBegin).
    inline static StandInHook<void(const SideStory&, std::function<void()> afterYes)> sideStoryBegin;
    inline static StandInHook<void(std::shared_ptr<RankTask>)> rankTaskBegin;
    // The duel of a side story's closing step against deck `deck` (PrepareCardSailorUI's task duel).
    inline static StandInHook<void(const std::string& deck, const SideStory&)> taskDuel;
    // AnnualTaskUI::Show, the yearly task's hand-out
    inline static StandInHook<void()> showAnnualTask;
};
