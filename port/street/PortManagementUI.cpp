/*
 * Shows the player's developed ports with the resources they make and use together. Init pushes
 * the panel, gathers its named nodes into portManagerBag and fills them; every later step writes
 * through that bag, so it must be built first. InitData can run again at any time to bring texts
 * and visibility up to date, while the handlers are bound once. A port button leads through
 * ViewPortBuilding to the street panel, and Shanchu takes down both the back button and the list.
 */
#include "port/street/PortManagementUI.h"

#include "data/player/UserData.h"
#include "data/rows/world/PortConf.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "port/PortSenceUI.h"
#include "port/buildings/BuildingUI.h"
#include "port/street/PortBuildingUI.h"
#include "port/street/StreetTexts.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/chat/NpcChatControl.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIManager.h"
#include "world/PortUtil.h"

namespace {
// Indexed by r - 20 for the panel rows 20 to 25, so the order here is the display order: row 20
// shows "6801", row 23 "6803" and row 25 "6093".
const char* const kRows[] = {"6801", "6802", "6805", "6803", "6804", "6093"};
}

std::shared_ptr<eng::Sprite> PortManagementUI::ShowSprite(const std::string& id) { return StreetTexts::MaterialIcon(id); }

void PortManagementUI::Init() {
    eng::GameObject* root = UIManager::PushUI(PanelPath, [] { PortManagementUI::DestroyInstance(); });
    if (!root) return;
    PortManagementUI& ui = *GetInstance();
    ui.panel = root;
    ui.portManagerBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(root, nullptr, true);
    if (eng::GameObject* back = PortSenceUI::GetInstance()->InitBackBtn()) {
        ui.backBtn = back;
        if (eng::GameObject* b = back->FindDeep("backBtn"))
            if (auto* button = b->GetComponent<eng::Button>())
                button->onClick.Add([] { PortManagementUI::GetInstance()->Shanchu(); });
    }
    ui.InitData();
    ui.SetButtonScript();
}

void PortManagementUI::SetButtonScript() {
    // Binds all six, including buttons InitData has hidden. Each handler keeps only its number and
    // looks the port up when tapped, so it follows later changes to the developed list.
    for (int k = 1; k <= 6; ++k)
        DialogParts::OnClick(portManagerBag, PanelPath, "Button" + std::to_string(k),
                             [k] { PortManagementUI::GetInstance()->ViewPortBuilding(k); });
}

void PortManagementUI::InitData() {
    if (!Grid::userData) return;
    const Rank& rank = Grid::userData->rank;
    const int count = rank.GetDevelopedPortCount();
    DialogParts::SetText(portManagerBag, PanelPath, "Text4", std::to_string(count));
    for (int k = 1; k <= 6; ++k) {
        const std::string n = std::to_string(k);
        // With two developed ports, buttons 1 and 2 show and 3 to 6 are hidden; button k stands
        // for list entry k - 1.
        const bool shown = k <= count;
        DialogParts::SetActive(portManagerBag, PanelPath, "Button" + n, shown);
        if (!shown) continue;
        const std::string id = rank.GetDevelopedPort(k - 1);
        DialogParts::SetText(portManagerBag, PanelPath, "Text" + n + "_3",
                             LanguageUtil::get(PortConf::GetName(id).value_or(id)));
    }
    InitProductAndConsumption();
}

// Reads Grid::userData without a check and relies on InitData having returned early when there is
// none.
void PortManagementUI::InitProductAndConsumption() {
    const Rank& rank = Grid::userData->rank;
    const Rank::ItemMap made = rank.GetAllProduction(), used = rank.GetAllConsumption();
    auto total = [](const Rank::ItemMap& m, const std::string& id) {
        auto it = m.find(id);
        return it == m.end() ? 0 : it->second;
    };
    for (int r = 20; r <= 25; ++r) {
        const std::string item = kRows[r - 20], n = std::to_string(r);
        if (eng::GameObject* g = DialogParts::Find(portManagerBag, PanelPath, "image" + n))
            if (auto* img = g->GetComponent<eng::Image>()) img->SetSprite(ShowSprite(item));
        DialogParts::SetText(portManagerBag, PanelPath, "num" + n + "_1",
                             BuildingUI::NumberToString(static_cast<float>(Grid::userData->GetMaterialNum(item))));
        const int32_t plus = total(made, item), minus = total(used, item);
        // A zero total leaves the field blank instead of showing "+0"; the consumption field below
        // does the same.
        DialogParts::SetText(portManagerBag, PanelPath, "num" + n + "_2",
                             plus > 0 ? "+" + BuildingUI::NumberToString(static_cast<float>(plus)) : std::string());
        DialogParts::SetText(portManagerBag, PanelPath, "num" + n + "_3",
                             minus > 0 ? "-" + BuildingUI::NumberToString(static_cast<float>(minus)) : std::string());
    }
}

void PortManagementUI::ViewPortBuilding(int index) {
    if (PortBuildingUI::OpenPanel()) return NpcChatControl::ShowNpcChat("chatId_546");
    if (!Grid::userData) return;
    const std::string id = Grid::userData->rank.GetDevelopedPort(index - 1);
    auto info = id.empty() ? nullptr : PortUtil::GetPortInfoById(id);
    if (!info) {
        tLog::LogError("PortManagementUI::ViewPortBuilding: developed port " + std::to_string(index) + " (\"" + id +
                           "\") has no saved state; no street opens",
                       "");
        return;
    }
    // False marks this as a look from afar, not an arrival at the port.
    PortBuildingUI::PortBuildPanel(info, false);
}

void PortManagementUI::Shanchu() {
    // The panel goes last: the callback given to PushUI destroys this instance, so no member may
    // be read after that pop.
    if (eng::GameObject* b = backBtn.get()) UIManager::PopSpecifiedUI(b);
    if (eng::GameObject* p = panel.get()) UIManager::PopSpecifiedUI(p);
}
