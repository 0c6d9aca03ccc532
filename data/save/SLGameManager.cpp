#include "data/save/SLGameManager.h"

#include "engine/core/Log.h"

void SLGameManager::RefreshMiniData(const nlohmann::json&) {
    static bool said = false;
    if (!said) eng::Log::Info("SLGameManager::RefreshMiniData: not built yet");
    said = true;
}
