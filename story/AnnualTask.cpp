#include "story/AnnualTask.h"

#include <utility>

#include "engine/scene/Engine.h"
#include "shell/log/tLog.h"

namespace {
const bool kResetHooked = [] {
    eng::Engine::AddResetHook([] { AnnualTask::checkProgress = nullptr; });
    return true;
}();
}  // namespace

void AnnualTask::CheckProgress() {
    if (checkProgress) return checkProgress();
    static bool said = false;
    if (!std::exchange(said, true)) tLog::Log("AnnualTask::CheckProgress: not built yet", "", 1);
}
