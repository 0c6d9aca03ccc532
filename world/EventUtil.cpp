#include "world/EventUtil.h"

#include <utility>

#include "engine/scene/Engine.h"
#include "shell/log/tLog.h"

namespace {
const bool kResetHooked = [] {
    eng::Engine::AddResetHook([] {
        EventUtil::historyDict.clear();
        EventUtil::battleDict.clear();
        EventUtil::battleEventOverTime = nullptr;
        EventUtil::battleEventFailureEvent = nullptr;
    });
    return true;
}();
}  // namespace

bool EventUtil::BattleEventOverTime(const BattleEvent& battleEvent) {
    if (battleEventOverTime) return battleEventOverTime(battleEvent);
    static bool said = false;
    if (!std::exchange(said, true)) tLog::Log("BattleEvent::OverTime: not built yet", "", 1);
    return false;
}

std::string EventUtil::BattleEventFailureEvent(const BattleEvent& battleEvent) {
    if (battleEventFailureEvent) return battleEventFailureEvent(battleEvent);
    static bool said = false;
    if (!std::exchange(said, true)) tLog::Log("BattleEvent::GetConf: not built yet", "", 1);
    return "";
}
