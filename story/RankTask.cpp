#include "story/RankTask.h"

#include <utility>

#include "engine/scene/Engine.h"
#include "shell/log/tLog.h"
#include "shell/util/StringUtil.h"
#include "story/TaskBag.h"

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

std::optional<std::string> RankTask::Penalty(const std::string& loss) {
    auto items = StringUtil::StringToItems(loss);
    if (!items) return std::nullopt;
    for (auto& e : *items)
        if (e.num > 0) e.num = -e.num;
    return StringUtil::ItemsToString(*items);
}

void RankTask::GiveUpTask() {
    auto conf = GetConf();
    if (!conf) {
        tLog::LogError("RankTask::GiveUpTask: rank task " + id + " has no row; nothing is taken", "");
        return;
    }
    if (auto penalty = Penalty(conf->loss)) TaskBag::SetGift(*penalty);
}
