#include "data/player/UserData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"
#include "world/CityInfo.h"
#include "world/PortInfo.h"
#include "world/VillagePortInfo.h"

UserData::UserData() = default;

void UserData::ChangeGamecenterId() {
    static bool said = false;
    if (!said) eng::Log::Info("UserData::ChangeGamecenterId: not built yet");
    said = true;
}

// ---- sections ----

std::shared_ptr<MapSaveData> UserData::GetMapSaveData(const std::string& mapNum) {
    auto& slot = mapDataDictionary[mapNum];
    if (!slot) slot = std::make_shared<MapSaveData>(mapNum);
    return slot;
}
