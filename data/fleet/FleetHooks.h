#pragma once
// The fleet model's calls into panels and services that live in other folders. The model stays
// plain data code: each owner installs its entry when it is built, and an entry left empty answers
// as that neighbour would with nothing on screen (no panel, nothing to report, no bonus).
#include <functional>
#include <string>

#include "shell/scene/BattleSceneInitData.h"
#include "shell/util/StandInHook.h"

class Room;

struct FleetHooks {
    FleetHooks() = delete;

    // GameOverUI::ShowGameOverPanel and BattleSceneUI::HiddenLoseContent, installed with the battle's
    // scene; forgotten when the engine shuts down, so a test without the game opens no panel.
    inline static StandInHook<void()> showGameOverPanel;
    inline static StandInHook<void()> hiddenLoseContent;
    // TeamInfoUI::Refresh (the HUD's fleet panel)
    inline static std::function<void()> refreshTeamInfo;
    // ShipMainUI::Refresh (the ship interior's main panel), installed by the panel at registration.
    inline static StandInHook<void()> refreshShipMain;
    // TaskBag::CheckAnnualAndMarketTaskGoodsReduce(goods id, units)
    inline static std::function<void(const std::string&, int)> goodsReduce;
    // TaskBag::CheckStory("11", goods id, units as text) when goods come aboard
    inline static std::function<void(const std::string& event, const std::string& id, const std::string& num)>
        checkStory;
    // TaskBag::CheckMarketTask / TaskBag::CheckAnnualTask with "11", goods id, units as text: goods
    // already aboard when a task counting them is taken.
    inline static std::function<void(const std::string& id, const std::string& num)> marketTaskGoods;
    inline static std::function<void(const std::string& id, const std::string& num)> annualTaskGoods;
    // The ship interior's panel of a table room kind, opened with that room / redrawn.
    inline static std::function<void(Room&)> openRoomPanel;
    inline static std::function<void(Room&)> refreshRoomPanel;
    // ShipBodyManager::ReplaceEquip(room) of the current ship-interior scene.
    inline static std::function<bool(Room&)> replaceEquip;

    static void ShowGameOverPanel() {
        if (showGameOverPanel) showGameOverPanel();
    }
    static void HiddenLoseContent() {
        if (hiddenLoseContent) hiddenLoseContent();
    }
    static void RefreshTeamInfo() {
        if (refreshTeamInfo) refreshTeamInfo();
    }
    static void RefreshShipMain() {
        if (refreshShipMain) refreshShipMain();
    }
    static void GoodsReduce(const std::string& id, int num) {
        if (goodsReduce) goodsReduce(id, num);
    }
    static void CheckStory(const std::string& event, const std::string& id, const std::string& num) {
        if (checkStory) checkStory(event, id, num);
    }
    static bool BattleTestMode() { return BattleSceneInitData::testFlag; }
    static void OpenRoomPanel(Room& room) {
        if (openRoomPanel) openRoomPanel(room);
    }
    static void RefreshRoomPanel(Room& room) {
        if (refreshRoomPanel) refreshRoomPanel(room);
    }
    // No ship interior open: nothing to choose from.
    static bool ReplaceEquip(Room& room) { return replaceEquip && replaceEquip(room); }
};
