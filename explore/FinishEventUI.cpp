#include "explore/FinishEventUI.h"

#include <utility>

#include "engine/scene/Engine.h"
#include "shell/log/tLog.h"

namespace {
const bool kResetHooked = [] {
    eng::Engine::AddResetHook([] { FinishEventUI::start = nullptr; });
    return true;
}();
}  // namespace

void FinishEventUI::Start(const std::string& id, bool isFinished) {
    if (start) return start(id, isFinished);
    static bool said = false;
    if (!std::exchange(said, true)) tLog::Log("FinishEventUI::Start: not built yet", "", 1);
}
