/*
 * Opens the final-victory panel and ends the won run from its leave button. Win fixes the mode and
 * hands Open the callbacks for the boxes and the button; Leave plays the boss's talk, whose
 * closing button either ends the trial or drops the street run and loads the port. The callbacks
 * fetch the instance when they run instead of holding a pointer to it.
 */
#include "cards/results/GamePassUI.h"

#include "cards/TryTrainbag.h"
#include "cards/chat/CardEventChatUI.h"
#include "cards/chat/CardTalk.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"
#include "shell/scene/LoadingSceneManager.h"
#include "shell/scene/PortSceneInitData.h"

void GamePassUI::Win() {
    if (cardWindowsUI) return;
    PortSceneInitData::NewCardEnd = true;
    PortSceneInitData::NewCardWin = false;
    left_ = false;
    // Any mode other than Trial counts as Street here, so Leave has just two ways out.
    const CardRunMode mode = cardrunmode::ByBattle() == CardRunMode::Trial ? CardRunMode::Trial : CardRunMode::Street;
    const bool open = Open(
        kLook, mode, [] { GamePassUI::DestroyInstance(); }, [](size_t i) { GamePassUI::GetInstance()->OpenBox(i); },
        [](size_t i) { GamePassUI::GetInstance()->ReopenBox(i); }, [] { GamePassUI::GetInstance()->Leave(); });
    // Without a panel there is no leave button to press, so the farewell starts right away.
    if (!open) Leave();
}

void GamePassUI::Leave() {
    if (left_) return;
    // Set before the talk starts, so a second press cannot play the farewell twice.
    left_ = true;
    const std::optional<Roguelikecardbattleconf> boss = EnemyRow();
    Global::PortBuildPeople = {"6053", boss ? boss->name : std::string()};
    // Copied into the callback, which then needs nothing from this panel once the talk is over.
    const bool trial = mode_ == CardRunMode::Trial;
    // A victory draws no new start bonuses: the next run keeps the ones it had.
    CardTalk::Play(boss ? boss->battlewin : std::string(), "event_22", [trial] {
        if (trial)
            CardEventChatUI::GetInstance()->ShowOneButton("确定", [] {
                if (Grid::tryTrainbag) Grid::tryTrainbag->EndGame();
                else tLog::LogError("trial victory: no trial state to send", "");
            });
        else
            CardEventChatUI::GetInstance()->ShowOneButton("Tid_1162", [] {
                cardrunmode::DropRun(CardRunMode::Street);
                LoadingSceneManager::LoadingScene("Port");
            });
    });
}
