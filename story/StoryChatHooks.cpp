// The task book's questions to the chat box and the duel panel, installed where both are known.
#include "cards/PrepareCardSailorUI.h"
#include "shell/chat/NpcChatControl.h"
#include "shell/chat/NpcChatUI.h"
#include "story/StoryHudHooks.h"

namespace {
const StandInInstall kStoryChat([] {
    StoryHudHooks::showSideStoryConfirmPanel = [](const SideStory& s) { NpcChatControl::ShowSideStoryConfirmPanel(s); };
    StoryHudHooks::sideStoryBegin = [](const SideStory& s, std::function<void()> afterYes) {
        auto ui = NpcChatUI::GetInstance();
        // The step goes onto the box first, because InitSideStoryBegin receives only the callback
        // and not the story it is asking about.
        ui->sideStory = s;
        ui->InitSideStoryBegin(std::move(afterYes));
    };
    StoryHudHooks::rankTaskBegin = [](std::shared_ptr<RankTask> t) {
        auto ui = NpcChatUI::GetInstance();
        // Same order here: InitRankTaskBegin takes no arguments, so the task must already be on
        // the box.
        ui->ranktask = std::move(t);
        ui->InitRankTaskBegin();
    };
    StoryHudHooks::taskDuel = [](const std::string& deck, const SideStory& s) {
        PrepareCardSailorUI::InitPrepareCardUI({{"battleID", deck}, {"sideStory", s.id}}, false);
    };
});
}  // namespace
