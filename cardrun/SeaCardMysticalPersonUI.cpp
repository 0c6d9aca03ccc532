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
            CardEventChatUI::GetInstance()->ShowOneButton("确定", [] {
                CardEventChatUI::GetInstance()->DestroyNpcChat();
                CardMapUI::GetInstance()->InitCardMapUI(false);
            });
        },
        true, 0, title);
}
}  // namespace

void SeaCardMysticalPersonUI::ShowPanel(SticalPersonEventType eventtype, const std::string& port) {
    if (!Grid::tryTrainbag || !Grid::tryTrainbag->rogueLikeCardBag) {
        tLog::LogError("trial event: no trial run to open an event in", "");
        return;
    }
    const int kind = static_cast<int>(eventtype);
    portId = port;
    rogueLikeCardBag = Grid::tryTrainbag->rogueLikeCardBag;
    mapconf.reset();
    if (auto conf = PortConf::ById(port))
        if (auto map = MapConf::ById(conf->area)) mapconf.emplace(std::move(*map));
    rlCardEventConf = RoguelikecardeventConf::ById("event_" + std::to_string(kind), true);
    if (!rlCardEventConf) return;
    switch (kind) {
    case 1: AddCardBg(); SeaCardSwithCardUI::GetInstance()->TwoShowPanel(); return;
    case 2: AddCardBg(); SeaCardSwithCardUI::GetInstance()->SixShowPanel(); return;
    case 8: AddCardBg(); SeaCardRemoveCardUI::GetInstance()->InitRemoveCardByCoins(); return;
    case 9: AddCardBg(); SeaCardRemoveCardUI::GetInstance()->InitRemoveCard(); return;
    case 12: AddCardBg(); SeaCardLevelUpCardUI::GetInstance()->InitLevelUpCardPanel(); return;
    case 14: AddCardBg(); SeaCardGiveCardUI::GetInstance()->ShowPanel(); return;
    case 15: AddCardBg(); SeaCardLifecardUI::GetInstance()->InitLifecardUI(); return;
    default: break;
    }
    // The trial map's dispatcher opens the other kinds.
    NotBuiltYet("SeaCardMysticalPersonUI::ShowPanel of kind " + std::to_string(kind));
}

void SeaCardMysticalPersonUI::GameOver() { CardLoseUI::GetInstance()->Lose(); }

void SeaCardMysticalPersonUI::ExecuteEvent() {
    Global::PortBuildPeople = {"6053", "Tid_1166"};
    if (!Grid::tryTrainbag) {
        tLog::LogError("trial event: no trial state to finish the event of", "");
        return;
    }
    Grid::tryTrainbag->AddTryTrainNum(1);
    Grid::tryTrainbag->AddTrainNum(1);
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
