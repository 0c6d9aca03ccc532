/*
 * Finds the port the player stands in and puts up the screen pieces that the port's buildings
 * share. Info and Conf ask the port scene's manager first and fall back on a lookup by PortId when
 * there is no manager. InstallRuleHooks passes both on to MarketHooks, through which the market's
 * rules reach them.
 */
#include "port/market/MarketPort.h"

#include "data/player/UserData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "port/BackPortMainBtn.h"
#include "port/CommonUI.h"
#include "port/PortSceneManager.h"
#include "port/PortSenceUI.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"
#include "shell/scene/PortSceneInitData.h"
#include "world/Map.h"
#include "world/PortInfo.h"
#include "world/market/MarketHooks.h"

std::string MarketPort::PortId() { return PortSceneInitData::portTypeId.value_or(""); }

// The pointer is borrowed and not the caller's to delete; callers have to expect null.
PortInfo* MarketPort::Info(const char* who) {
    // The port scene's own; without its manager, the same lookup the scene makes on entry.
    PortSceneManager* scene = PortSceneManager::Find();
    PortInfo* info = scene ? scene->portInfo.get() : nullptr;
    const std::string id = PortId();
    // A manager that exists but has no port does not fall back; that case ends in the error line.
    if (!info && !scene && Grid::userData && Grid::map && !id.empty())
        info = Grid::userData->GetPortByMapId(Grid::map->mapNum, id).get();
    if (!info) tLog::LogError(std::string(who) + ": no port in the port scene (\"" + id + "\")", "");
    return info;
}

std::optional<PortConf> MarketPort::Conf(const char* who) {
    PortSceneManager* scene = PortSceneManager::Find();
    // A row with an empty id counts as not loaded.
    if (scene && !scene->portConf.id.empty()) return scene->portConf;
    const std::string id = PortId();
    // With a manager present this gives nothing, even if the id is known, just as in Info.
    std::optional<PortConf> conf = scene || id.empty() ? std::nullopt : PortConf::ById(id);
    if (!conf) tLog::LogError(std::string(who) + ": no port row for the port scene (\"" + id + "\")", "");
    return conf;
}

// Overwrites both hooks with the same functions, so repeated calls change nothing.
void MarketPort::InstallRuleHooks() {
    MarketHooks::portInfo = [](const char* who) { return Info(who); };
    MarketHooks::portConf = [](const char* who) { return Conf(who); };
}

void MarketPort::InsideHud() {
    // The inner HUD brings the fleet picture with it.
    CommonUI::InitPortInsideUI();
    // An empty callback selects BackPortMainBtn, the way out to the port's main screen.
    BackButton(nullptr);
}

void MarketPort::BackButton(std::function<void()> onBack) {
    eng::GameObject* panel = PortSenceUI::GetInstance()->InitBackBtn();
    eng::GameObject* back = panel ? panel->FindDeep("backBtn") : nullptr;
    if (!back) {
        tLog::LogError("UI resource " + PortSenceUI::BackBtnPath + " has no part \"backBtn\"", "");
        return;
    }
    if (!onBack) {
        back->AddComponent<BackPortMainBtn>();
        return;
    }
    // The callback takes the place of BackPortMainBtn, so the caller decides what closes.
    if (auto* button = back->GetComponent<eng::Button>()) button->onClick.Add(std::move(onBack));
}
