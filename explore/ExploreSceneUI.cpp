#include "explore/ExploreSceneUI.h"

#include "data/TimePause.h"
#include "explore/DetailUI.h"
#include "explore/hud/ExploreUnfoldUI.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/dialogs/JudgeUI.h"
#include "shell/log/NotBuiltYet.h"
#include "shell/scene/BattleSceneInitData.h"
#include "shell/scene/LoadingSceneManager.h"
#include "shell/ui/UIManager.h"
#include "world/sections/MapChangeUtil.h"

void ExploreSceneUI::InitUI() {
    eng::GameObject* panel = UIManager::PushUI(LittleShipPath, &SingletonBase<ExploreSceneUI>::DestroyInstance);
    if (!panel) return;
    GetInstance()->LittleShip = panel;
    DecendantsBag bag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, true);
    ExploreUnfoldUI::RefreshExploreUnfoldUI(false);
    DialogParts::OnClick(bag, LittleShipPath, "little_ship", [] { ExploreUnfoldUI::RefreshExploreUnfoldUI(true); });
}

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

void ExploreSceneUI::JudgeEnterPortUI(const std::string&) { NotBuiltYet("ExploreSceneUI::JudgeEnterPortUI"); }

void ExploreSceneUI::InitVillageUI(const std::string&) { NotBuiltYet("ExploreSceneUI::InitVillageUI"); }

void ExploreSceneUI::InitSupplyPortUI() { NotBuiltYet("ExploreSceneUI::InitSupplyPortUI"); }
