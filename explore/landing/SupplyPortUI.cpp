/*
 * Shows the fleet's state and sells restocking and repair. SeaLanding opens the screen through
 * InitSupplyPortUI, which builds the panel, binds the buttons and fills the texts. SupplyBtn and
 * RepairShipsBtn follow one path: quote, refusal if there is nothing to do or too little money,
 * question, then a callback that charges the quoted price, changes the team and redraws. The
 * figures live in the user's team and not in this class, so Refresh has to follow each change.
 */
#include "explore/landing/SupplyPortUI.h"

#include <algorithm>

#include "data/fleet/FleetHooks.h"
#include "data/fleet/SupplyPrice.h"
#include "data/player/UserData.h"
#include "explore/landing/SeaLanding.h"
#include "port/TeamInfoUI.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/chat/NpcChatControl.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/dialogs/JudgeUI.h"
#include "shell/ui/UIManager.h"
#include "shell/util/StringUtil.h"

namespace {

// Points into the user data, so it is fetched for each use and is null when no game is loaded.
Team* Fleet() { return Grid::userData ? &Grid::userData->team : nullptr; }

// Works on its own copy of the text. Fields are replaced in the order given and "@" becomes a line
// break last, so "Pay {n}@now" with {n} as 50 gives "Pay 50" and "now" on two lines.
std::string Filled(std::string text, const std::vector<std::pair<std::string, std::string>>& fields) {
    for (const auto& [what, with] : fields) StringUtil::ReplaceAll(text, what, with);
    StringUtil::ReplaceAll(text, "@", "\n");
    return text;
}

// The confirmation's yes: it closes its own box when it is done.
void CloseConfirmation() {
    if (JudgeUI::HasInstance()) JudgeUI::GetInstance()->DestroyJudgeUI();
}

}  // namespace

bool SupplyPortUI::InitSupplyPortUI() {
    eng::GameObject* panel = UIManager::PushUI(PanelPath, &SingletonBase<SupplyPortUI>::DestroyInstance);
    // The false result matters to SeaLanding::Open, which then goes straight back to sea.
    if (!panel) return false;
    supplyPortUI = panel;
    SupplyPortUIDecendantsBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, true);
    // Kept apart from the bag because ResetRepairButton needs it at each redraw.
    repairBtn = DialogParts::Find(SupplyPortUIDecendantsBag, PanelPath, "Button_1");
    InitSupplyPortUIData();
    Refresh();
    return true;
}

void SupplyPortUI::InitSupplyPortUIData() {
    const DecendantsBag& bag = SupplyPortUIDecendantsBag;
    DialogParts::OnClick(bag, PanelPath, "Button_3", [] { SeaLanding::BackToSea(); });
    DialogParts::OnClick(bag, PanelPath, "Button_2", [] { GetInstance()->SupplyBtn(); });
    DialogParts::OnClick(bag, PanelPath, "Button_1", [] { GetInstance()->RepairShipsBtn(); });
}

void SupplyPortUI::Refresh() {
    Team* team = Fleet();
    if (!team || !supplyPortUI) return;
    const DecendantsBag& bag = SupplyPortUIDecendantsBag;
    // Capacities are asked of the team at each redraw, while the current amounts are plain fields.
    // With room for 120 water and 80 food, Text_10 shows 200.
    const int64_t water = team->getMaxWaterNum(-1);
    const int64_t food = team->getMaxFoodNum(-1);
    auto set = [&](const char* part, const std::string& text) { DialogParts::SetText(bag, PanelPath, part, text); };
    set("Text_8", std::to_string(team->totalHP) + "/" + std::to_string(team->totalMaxHP));
    set("Text_9", std::to_string(team->totalWater) + "/" + std::to_string(water));
    set("Text_10", std::to_string(water + food));
    set("Text_11", std::to_string(team->totalSailorNum) + "/" + std::to_string(team->totalMaxSailorNum));
    set("Text_12", std::to_string(team->totalFood) + "/" + std::to_string(food));
    set("Text_13", TeamInfoUI::PercentText(team->maxSupplyPercent));
    set("Text_14", LanguageUtil::get("chatId_231"));
    ResetRepairButton();
}

void SupplyPortUI::ResetRepairButton() {
    Team* team = Fleet();
    // Enabled only while hull is missing: 299 of 300 enables it, 300 of 300 or no team disables
    // it.
    UIHelper::SetButtonEnabled(repairBtn.get(), team && team->totalHP < team->totalMaxHP);
}

void SupplyPortUI::SupplyBtn() {
    UserData* ud = Grid::userData.get();
    if (!ud) return;
    // Money is weighed before the question; nothing can change under a landing's pause meanwhile.
    const SupplyPrice::Restock s = SupplyPrice::RestockOf(ud->team);
    if (s.Nothing()) return NpcChatControl::ShowNpcChat("chatId_146");
    // Money equal to the cost is enough; only less is refused.
    if (ud->money < s.cost) return NpcChatControl::ShowNpcChat("chatId_134");
    const std::string message = Filled(LanguageUtil::get("chatId_232"), {{"{supplyFoodNeedMoney}", std::to_string(s.cost)},
                                                                         {"{supplyFoodNum}", std::to_string(s.food)},
                                                                         {"{supplyWaterNum}", std::to_string(s.water)}});
    // The quote is captured by value, so the sum charged is the sum named in the message, even
    // though the user data is fetched again on yes.
    JudgeUI::GetInstance()->InitJudgeUI(
        [s] {
            UserData* u = Grid::userData.get();
            if (!u) return;
            // The price asked, then the load.
            u->ForceChangeMoney(-s.cost);
            // Both stores are set to capacity and not raised by the quoted amounts, so they cannot
            // pass the limit.
            u->team.totalWater = u->team.getMaxWaterNum(-1);
            u->team.totalFood = u->team.getMaxFoodNum(-1);
            // The screen may have closed while the question stood; the purchase still counts and
            // only the redraw is skipped.
            if (HasInstance()) GetInstance()->Refresh();
            FleetHooks::RefreshTeamInfo();
            CloseConfirmation();
        },
        message);
}

void SupplyPortUI::RepairShipsBtn() {
    UserData* ud = Grid::userData.get();
    if (!ud) return;
    const SupplyPrice::Repair r = SupplyPrice::RepairOf(ud->team);
    // Tested on the quote as well as through the button state, so a fleet without damage is never
    // asked to pay.
    if (r.hull == 0) return NpcChatControl::ShowNpcChat("chatId_147");
    if (ud->money < r.cost) return NpcChatControl::ShowNpcChat("chatId_134");
    const std::string message = Filled(LanguageUtil::get("chatId_233"),
                                       {{"{addHpNeedMoney}", std::to_string(r.cost)}, {"{addHpNum}", std::to_string(r.hull)}});
    JudgeUI::GetInstance()->InitJudgeUI(
        [r] {
            UserData* u = Grid::userData.get();
            if (!u) return;
            // The cost is a positive number and is negated to take it: 150 becomes a change of
            // -150.
            u->ForceChangeMoney(-r.cost);
            u->team.Repair();
            if (HasInstance()) GetInstance()->Refresh();
            FleetHooks::RefreshTeamInfo();
            CloseConfirmation();
        },
        message);
}
