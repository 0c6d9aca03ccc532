/*
 * Ends a trial event: it counts it, tests the run's HP, plays the closing talk and returns to the
 * trial map. The texts come from the event row and the run from the frame's fields, so both should
 * be set before an ending is called.
 */
#include "cardrun/SeaCardMysticalPersonUI.h"

#include "cardrun/CardMapUI.h"
#include "cardrun/events/SeaCardGiveCardUI.h"
#include "cardrun/events/SeaCardLevelUpCardUI.h"
#include "cardrun/events/SeaCardLifecardUI.h"
#include "cardrun/events/SeaCardRemoveCardUI.h"
#include "cardrun/events/SeaCardSwithCardUI.h"
#include "cards/CardEventChatUI.h"
#include "cards/CardLoseUI.h"
#include "cards/TryTrainbag.h"
#include "data/rows/world/PortConf.h"
#include "shell/chat/CardEventChatControl.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "shell/log/NotBuiltYet.h"
#include "shell/log/tLog.h"

namespace {
constexpr int kCardChat = 330;

void ClosingTalk(const std::string& talk, const std::string& title) {
    Global::PortBuildPeople = {"6053", "Tid_1166"};
    CardEventChatControl::PlayNpcChat(
        talk, kCardChat, "", "",
        [] {
            // The map is opened from the button press, after the chat box is gone; false leaves
            // out the map's opening.
            CardEventChatUI::GetInstance()->ShowOneButton("确定", [] {
                CardEventChatUI::GetInstance()->DestroyNpcChat();
                CardMapUI::GetInstance()->InitCardMapUI(false);
            });
        },
        true, 0, title);
}
}  // namespace

void SeaCardMysticalPersonUI::GameOver() { CardLoseUI::GetInstance()->Lose(); }

void SeaCardMysticalPersonUI::ExecuteEvent() {
    Global::PortBuildPeople = {"6053", "Tid_1166"};
    if (!Grid::tryTrainbag) {
        tLog::LogError("trial event: no trial state to finish the event of", "");
        return;
    }
    // Counted ahead of the HP test, so an event that ends the run still counts here, unlike in the
    // street frame.
    Grid::tryTrainbag->AddTryTrainNum(1);
    Grid::tryTrainbag->AddTrainNum(1);
    // The run set on the frame comes first, then the one held by the trial state. If both are
    // null, the event ends as a loss, just like 0 HP.
    auto bag = rogueLikeCardBag ? rogueLikeCardBag : Grid::tryTrainbag->rogueLikeCardBag;
    if (!bag || bag->curhp <= 0) {
        GameOver();
        return;
    }
    if (rlCardEventConf) ClosingTalk(rlCardEventConf->eventafter, rlCardEventConf->id);
    else tLog::LogError("trial event: no event row; the after-talk is skipped", "");
}

void SeaCardMysticalPersonUI::GiveUpEvent() {
    if (!Grid::tryTrainbag) return;
    Grid::tryTrainbag->AddTryTrainNum(1);
    if (rlCardEventConf) ClosingTalk(rlCardEventConf->eventgiveup, rlCardEventConf->id);
    else tLog::LogError("trial event: no event row; the give-up talk is skipped", "");
}
