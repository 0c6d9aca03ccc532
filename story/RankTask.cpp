#include "story/RankTask.h"

#include "shell/log/NotBuiltYet.h"
#include "shell/log/tLog.h"
#include "shell/util/StringUtil.h"
#include "story/TaskBag.h"

std::optional<int32_t> RankTask::Consume() {
    if (consume) return consume();
    NotBuiltYet("RankTask::Consume");
    return std::nullopt;
}

void RankTask::CountInvestPort() {
    if (countInvestPort) countInvestPort();
}

std::shared_ptr<RankTask> RankTask::GetRankTask() {
    if (getRankTask) return getRankTask();
    NotBuiltYet("RankTask::GetRankTask");
    return nullptr;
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
