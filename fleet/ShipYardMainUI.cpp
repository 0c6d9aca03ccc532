#include "fleet/ShipYardMainUI.h"

#include "data/player/UserData.h"
#include "engine/ui/Selectable.h"
#include "fleet/shipyard/BuildEquipUI.h"
#include "fleet/shipyard/BuilShipUI.h"
#include "fleet/shipyard/SellShipUI.h"
#include "fleet/shipyard/ShipDiagramUI.h"
#include "fleet/shipyard/ShipLevelUpUI.h"
#include "fleet/shipyard/ShipYardUI.h"
#include "port/BackPortMainBtn.h"
#include "port/CommonUI.h"
#include "port/PortSenceUI.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"
#include "shell/scene/PortSceneInitData.h"
#include "shell/ui/UIManager.h"
#include "story/TaskBag.h"

void ShipYardMainUI::InitShipYard() {
    UIManager::Clear();
    ShipYardMainUI& ui = *GetInstance();
    ui.ShipYard = UIManager::PushUI(ShipYardPath);
    CommonUI::InitPortInsideUI();
    if (eng::GameObject* hub = ui.ShipYard.get()) hub->AddComponent<ShipYardUI>();
    eng::GameObject* backPanel = PortSenceUI::GetInstance()->InitBackBtn();
    if (eng::GameObject* back = backPanel ? backPanel->FindDeep("backBtn") : nullptr) back->AddComponent<BackPortMainBtn>();
    else tLog::LogError("UI resource " + PortSenceUI::BackBtnPath + " has no part \"backBtn\"", "");
    TaskBag::CheckStory("2", PortSceneInitData::portTypeId.value_or(""), "6", nullptr, CountryType::Country_None, true);
}

eng::GameObject* ShipYardMainUI::BackFor(eng::GameObject* panel) {
    eng::GameObject* backPanel = PortSenceUI::GetInstance()->InitBackBtn();
    eng::GameObject* back = backPanel ? backPanel->FindDeep("backBtn") : nullptr;
    auto* button = back ? back->GetComponent<eng::Button>() : nullptr;
    if (!button) {
        tLog::LogError("UI resource " + PortSenceUI::BackBtnPath + " has no part \"backBtn\"", "");
        return backPanel;
    }
    eng::Ref<eng::GameObject> self(backPanel), target(panel);
    button->onClick.Add([self, target] {
        for (eng::GameObject* g : {self.get(), target.get()})
            if (g) {
                UIManager::PopSpecifiedUI(g);
                eng::Object::Destroy(g);
            }
    });
    return backPanel;
}

void ShipYardMainUI::InitBuildShipPanel() {
    eng::GameObject* panel = UIManager::PushUI(BuilShipUI::PanelPath);
    if (!panel) return;
    GetInstance()->BuildShipPanel = panel;
    panel->AddComponent<BuilShipUI>();
    BackFor(panel);
}

void ShipYardMainUI::InitShipLevelUpPanel() {
    if (!Grid::userData || Grid::userData->team.ships.empty()) return CommonUI::ReminderUIShow("Tid_754");
    eng::GameObject* panel = UIManager::PushUI(ShipLevelUpUI::PanelPath);
    if (!panel) return;
    GetInstance()->shipLevelUpPanel = panel;
    panel->AddComponent<ShipLevelUpUI>();
    BackFor(panel);
}

void ShipYardMainUI::InitBuildEquipPanel() {
    eng::GameObject* panel = UIManager::PushUI(BuildEquipUI::PanelPath);
    if (!panel) return;
    GetInstance()->BuildEquipPanel = panel;
    panel->AddComponent<BuildEquipUI>();
    BackFor(panel);
}

void ShipYardMainUI::InitSeilBuildPanel() {
    if (!Grid::userData || Grid::userData->shipBag.empty()) return CommonUI::ReminderUIShow("Tid_753");
    eng::GameObject* panel = UIManager::PushUI(SellShipUI::PanelPath);
    if (!panel) return;
    GetInstance()->SeilShipPanel = panel;
    auto* sell = panel->AddComponent<SellShipUI>();
    sell->backPanel = BackFor(panel);
}

void ShipYardMainUI::InitShipDiagram(const ShipConf& ship) {
    eng::GameObject* panel = UIManager::PushUI(DiagramPath);
    if (!panel) return;
    GetInstance()->ShipDiagram = panel;
    panel->AddComponent<ShipDiagramUI>()->SetData(ship);
    BackFor(panel);
}
