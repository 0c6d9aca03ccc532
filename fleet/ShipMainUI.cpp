#include "fleet/ShipMainUI.h"

#include <utility>

#include "shell/cache/JsonDataManager.h"
#include "shell/chat/NpcChatControl.h"
#include "shell/chat/NpcChatUI.h"
#include "shell/core/Global.h"
#include "shell/log/tLog.h"

void ShipMainUI::ShoAverageOver() {
    NpcChatUI::GetInstance()->DestroyNpcChat();
    if (JsonDataManager::getDataById(Global::chatFileName, std::string("35010")))
        NpcChatControl::PlayNpcChat(std::string("35010"), 400, "0", "", nullptr, false, 0);
}

void ShipMainUI::Refresh() {
    static bool said = false;
    if (!std::exchange(said, true)) tLog::Log("ShipMainUI::Refresh: not built yet", "", 1);
}
