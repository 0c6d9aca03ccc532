#include "governance/QuarterlyReportUI.h"

#include <utility>

#include "data/TimePause.h"
#include "engine/scene/Engine.h"
#include "shell/log/tLog.h"

namespace {
const bool kResetHooked = [] {
    eng::Engine::AddResetHook([] { QuarterlyReportUI::initQuarterlyReportUI = nullptr; });
    return true;
}();
}  // namespace

void QuarterlyReportUI::InitQuarterlyReportUI() {
    if (initQuarterlyReportUI) return initQuarterlyReportUI();
    static bool said = false;
    if (!std::exchange(said, true)) tLog::Log("QuarterlyReportUI::InitQuarterlyReportUI: not built yet", "", 1);
    TimePause::Reduce();
}
