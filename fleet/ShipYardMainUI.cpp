/*
 * Opens the shipyard hub and the panels for building, levelling up, selling and viewing ships. The
 * hub starts from a cleared UI, and its back button gets the BackPortMainBtn component. The other
 * panels are pushed first and then get a back panel from BackFor, whose tap closes that pair. The
 * singleton keeps a reference to each panel it opened.
 */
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
    // The handler keeps engine references and tests them at the tap, since either panel may be
    // gone by then. Each one is taken off the UI stack before it is destroyed.
    button->onClick.Add([self, target] {
        for (eng::GameObject* g : {self.get(), target.get()})
            if (g) {
                UIManager::PopSpecifiedUI(g);
                eng::Object::Destroy(g);
            }
    });
    return backPanel;
}

namespace {
// Pushes a list panel with its component and its own back button; the panel kept in `slot`.
template <class Panel>
Panel* OpenList(eng::Ref<eng::GameObject>& slot, eng::GameObject* (*backFor)(eng::GameObject*), eng::Ref<eng::GameObject>* back = nullptr) {
    eng::GameObject* panel = UIManager::PushUI(Panel::PanelPath);
    if (!panel) return nullptr;
    slot = panel;
    auto* ui = panel->AddComponent<Panel>();
    // BackFor needs the pushed panel as the target to close. It comes in as a function pointer
    // because it is private to ShipYardMainUI and cannot be named from this helper.
    eng::GameObject* b = backFor(panel);
    if (back) *back = b;
    return ui;
}
}  // namespace

void ShipYardMainUI::InitBuildShipPanel() { OpenList<BuilShipUI>(GetInstance()->BuildShipPanel, &BackFor); }

void ShipYardMainUI::InitShipLevelUpPanel() {
    // Refused before anything is pushed, so the reminder appears in place of an empty panel.
    // Levelling up depends on team.ships, selling on shipBag.
    if (!Grid::userData || Grid::userData->team.ships.empty()) return CommonUI::ReminderUIShow("Tid_754");
    OpenList<ShipLevelUpUI>(GetInstance()->shipLevelUpPanel, &BackFor);
}

void ShipYardMainUI::InitBuildEquipPanel() { OpenList<BuildEquipUI>(GetInstance()->BuildEquipPanel, &BackFor); }

void ShipYardMainUI::InitSeilBuildPanel() {
    if (!Grid::userData || Grid::userData->shipBag.empty()) return CommonUI::ReminderUIShow("Tid_753");
    eng::Ref<eng::GameObject> back;
    // The component exists before its back panel does, so backPanel can be set only after OpenList
    // returns.
    if (auto* sell = OpenList<SellShipUI>(GetInstance()->SeilShipPanel, &BackFor, &back)) sell->backPanel = back;
}

void ShipYardMainUI::InitShipDiagram(const ShipConf& ship) {
    eng::GameObject* panel = UIManager::PushUI(DiagramPath);
    if (!panel) return;
    GetInstance()->ShipDiagram = panel;
    // OpenList does not fit here: the component has to be given its ship through SetData.
    panel->AddComponent<ShipDiagramUI>()->SetData(ship);
    BackFor(panel);
}
