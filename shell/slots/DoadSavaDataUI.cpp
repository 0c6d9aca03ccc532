#include "shell/slots/DoadSavaDataUI.h"

#include <utility>

#include "engine/scene/Engine.h"
#include "shell/log/tLog.h"

namespace {
const bool kResetHooked = [] {
    eng::Engine::AddResetHook([] { DoadSavaDataUI::refresh = nullptr; });
    return true;
}();
}  // namespace

void DoadSavaDataUI::Refresh() {
    if (refresh) return refresh();
    static bool said = false;
    if (!std::exchange(said, true)) tLog::Log("DoadSavaDataUI::Refresh: not built yet", "", 1);
}
