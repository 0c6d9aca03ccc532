#include "explore/HistoryUI.h"

#include <utility>

#include "engine/scene/Engine.h"
#include "shell/log/tLog.h"

namespace {
const bool kResetHooked = [] {
    eng::Engine::AddResetHook([] { HistoryUI::start = nullptr; });
    return true;
}();
}  // namespace

void HistoryUI::Start(const std::string& id, Global::CallBack callBack, int y) {
    if (start) return start(id, std::move(callBack), y);
    static bool said = false;
    if (!std::exchange(said, true)) tLog::Log("HistoryUI::Start: not built yet", "", 1);
}
