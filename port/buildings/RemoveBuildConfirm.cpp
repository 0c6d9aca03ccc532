/*
 * Asks before a building is torn down and pays its refund once the removal has succeeded. Init
 * keeps the building and its plot, fills in the texts and lists the refund. Confirming copies both
 * values, closes the panel, has the street's control remove the building and adds the materials to
 * the player's stock. Cancelling just closes the panel.
 */
#include "port/buildings/RemoveBuildConfirm.h"

#include "data/player/UserData.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "port/street/PortBuildingControl.h"
#include "port/street/PortBuildingUI.h"
#include "port/street/StreetTexts.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/ui/UIManager.h"
#include "shell/util/StringUtil.h"
#include "world/PortInfo.h"

SaveMap<int32_t> RemoveBuildConfirm::GetAllRequirementData(const PortBuild& buildingRemove) {
    return buildingRemove.GetRemovalRefund();
}

void RemoveBuildConfirm::Init(PortBuild portBuild, int index) {
    eng::GameObject* panel = UIManager::PushUI(PanelPath, [] { RemoveBuildConfirm::DestroyInstance(); });
    if (!panel) return;
    RemoveBuildConfirm& ui = *GetInstance();
    ui.portBuild = std::move(portBuild);
    ui.index = index;
    ui.RemoveBuildConfirmObj = panel;
    ui.RemoveBuildConfirmBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, true);
    const DecendantsBag& bag = ui.RemoveBuildConfirmBag;
    // The names mislead here: "ReportBtn" carries out the removal, while "okBtn" closes the panel
    // without changing anything.
    DialogParts::OnClick(bag, PanelPath, "ReportBtn", [] { RemoveBuildConfirm::GetInstance()->RemoveBuilding(); });
    DialogParts::OnClick(bag, PanelPath, "okBtn", [] { RemoveBuildConfirm::GetInstance()->Cancel(); });
    std::string desc = LanguageUtil::get("Tid_813");
    // The name comes from the stored building, because the parameter was moved from above.
    StringUtil::ReplaceAll(desc, "{name}", PortInfo::GetBuildingName(ui.portBuild));
    DialogParts::SetText(bag, PanelPath, "descTxt", desc);
    DialogParts::SetText(bag, PanelPath, "Tid_001", LanguageUtil::get("Tid_814"));
    DialogParts::SetText(bag, PanelPath, "Tid_004", LanguageUtil::get("Tid_200") + ":");
    DialogParts::SetText(bag, PanelPath, "Tid_002", LanguageUtil::get("Tid_street_remove_ok"));
    // Rows count from 0, so the first material fills "icon0" and "num0", and an amount of 20 reads
    // "x20".
    int i = 0;
    for (const auto& [id, amount] : ui.GetAllRequirementData()) {
        const std::string n = std::to_string(i++);
        eng::GameObject* icon = UIHelper::Get(bag, "icon" + n);
        eng::GameObject* num = UIHelper::Get(bag, "num" + n);
        if (!icon || !num) break;  // the panel has a row for every material a building asks
        icon->SetActive(true);
        if (auto* img = icon->GetComponent<eng::Image>())
            if (auto sprite = StreetTexts::MaterialIcon(id)) img->SetSprite(sprite);
        num->SetActive(true);
        if (auto* t = num->GetComponent<eng::Text>()) t->SetText("x" + std::to_string(amount));
    }
}

void RemoveBuildConfirm::Cancel() {
    if (eng::GameObject* p = RemoveBuildConfirmObj.get()) UIManager::PopSpecifiedUI(p);
}

void RemoveBuildConfirm::RemoveBuilding() {
    // Building and plot are copied first because closing the panel runs a callback that destroys
    // this instance, and its fields with it.
    const PortBuild build = portBuild;
    const int plot = index;
    Cancel();
    PortBuildingControl* control = PortBuildingUI::HasInstance() ? PortBuildingUI::GetInstance()->portBuilding.get() : nullptr;
    // A missing street control or a refused removal ends here, so no refund is paid for a building
    // that still stands.
    if (!control || !control->RemoveBuilding(plot) || !Grid::userData) return;
    // The static overload works on the copy; the one without an argument would read the closed
    // confirmation's field.
    for (const auto& [id, amount] : GetAllRequirementData(build)) Grid::userData->ChangeMaterialNum(id, amount);
}
