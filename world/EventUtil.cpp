#include "world/EventUtil.h"

#include "engine/scene/Engine.h"
#include "shell/log/NotBuiltYet.h"

namespace {
const bool kResetHooked = [] {
    eng::Engine::AddResetHook([] {
        EventUtil::historyDict.clear();
        EventUtil::battleDict.clear();
    });
    return true;
}();
}  // namespace

bool EventUtil::BattleEventOverTime(const BattleEvent& battleEvent) {
    if (battleEventOverTime) return battleEventOverTime(battleEvent);
    NotBuiltYet("BattleEvent::OverTime");
    return false;
}

std::string EventUtil::BattleEventFailureEvent(const BattleEvent& battleEvent) {
    if (battleEventFailureEvent) return battleEventFailureEvent(battleEvent);
    NotBuiltYet("BattleEvent::GetConf");
    return "";
}
