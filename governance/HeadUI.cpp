#include "governance/HeadUI.h"

#include "data/player/HeadBarHooks.h"
#include "data/player/UserData.h"
#include "engine/scene/SceneManager.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/log/NotBuiltYet.h"
#include "shell/scene/ExploreSceneInitData.h"
#include "shell/util/StringUtil.h"
#include "shell/ui/UIManager.h"
#include "world/sections/LocationUtil.h"

HeadUI* HeadUI::Open() {
    if (!HasInstance()) return nullptr;
    HeadUI* bar = GetInstance().get();
    return bar->headUI && !bar->HeadUIDecendantsBag.empty() ? bar : nullptr;
}

void HeadUI::InitHeadUI() {
    eng::GameObject* panel = UIManager::PushUI(PanelPath, &SingletonBase<HeadUI>::DestroyInstance);
    if (!panel) return;
    HeadUI& bar = *GetInstance();
    bar.headUI = panel;
    bar.HeadUIDecendantsBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, true);
    // The player state reaches the bar through these from now on.
    HeadBarHooks::updateMoney = [] { HeadUI::UpdateMoneyUI(); };
    HeadBarHooks::refreshSkillState = [] { HeadUI::RefreshSkillState(); };
    // "information" opens the captain window, which is not there yet: it stays without a handler.
    Refresh();
    RefreshSkillState();
    for (const char* mark : {"uploadStateImage", "uploadStateTxt"})
        if (eng::GameObject* g = UIHelper::Get(bar.HeadUIDecendantsBag, mark)) g->SetActive(false);
}

void HeadUI::Refresh() {
    if (!Open()) return;
    UpdateLocationUI();
    UpdateTimeUI();
    UpdateMoneyUI();
}

void HeadUI::UpdateLocationUI() {
    HeadUI* bar = Open();
    if (!bar) return;
    eng::Scene* scene = eng::SceneManager::GetActiveScene();
    const std::string name = scene ? scene->name : "";
    X_Y at;
    if (name == "Main") {
        eng::GameObject* ship = Grid::player.get();
        if (!ship) return;
        const eng::Vec3 p = ship->transform()->position();
        at = LocationUtil::FindLocation(p.x, p.y);
    } else if (name == "Port" || name == "ShipBody") {
        at = LocationUtil::FindLocation(ExploreSceneInitData::player_x, ExploreSceneInitData::player_y);
    } else {
        return;
    }
    DialogParts::SetText(bar->HeadUIDecendantsBag, PanelPath, "location_text",
                         std::to_string(at.x) + "," + std::to_string(at.y));
}

void HeadUI::UpdateTimeUI() {
    HeadUI* bar = Open();
    if (!bar || !Grid::userData) return;
    const Timer& t = Grid::userData->timer;
    DialogParts::SetText(bar->HeadUIDecendantsBag, PanelPath, "date",
                         std::to_string(t.year) + LanguageUtil::get("chatId_84") + std::to_string(t.month) +
                             LanguageUtil::get("chatId_85") + std::to_string(t.day) + LanguageUtil::get("chatId_86"));
}

std::string HeadUI::MoneyText(int64_t money) {
    if (money < 99999999) return std::to_string(money);
    return std::to_string(money / 10000000) + LanguageUtil::get("chatId_243");
}

void HeadUI::UpdateMoneyUI() {
    HeadUI* bar = Open();
    if (!bar || !Grid::userData) return;
    DialogParts::SetText(bar->HeadUIDecendantsBag, PanelPath, "money_text", MoneyText(Grid::userData->money));
}

void HeadUI::RefreshSkillState() {
    Global::HasNewSkill = Grid::userData && Grid::userData->characterSkill.HasSkillLeanrd();
    // The sign itself comes with the head bar's captain window.
    NotBuiltYet("HeadUI::RefreshSkillState (the sign)");
}

std::string HeadUI::GetNumText(int64_t num) { return StringUtil::ShortNumText(num); }
