/*
 * Routes a won card-run battle to whatever follows it and builds a plain defeat notice. The win
 * path is static and keeps no state of its own: it books the progress, compares the last battle
 * row with the last boss, and only then picks the final victory, the reward panel or the talk
 * alone. The notice path pushes its own panel and keeps it in the instance, which is destroyed
 * when that panel closes.
 */
#include "cards/results/CardWindowsUI.h"

#include "cards/TryTrainbag.h"
#include "cards/chat/CardRunMode.h"
#include "cards/results/GamePassUI.h"
#include "cards/results/NewCardGamewinUI.h"
#include "data/player/UserData.h"
#include "data/rows/cards/Roguelikecardbattleconf.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/log/tLog.h"
#include "shell/scene/LoadingSceneManager.h"
#include "shell/scene/PortSceneInitData.h"
#include "shell/scene/RogueLikeCardSceneInitData.h"
#include "shell/ui/UIManager.h"

void CardWindowsUI::Win() {
    const CardRunMode mode = cardrunmode::ByBattle();
    if (mode == CardRunMode::Trial) {
        if (Grid::tryTrainbag) Grid::tryTrainbag->AddTrainNum(1);
    } else {
        // Progress counts before the boss test, so the last win reaches its milestones too.
        if (Grid::userData) Grid::userData->AddTrainNum(1);
        // These must be in place before a later panel loads the port. GamePassUI::Win sets
        // NewCardWin back to false when this was the last boss.
        PortSceneInitData::portLocationType = PortBuildId::square;
        PortSceneInitData::NewCardEnd = true;
        PortSceneInitData::NewCardWin = true;
    }
    const Roguelikecardbattleconf* fought = cardrunmode::LastBattleRow();
    if (fought && fought->id == Global::lastBossId) {
        GamePassUI::GetInstance()->Win();
        return;
    }
    if (mode != CardRunMode::Trial) {
        NewCardGamewinUI::GetInstance()->Init();
        return;
    }
    const std::optional<Roguelikecardbattleconf> enemy =
        Roguelikecardbattleconf::ById(RogueLikeCardSceneInitData::enemyId.value_or(fought ? fought->id : ""), true);
    // A trial enemy of type "1" brings no reward panel, so its talk plays at once. A missing row
    // takes the Init branch, where the same lookup fails again and Init itself goes on to Out.
    if (enemy && enemy->type == "1") NewCardGamewinUI::GetInstance()->Out();
    else NewCardGamewinUI::GetInstance()->Init();
}

void CardWindowsUI::Lose() {
    // One notice at a time: while the panel is open, a second call does nothing.
    if (cardWindowsUI) return;
    eng::GameObject* panel = UIManager::PushUI(PanelPath, [] { CardWindowsUI::DestroyInstance(); });
    if (!panel) {
        tLog::LogError("UI resource " + PanelPath + " is missing; back to the port", "");
        LoadingSceneManager::LoadingScene("Port");
        return;
    }
    cardWindowsUI = panel;
    cardWindowsUIBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, true);
    DialogParts::SetText(cardWindowsUIBag, PanelPath, "Text_1", LanguageUtil::get("chatId_285"));
    DialogParts::SetText(cardWindowsUIBag, PanelPath, "Text_2", LanguageUtil::get("Tid_1130"));
    DialogParts::SetActive(cardWindowsUIBag, PanelPath, "back", false);
    DialogParts::OnClick(cardWindowsUIBag, PanelPath, "Button_1", [] { LoadingSceneManager::LoadingScene("Port"); });
}
