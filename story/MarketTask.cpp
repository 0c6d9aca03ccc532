#include "story/MarketTask.h"

#include <memory>

#include "data/player/UserData.h"
#include "shell/core/Grid.h"
#include "shell/util/StringUtil.h"
#include "story/TaskBag.h"
#include "world/GoodStuct.h"

MarketTask::MarketTask(MarketTaskConf row) : BaseTask(TaskType::markettask), marketTaskConf(std::move(row)) {
    id = marketTaskConf.id;
    receiverLocality = marketTaskConf.port;
    const MarketTaskConf& conf = marketTaskConf;
    // Every type's last parameter is its target count; a discovery report is one report.
    if (conf.type == "3") num = 1;
    else if (!conf.state.empty()) {
        try {
            num = std::stoll(conf.state.back());
        } catch (...) {
            num = 0;
        }
    }
}

void MarketTask::GetTask() {
    if (Grid::userData) Grid::userData->task.marketTask = std::make_shared<MarketTask>(*this);
}

void MarketTask::FinishTask() {
    if (!Grid::userData) return;
    UserData& user = *Grid::userData;
    const MarketTaskConf& conf = marketTaskConf;
    if (conf.type == "2" && conf.state.size() >= 3) {
        GoodStuct goods;
        goods.id = conf.state[2];
        goods.num = static_cast<int32_t>(num);
        user.team.SeilGoods(goods);
    }
    if (auto award = StringUtil::StringToDic(conf.award))
        for (const auto& [id, n] : *award) user.ChangeMaterialNum(id, n);
    user.task.marketTask.reset();
}

void MarketTask::GiveUpTask() {
    if (Grid::userData) Grid::userData->task.marketTask.reset();
}
