/*
 * Fills the supply panel from the fleet's totals and passes its button taps on to the wharf's
 * actions. InitSupplyUI pushes the panel, keeps it and its named parts in the singleton, wires the
 * buttons and draws once. The figures do not follow the fleet by themselves: Refresh has to run
 * after a change, as WharfManager has it do after a paid restock or repair.
 */
#include "port/wharf/SupplyUI.h"

#include "data/fleet/Team.h"
#include "data/player/UserData.h"
#include "engine/ui/Graphic.h"
#include "port/wharf/AllocateStorageUI.h"
#include "port/wharf/WharfManager.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/ui/ExitCurrentUIBtn.h"
#include "shell/ui/UIManager.h"
#include "shell/util/MathUtil.h"

namespace {
std::string Of(int64_t a, int64_t b) { return std::to_string(a) + "/" + std::to_string(b); }
}  // namespace

// The fleet is looked up once, here. With no game loaded the pointer is null and Refresh draws
// nothing.
SupplyUI::SupplyUI() : team(Grid::userData ? &Grid::userData->team : nullptr) {}

void SupplyUI::InitSupplyUI() {
    eng::GameObject* panel = UIManager::PushUI(PanelPath, [] { SupplyUI::DestroyInstance(); });
    if (!panel) return;
    SupplyUI& ui = *GetInstance();
    // The panel and the bag have to be set first: InitData looks the buttons up in the bag, and
    // Refresh returns while supplyUI is null.
    ui.supplyUI = panel;
    ui.SupplyUIDecendantsBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, true);
    ui.InitData();
    Refresh();
}

void SupplyUI::InitData() {
    const DecendantsBag& bag = SupplyUIDecendantsBag;
    repairBtn = DialogParts::Find(bag, PanelPath, "supply_button_repair");
    DialogParts::OnClick(bag, PanelPath, "supply_button_repair", [] { WharfManager::RepairShipsBtn(); });
    DialogParts::OnClick(bag, PanelPath, "supply_button_supply", [] { WharfManager::SupplyBtn(); });
    DialogParts::OnClick(bag, PanelPath, "supply_button_allocateStorage", [] { AllocateStorageUI::InitAllocateStorageUI(); });
    if (eng::GameObject* exit = DialogParts::Find(bag, PanelPath, "exit_supply_button")) exit->AddComponent<ExitCurrentUIBtn>();
}

void SupplyUI::Refresh() {
    if (!HasInstance()) return;
    SupplyUI& ui = *GetInstance();
    if (!ui.supplyUI || !ui.team) return;
    ui.ResetRepairButton();
    const Team& t = *ui.team;
    const DecendantsBag& bag = ui.SupplyUIDecendantsBag;
    // The restock fills the fleet to these same two maxima. With 300 water and 200 food as maxima,
    // a restocked fleet reads "300/300" and "200/200", and box 5 shows their sum, 500.
    const int64_t water = t.getMaxWaterNum(-1), food = t.getMaxFoodNum(-1);
    DialogParts::SetText(bag, PanelPath, "supply_box_content_1", Of(t.totalHP, t.totalMaxHP));
    DialogParts::SetText(bag, PanelPath, "supply_box_content_2", Of(t.totalWater, water));
    DialogParts::SetText(bag, PanelPath, "supply_box_content_3", Of(t.totalFood, food));
    DialogParts::SetText(bag, PanelPath, "supply_box_content_4", Of(t.totalSailorNum, t.totalMaxSailorNum));
    DialogParts::SetText(bag, PanelPath, "supply_box_content_5", std::to_string(water + food));
    DialogParts::SetText(bag, PanelPath, "supply_box_content_6", MathUtil::DecimalsToPercent(t.maxSupplyPercent));
}

void SupplyUI::ResetRepairButton() {
    eng::GameObject* btn = repairBtn.get();
    if (!btn || !team) return;
    const bool usable = team->totalHP < team->totalMaxHP;
    // Greyed, yet a tap still reaches the repair, which then says there is nothing to mend.
    if (auto* g = btn->GetComponent<eng::Graphic>()) g->SetColor(usable ? eng::Color{1, 1, 1, 1} : eng::Color{0.55f, 0.55f, 0.55f, 1});
}
