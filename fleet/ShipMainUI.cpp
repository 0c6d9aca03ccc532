#include "fleet/ShipMainUI.h"

#include "data/fleet/FleetHooks.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/chat/NpcChatControl.h"
#include "shell/chat/NpcChatUI.h"
#include "shell/core/Global.h"
#include "shell/log/NotBuiltYet.h"

namespace {
// The fleet model asks for the redraw through this when a science changes the ships.
const StandInInstall kFleetHooks([] { FleetHooks::refreshShipMain = [] { ShipMainUI::Refresh(); }; });
}  // namespace

void ShipMainUI::ShoAverageOver() {
    NpcChatUI::GetInstance()->DestroyNpcChat();
    if (JsonDataManager::getDataById(Global::chatFileName, std::string("35010")))
        NpcChatControl::PlayNpcChat(std::string("35010"), 400, "0", "", nullptr, false, 0);
}

void ShipMainUI::Refresh() {
    NotBuiltYet("ShipMainUI::Refresh");
}
