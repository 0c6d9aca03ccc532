#include "story/RankTask.h"

#include <utility>

#include "engine/scene/Engine.h"
#include "shell/log/tLog.h"

namespace {
const bool kResetHooked = [] {
    eng::Engine::AddResetHook([] { RankTask::consume = nullptr; });
    return true;
}();
}  // namespace

std::optional<int32_t> RankTask::Consume() {
    if (consume) return consume();
    static bool said = false;
    if (!std::exchange(said, true)) tLog::Log("RankTask::Consume: not built yet", "", 1);
    return std::nullopt;
}
