#include "explore/BattleEventUI.h"

#include <utility>

#include "engine/scene/Engine.h"
#include "shell/log/tLog.h"

namespace {
const bool kResetHooked = [] {
    eng::Engine::AddResetHook([] { BattleEventUI::start = nullptr; });
    return true;
}();
}  // namespace

void BattleEventUI::Start(const std::string& id, const std::string& date) {
    if (start) return start(id, date);
    static bool said = false;
    if (!std::exchange(said, true)) tLog::Log("BattleEventUI::Start: not built yet", "", 1);
}
