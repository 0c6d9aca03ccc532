#include "explore/ExploreSceneUI.h"

#include "data/TimePause.h"
#include "data/player/SeaHudHooks.h"
#include "data/rows/world/PortConf.h"
#include "explore/DetailUI.h"
#include "explore/hud/EnterPortBtnYes.h"
#include "explore/hud/ExploreUnfoldUI.h"
#include "explore/landing/SeaLanding.h"
#include "explore/landing/SupplyPortUI.h"
#include "explore/landing/VillageUI.h"
#include "port/CommonUI.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/ui/ExitCurrentUIBtn.h"
#include "shell/ui/UIManager.h"

void ExploreSceneUI::InitUI() {
    // The section wall asks through this from now on.
    SeaHudHooks::createMapChange = [] { CreateMapChangeUI(); };
    eng::GameObject* panel = UIManager::PushUI(LittleShipPath, &SingletonBase<ExploreSceneUI>::DestroyInstance);
    if (!panel) return;
    GetInstance()->LittleShip = panel;
    DecendantsBag bag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, true);
    ExploreUnfoldUI::RefreshExploreUnfoldUI(false);
    DialogParts::OnClick(bag, LittleShipPath, "little_ship", [] { ExploreUnfoldUI::RefreshExploreUnfoldUI(true); });
}

namespace {

// The HUD's yes/no box with `message`, a `Yes` component on yes and JudgeBtnNo on no. It holds one
// pause level, taken only when it opened. Null when another yes/no box is open.
template <class Yes>
Yes* AskWithBox(const std::string& message) {
    eng::GameObject* box = CommonUI::InitJudgeUI();
    if (!box) return nullptr;
    TimePause::Add();
    DetailUI::UpdateMoveUI();
    DecendantsBag bag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(box, nullptr, true);
    DialogParts::SetText(bag, CommonUI::JudgePath, "judge_box_text", message);
    Yes* yes = nullptr;
    if (eng::GameObject* b = DialogParts::Find(bag, CommonUI::JudgePath, "judge_button_yes")) yes = b->AddComponent<Yes>();
    if (eng::GameObject* b = DialogParts::Find(bag, CommonUI::JudgePath, "judge_button_no")) b->AddComponent<JudgeBtnNo>();
    return yes;
}

}  // namespace

void ExploreSceneUI::CreateMapChangeUI() { AskWithBox<ChangeMapBtnYes>(LanguageUtil::get("chatId_275")); }

void ExploreSceneUI::JudgeEnterPortUI(const std::string& portId) {
    std::optional<std::string> name = PortConf::GetName(portId);
    if (!name) return;  // reported by the lookup: no question about a port that is not there
    std::string message = LanguageUtil::get("chatId_278");
    if (size_t at = message.find("{portName}"); at != std::string::npos) message.replace(at, 10, *name);
    AskWithBox<EnterPortBtnYes>(message);
}

void ExploreSceneUI::InitVillageUI(const std::string& villageId) {
    SeaLanding::Open([villageId] { return VillageUI::GetInstance()->InitVillageUI(villageId); });
}

void ExploreSceneUI::InitSupplyPortUI() {
    SeaLanding::Open([] { return SupplyPortUI::GetInstance()->InitSupplyPortUI(); });
}
