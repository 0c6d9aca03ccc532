/*
 * Confirms a paid jump to another port and carries it out. InitPortalAlertUI stores the
 * destination on the singleton and fills the panel; the ok button leads to TransmitEffect, which
 * checks the data, takes the fee, spends a use of the treasure if there is one and closes the
 * panel before the crossing plays. Transmit follows when the effect ends: it builds a new map,
 * places the fleet at sea by the port and loads the port scene. Closing the panel drops the
 * singleton, so Transmit is static and works from a copy of the destination.
 */
#include "port/gate/PortalAlertUI.h"

#include "data/player/SecretTreasure.h"
#include "data/player/UserData.h"
#include "engine/ui/Graphic.h"
#include "explore/map/TileMapUtil.h"
#include "port/CommonUI.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/dialogs/EffectAutoDestoryWhenOver.h"
#include "shell/log/tLog.h"
#include "shell/scene/ExploreSceneInitData.h"
#include "shell/scene/LoadingSceneManager.h"
#include "shell/scene/PortSceneInitData.h"
#include "shell/ui/UIManager.h"
#include "world/DataComputeUtil.h"
#include "world/Map.h"
#include "world/sections/LocationUtil.h"

namespace {
// What the move needs of the destination's data, checked before anything is paid: its section's
// row, its layout, and the port among the layout's ports. "" when all is there.
std::string MoveBlocker(const PortConf& port) {
    if (!MapConf::ById(port.area)) return "section \"" + port.area + "\" is no \"map\" row";
    JsonDataManager::Table layout = JsonDataManager::getResource(Global::mapPathBase + port.area);
    if (!layout) return "the layout of section " + port.area + " is missing";
    // Dereferences the layout, so this test has to stay behind the null check above.
    if (!Map::GetPortInfo(*layout, port.id)) return "the layout of section " + port.area + " has no port " + port.id;
    return "";
}
}  // namespace

void PortalAlertUI::InitPortalAlertUI(SecretTreasure* item, const PortConf& destination) {
    eng::GameObject* panel = UIManager::PushUI(PanelPath, [] { PortalAlertUI::DestroyInstance(); });
    if (!panel) return;
    PortalAlertUI& ui = *GetInstance();
    ui.item = item;
    ui.portconf = destination;
    ui.PortalAlertGameObj = panel;
    ui.PortalAlertUIBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, true);
    DialogParts::OnClick(ui.PortalAlertUIBag, PanelPath, "okBtn", [] { PortalAlertUI::GetInstance()->TransmitEffect(); });
    DialogParts::OnClick(ui.PortalAlertUIBag, PanelPath, "backBtn", [] { PortalAlertUI::GetInstance()->Back(); });
    DialogParts::OnClick(ui.PortalAlertUIBag, PanelPath, "closeBtn", [] { PortalAlertUI::GetInstance()->Back(); });
    ui.InitUI();
}

void PortalAlertUI::InitUI() {
    std::string text = LanguageUtil::get("chatId_224");
    const std::string name = LanguageUtil::get(portconf.name);
    // The search resumes behind the inserted name, so a name that itself contained the placeholder
    // could not loop forever. The 6 in the replacement is the length of "{name}".
    for (size_t at = text.find("{name}"); at != std::string::npos; at = text.find("{name}", at + name.size()))
        text.replace(at, 6, name);
    DialogParts::SetText(PortalAlertUIBag, PanelPath, "contentTxt", text);
    const int64_t fee = DataComputeUtil::GetTransmitGold(portconf);
    DialogParts::SetText(PortalAlertUIBag, PanelPath, "goldTxt", std::to_string(fee));
    if (eng::Text* gold = DialogParts::FindText(PortalAlertUIBag, PanelPath, "goldTxt")) {
        // Red is only a hint: the ok button still works, and TransmitEffect tests the money again.
        // Without user data the fee stays white.
        const bool short_ = Grid::userData && Grid::userData->money < fee;
        gold->SetColor(short_ ? Global::InsufficentRed : eng::Color{1, 1, 1, 1});
    }
}

void PortalAlertUI::TransmitEffect() {
    if (!Grid::userData) return;
    // Computed afresh from the row, not read back from the label. A fee of 0 or less is refused
    // below, because ChangeMoney(-fee) would then take nothing or even add money.
    const int64_t fee = DataComputeUtil::GetTransmitGold(portconf);
    // Everything the move needs is checked and the fee taken before the treasure's use is spent,
    // so a refusal costs nothing.
    if (fee <= 0) {
        tLog::LogError("PortalAlertUI: no fee for port " + portconf.id + " (its section's data); nothing spent", "");
        return;
    }
    if (const std::string why = MoveBlocker(portconf); !why.empty()) {
        tLog::LogError("PortalAlertUI: " + why + "; the gate does not open and nothing is spent", "");
        return;
    }
    // Being short and a refusal by ChangeMoney end in the same reminder. With 500 coins and a fee
    // of 800 the first test already stops, so no charge is tried.
    if (Grid::userData->money < fee || !Grid::userData->ChangeMoney(-fee)) return CommonUI::ReminderUIShow("Tid_648");
    if (item) item->ReduceUseNum();
    // The copy must come before the pop: portconf belongs to the singleton, which the panel's
    // close callback destroys. No member may be touched after the pop.
    const PortConf destination = portconf;
    if (PortalAlertGameObj) UIManager::PopSpecifiedUI(PortalAlertGameObj.get());
    eng::GameObject* effect = UIManager::PushUI(EffectPath);
    // The fee is already paid here, so a missing effect skips the show but not the move.
    if (!effect) return Transmit(destination);
    auto* wait = effect->AddComponent<EffectAutoDestoryWhenOver>();
    wait->InitData("Ship_Transfer", [destination] { PortalAlertUI::Transmit(destination); }, 1, true);
}

void PortalAlertUI::Transmit(const PortConf& destination) {
    ExploreSceneInitData::forward = "8";
    Map::ResetMoveObjects();
    auto map = std::make_shared<Map>();
    if (!map->InitMap(destination.area)) {
        tLog::LogError("PortalAlertUI: section " + destination.area + " did not load; the fleet stays", "");
        return;
    }
    for (const MapPort& p : map->ports) {
        if (p.portTypeId != destination.id) continue;
        // Stored port positions are divided by 100 first, so 12300 becomes 123. The result is
        // turned into a tile, GetNullPosition picks the tile for the fleet, and FindPosition turns
        // that one back into a position.
        const X_Y tile = LocationUtil::FindLocation(static_cast<float>(p.portPosX / 100), static_cast<float>(p.portPosY / 100));
        const eng::Vec2 sea = TileMapUtil::GetNullPosition(tile.x, tile.y, destination);
        const X_Y at = LocationUtil::FindPosition(sea.x, sea.y);
        ExploreSceneInitData::player_x = at.x;
        ExploreSceneInitData::player_y = at.y;
        break;
    }
    // Replaced only after InitMap has succeeded, so a section that fails to load leaves the
    // current map in place.
    Grid::map = map;
    ExploreSceneInitData::mapNum = destination.area;
    PortSceneInitData::portTypeId = destination.id;
    PortSceneInitData::isTransmit = true;
    PortSceneInitData::portLocationType = PortBuildId::main;
    LoadingSceneManager::LoadingScene("Port");
}

void PortalAlertUI::Back() {
    if (PortalAlertGameObj) UIManager::PopSpecifiedUI(PortalAlertGameObj.get());
}
