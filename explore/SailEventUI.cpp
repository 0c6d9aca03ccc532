#include "explore/SailEventUI.h"

#include <utility>

#include "engine/scene/Engine.h"
#include "shell/log/tLog.h"
#include "world/SailEvent.h"

namespace {
const bool kResetHooked = [] {
    eng::Engine::AddResetHook([] { SailEventUI::start = nullptr; });
    return true;
}();
}  // namespace

void SailEventUI::Start(std::shared_ptr<SailEvent> sailEvent, Global::CallBack callback) {
    if (start) return start(std::move(sailEvent), std::move(callback));
    static bool said = false;
    if (!std::exchange(said, true)) tLog::Log("SailEventUI::Start: not built yet", "", 1);
}
