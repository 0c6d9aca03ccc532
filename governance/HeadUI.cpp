/*
 * Keeps the head bar's place, date, money and skill mark up to date and opens the captain's window
 * from it. InitHeadUI builds the bar and installs the hooks through which player data reports
 * changes; the update methods are static and ask Open for the bar, so they do nothing while it is
 * closed. ShowInfo and ClearLeadInfo form a pair: the first adds a pause level and disarms the
 * button, the second undoes both.
 */
#include "governance/HeadUI.h"

#include "data/player/HeadBarHooks.h"
#include "data/player/UserData.h"
#include "engine/scene/SceneManager.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/DialogParts.h"
#include "data/TimePause.h"
#include "engine/ui/Selectable.h"
#include "explore/DetailUI.h"
#include "governance/captain/LeadInformationWindowUI.h"
#include "port/CommonUI.h"
#include "port/PortSenceUI.h"
#include "shell/scene/ExploreSceneInitData.h"
#include "shell/util/StringUtil.h"
#include "shell/ui/UIManager.h"
#include "world/sections/LocationUtil.h"

HeadUI* HeadUI::Open() {
    if (!HasInstance()) return nullptr;
    HeadUI* bar = GetInstance().get();
    // An instance alone is not enough; the panel and a filled bag are needed too, since the
    // updates write through the bag.
    return bar->headUI && !bar->HeadUIDecendantsBag.empty() ? bar : nullptr;
}

void HeadUI::InitHeadUI() {
    eng::GameObject* panel = UIManager::PushUI(PanelPath, &SingletonBase<HeadUI>::DestroyInstance);
    // If no panel came up, the hooks stay as they were and no instance is fetched.
    if (!panel) return;
    HeadUI& bar = *GetInstance();
    bar.headUI = panel;
    // The bag has to be filled before the refreshes below, because Open reports a bar with an
    // empty bag as closed.
    bar.HeadUIDecendantsBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, true);
    // The player state reaches the bar through these from now on.
    HeadBarHooks::updateMoney = [] { HeadUI::UpdateMoneyUI(); };
    HeadBarHooks::refreshSkillState = [] { HeadUI::RefreshSkillState(); };
    DialogParts::OnClick(bar.HeadUIDecendantsBag, PanelPath, "information", [] { HeadUI::ShowInfo(); });
    Refresh();
    RefreshSkillState();
    RefreshSkillSign();
    RefreshUpLoadState();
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
    // At sea the position is the ship's own. In a port or inside the ship it comes from the
    // coordinates kept in ExploreSceneInitData, and in any other scene the old text stays.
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
    // The division drops the remainder: 250,000,000 and 259,999,999 both give 25 before the
    // "chatId_243" text.
    return std::to_string(money / 10000000) + LanguageUtil::get("chatId_243");
}

void HeadUI::UpdateMoneyUI() {
    HeadUI* bar = Open();
    if (!bar || !Grid::userData) return;
    DialogParts::SetText(bar->HeadUIDecendantsBag, PanelPath, "money_text", MoneyText(Grid::userData->money));
}

void HeadUI::RefreshSkillState() {
    // The flag is set first because the bar's sign is drawn from it. It is set even while the bar
    // is closed, and without player data it becomes false.
    Global::HasNewSkill = Grid::userData && Grid::userData->characterSkill.HasSkillLeanrd();
    RefreshSkillSign();
    LeadInformationWindowUI::RefreshSkillSign();
}

void HeadUI::RefreshSkillSign() {
    HeadUI* bar = Open();
    if (!bar) return;
    if (eng::GameObject* sign = UIHelper::Get(bar->HeadUIDecendantsBag, "skill_sign")) sign->SetActive(Global::HasNewSkill);
}

void HeadUI::RefreshUpLoadState() {
    HeadUI* bar = Open();
    if (!bar || !UIHelper::Get(bar->HeadUIDecendantsBag, "uploadStateImage")) return;
    // Both marks are only ever switched off here.
    for (const char* mark : {"uploadStateImage", "uploadStateTxt"})
        if (eng::GameObject* g = UIHelper::Get(bar->HeadUIDecendantsBag, mark)) g->SetActive(false);
}

namespace {
eng::Button* InformationButton() {
    // Returns null when the bar, the part or its Button is missing, and both callers then skip the
    // button.
    if (!HeadUI::HasInstance()) return nullptr;
    eng::GameObject* g = UIHelper::Get(HeadUI::GetInstance()->HeadUIDecendantsBag, "information");
    return g ? g->GetComponent<eng::Button>() : nullptr;
}
}  // namespace

// Opens the captain's window, pauses the game and gives the back button the way out through
// ClearLeadInfo.
void HeadUI::ShowInfo() {
    // The same rule as the ship-interior button: the chat or the catch comes first.
    if (CommonUI::TeamManagerBlocked()) return;
    // Comes after the blocked test, so a refused tap leaves no pause level behind. ClearLeadInfo
    // takes this one away.
    TimePause::Add();
    DetailUI::UpdateMoveUI();
    // While the window is open the button takes no taps: one window, one pause level.
    if (eng::Button* b = InformationButton()) b->onClick.Clear();
    LeadInformationWindowUI::InitLeadInformationWindowUI();
    if (eng::GameObject* back = PortSenceUI::GetInstance()->InitBackBtn())
        if (eng::GameObject* b = back->FindDeep("backBtn"))
            if (auto* button = b->GetComponent<eng::Button>()) button->onClick.Add([] { HeadUI::ClearLeadInfo(); });
}

void HeadUI::ClearLeadInfo() {
    if (eng::Button* b = InformationButton()) {
        // Clearing before adding leaves exactly one handler, however often the window was opened;
        // two would open it twice and pause twice.
        b->onClick.Clear();
        b->onClick.Add([] { HeadUI::ShowInfo(); });
    }
    UIManager::PopSpecifiedUIAndUpper(LeadInformationWindowUI::PanelName);
    TimePause::Reduce();
    // Called after the pause level has changed, as in ShowInfo.
    DetailUI::UpdateMoveUI();
}

std::string HeadUI::GetNumText(int64_t num) { return StringUtil::ShortNumText(num); }
