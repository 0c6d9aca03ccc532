/*
 * Shows six building buttons over an empty plot and passes the chosen row on to the build panel.
 * Opening the chooser stores the plot number and ties each button to a row id. A click then checks
 * that the current port is developed, closes the chooser and opens BuildingUI in its build mode
 * with a new building of that row.
 */
#include "port/buildings/ChooseBuildingUI.h"

#include "data/player/UserData.h"
#include "data/rows/world/PortBuildConf.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "port/buildings/BuildingUI.h"
#include "port/street/PortBuildingUI.h"
#include "shell/cache/SpritesDataManager.h"
#include "shell/chat/NpcChatControl.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/ui/UIManager.h"
#include "world/PortInfo.h"

// Position decides the button: entry j - 1 belongs to "Button" + j and to its image, so "Button2"
// builds 1011 and "Button6" builds 1021. The ids are not in numeric order, and sorting them would
// put buildings under the wrong buttons.
std::array<std::string, 6> ChooseBuildingUI::InitData() { return {"1001", "1011", "1051", "1031", "1041", "1021"}; }

void ChooseBuildingUI::InitChooseBiuldingPanel(int index) {
    eng::GameObject* panel = UIManager::PushUI(PanelPath, [] { ChooseBuildingUI::DestroyInstance(); });
    if (!panel) return;
    ChooseBuildingUI& ui = *GetInstance();
    ui.index = index;
    ui.ChooseBuildingPanel = panel;
    ui.ChooseBuiuldingBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, true);
    const DecendantsBag& bag = ui.ChooseBuiuldingBag;
    DialogParts::OnClick(bag, PanelPath, "backBtn", [] {
        if (eng::GameObject* p = ChooseBuildingUI::GetInstance()->ChooseBuildingPanel.get()) UIManager::PopSpecifiedUI(p);
    });
    const auto ids = InitData();
    for (int j = 1; j <= 6; ++j) {
        const std::string id = ids[static_cast<size_t>(j - 1)], n = std::to_string(j);
        if (auto conf = PortBuildConf::ById(id))
            if (eng::GameObject* img = DialogParts::Find(bag, PanelPath, "Image" + n + "_" + n))
                if (auto* i = img->GetComponent<eng::Image>())
                    if (auto sprite = SpritesDataManager::getSprite("icon/PortBuilding/" + conf->icon)) i->SetSprite(sprite);
        DialogParts::SetActive(bag, PanelPath, "lock" + n, false);
        DialogParts::OnClick(bag, PanelPath, "Button" + n, [id] { ChooseBuildingUI::GetInstance()->clickBuild(id); });
    }
}

void ChooseBuildingUI::clickBuild(const std::string& id) {
    auto street = PortBuildingUI::HasInstance() ? PortBuildingUI::GetInstance() : nullptr;
    const std::string port = street && street->portInfo ? street->portInfo->portId : std::string();
    if (!Grid::userData || !Grid::userData->rank.IsDeveleped(port)) return NpcChatControl::ShowNpcChat("Tid_762");
    // The panel was pushed with a close callback that destroys this instance, so the plot number
    // is read out before the pop.
    const int plot = index;
    if (eng::GameObject* p = ChooseBuildingPanel.get()) UIManager::PopSpecifiedUI(p);
    BuildingUI::InitLevelUpBuildingUI(plot, PortBuildType::PUB_BUILD, PortBuild(id));
}
