#include "explore/ExploreSceneUI.h"

#include "data/TimePause.h"
#include "explore/DetailUI.h"
#include "shell/dialogs/JudgeUI.h"
#include "shell/log/NotBuiltYet.h"
#include "shell/scene/BattleSceneInitData.h"
#include "shell/scene/LoadingSceneManager.h"
#include "world/sections/MapChangeUtil.h"

void ExploreSceneUI::CreateMapChangeUI() {
    bool opened = JudgeUI::GetInstance()->InitJudgeUI(
        [] {
            if (!MapChangeUtil::MapPopNeed()) return;  // it has closed the box and explained
            const bool moved = MapChangeUtil::MoveMap();
            // The box and its level go here rather than with the scene, which a failed move keeps.
            JudgeUI::GetInstance()->DestroyJudgeUI();
            TimePause::Reduce();
            if (!moved) return;
            BattleSceneInitData::chaseNumber = 0;
            LoadingSceneManager::LoadingScene("Main");
        },
        "chatId_275", "",
        // As the JudgeBtnNo button does: the box closes itself, the level goes back.
        [] { TimePause::Reduce(); });
    if (!opened) return;
    TimePause::Add();
    DetailUI::UpdateMoveUI();
}

void ExploreSceneUI::InitUI() { NotBuiltYet("ExploreSceneUI::InitUI"); }

void ExploreSceneUI::JudgeEnterPortUI(const std::string&) { NotBuiltYet("ExploreSceneUI::JudgeEnterPortUI"); }

void ExploreSceneUI::InitVillageUI(const std::string&) { NotBuiltYet("ExploreSceneUI::InitVillageUI"); }

void ExploreSceneUI::InitSupplyPortUI() { NotBuiltYet("ExploreSceneUI::InitSupplyPortUI"); }
