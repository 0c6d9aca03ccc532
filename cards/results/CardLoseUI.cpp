/*
 * Ends a lost card run. Lose records the loss and opens the result panel, and Leave then picks a
 * farewell talk and a teardown by the active scene: street in "Port", trial in "TryTrainScene",
 * and elsewhere whichever mode_ says. The teardown normally waits for the single button shown
 * after the talk. Two flags guard the steps: left_ lets Leave through once per Lose, and endgame
 * keeps the trial state from being reset twice.
 */
#include "cards/results/CardLoseUI.h"

#include "cardrun/MysticalPersonUI.h"
#include "cardrun/SeaCardMysticalPersonUI.h"
#include "cards/TryTrainbag.h"
#include "cards/chat/CardEventChatUI.h"
#include "cards/chat/CardTalk.h"
#include "data/player/UserData.h"
#include "port/street/PortBuildingUI.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"
#include "shell/scene/LoadingSceneManager.h"
#include "shell/scene/PortSceneInitData.h"
#include "shell/ui/UIManager.h"

namespace {
const char* const kFarewell = "newcard_24";

// The port is already the active scene, so the chat is closed and the building panel refreshed in
// place, if one exists.
void StreetTeardownInPort() {
    cardrunmode::DropRun(CardRunMode::Street);
    if (Grid::userData) Grid::userData->RefreshEventList();
    CardEventChatUI::GetInstance()->DestroyNpcChat();
    if (PortBuildingUI::HasInstance()) PortBuildingUI::GetInstance()->Refresh();
}

// Coming from a battle, the port scene has to be loaded; nothing needs refreshing in place.
void StreetTeardownAfterBattle() {
    cardrunmode::DropRun(CardRunMode::Street);
    if (Grid::userData) Grid::userData->RefreshEventList();
    LoadingSceneManager::LoadingScene("Port");
}
}  // namespace

void CardLoseUI::Lose() {
    // With the panel already open, a second call leaves the flags and the run untouched.
    if (cardWindowsUI) return;
    PortSceneInitData::NewCardEnd = true;
    PortSceneInitData::NewCardWin = false;
    endgame = false;
    // Must be cleared before Open: when Open fails, Leave runs at once and would return early on a
    // left_ still set from an earlier run.
    left_ = false;
    const bool open = Open(
        kLook, cardrunmode::ForRunOver(), [] { CardLoseUI::DestroyInstance(); },
        [](size_t i) { CardLoseUI::GetInstance()->OpenBox(i); }, [](size_t i) { CardLoseUI::GetInstance()->ReopenBox(i); },
        [] { CardLoseUI::GetInstance()->Leave(); });
    // Without its panel the run still ends, straight to the farewell.
    if (!open) Leave();
}

void CardLoseUI::PopAndDestroy() {
    if (eng::GameObject* panel = cardWindowsUI.get()) UIManager::PopSpecifiedUI(panel);
}

void CardLoseUI::Leave() {
    if (left_) return;
    left_ = true;
    const std::string scene = cardrunmode::ActiveScene();
    if (scene == "Port") {
        Global::PortBuildPeople = {"6053", "信徒"};
        // Without a current event the talk gets an empty title.
        const std::string title = MysticalPersonUI::GetInstance()->rlCardEventConf ? MysticalPersonUI::GetInstance()->rlCardEventConf->id : "";
        // Closed by identity: whatever opened above it stays.
        PopAndDestroy();
        CardTalk::Play(kFarewell, title,
                       [] { CardEventChatUI::GetInstance()->ShowOneButton("Tid_1162", StreetTeardownInPort); });
        return;
    }
    if (scene == "TryTrainScene") {
        Global::PortBuildPeople = {"6053", "信徒"};
        const auto& event = SeaCardMysticalPersonUI::GetInstance()->rlCardEventConf;
        if (!event) {
            // Given up on the map before any event: no farewell, the trial ends at once.
            TrialTeardown();
            return;
        }
        // The event id goes to Play directly, and the button's callback fetches the instance again
        // when pressed instead of holding this.
        CardTalk::Play(kFarewell, event->id, [] {
            CardEventChatUI::GetInstance()->ShowOneButton("Tid_1162", [] { CardLoseUI::GetInstance()->TrialTeardown(); });
        });
        return;
    }
    const std::optional<Roguelikecardbattleconf> enemy = EnemyRow();
    // With no enemy row the name and the farewell are both empty, but the talk is still played,
    // because its callback leads to the teardown.
    Global::PortBuildPeople = {"6053", enemy ? enemy->name : std::string()};
    // Copied into a local so that the later callback uses the mode as it was when leaving, without
    // reading the object again.
    const bool trial = mode_ == CardRunMode::Trial;
    CardTalk::Play(enemy ? enemy->battlelose : std::string(), "event_17", [trial] {
        if (trial) CardEventChatUI::GetInstance()->ShowOneButton("确定", [] { CardLoseUI::GetInstance()->TrialTeardown(); });
        else CardEventChatUI::GetInstance()->ShowOneButton("Tid_1162", StreetTeardownAfterBattle);
    });
}

void CardLoseUI::TrialTeardown() {
    if (!Grid::tryTrainbag) {
        tLog::LogError("trial run over: no trial state to send", "");
        return;
    }
    // The bag reset and event refresh happen once. A repeated call skips them and goes straight to
    // EndGame again.
    if (!endgame) {
        Grid::tryTrainbag->rogueLikeCardBag.reset();
        Grid::tryTrainbag->RefreshEventList();
        endgame = true;
    }
    Grid::tryTrainbag->EndGame();
}
