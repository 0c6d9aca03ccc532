/*
 * Builds a market task from its table row, counts its progress from reported events and settles
 * it. The constructor turns the row's state list into the fields that CheckMarketTask later
 * compares, choosing them by the task type "1" to "4". GetTask stores a copy as the player's held
 * task, and reports advance that copy until it is completed, while goods leaving the hold take
 * progress back. FinishTask and GiveUpTask both end by clearing the held task.
 */
#include "story/MarketTask.h"

#include <algorithm>
#include <charconv>
#include <memory>

#include "data/player/UserData.h"
#include "data/rows/Cells.h"
#include "data/rows/npc/MonsterConf.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"
#include "shell/scene/BattleSceneInitData.h"
#include "story/TaskBag.h"
#include "world/GoodStuct.h"
#include "world/PortUtil.h"

namespace {
// A whole number, 0 for anything else.
int64_t Count(const std::string& cell) {
    // The parse must use up the whole cell: "12" gives 12, while "12a", an empty cell or a number
    // too large for int64_t gives 0.
    int64_t n = 0;
    auto [p, ec] = std::from_chars(cell.data(), cell.data() + cell.size(), n);
    return ec == std::errc() && p == cell.data() + cell.size() ? n : 0;
}
}  // namespace

MarketTask::MarketTask(MarketTaskConf row) : BaseTask(TaskType::markettask), marketTaskConf(std::move(row)) {
    // `row` has been moved from by now, so everything below reads the member instead.
    id = marketTaskConf.id;
    originatorLocality = marketTaskConf.port;
    receiverLocality = marketTaskConf.port;
    const MarketTaskConf& conf = marketTaskConf;
    const std::vector<std::string>& st = conf.state;
    // A state that is too short leaves the task with its id and port but no target fields.
    if (st.size() < MarketTaskConf::StateEntriesNeeded(conf.type)) {
        tLog::LogError("MarketTask " + id + ": state has too few entries for type " + conf.type + "; no target", "");
        return;
    }
    if (conf.type == "1" && st.size() >= 3) {
        npcTypeName_TypeId = NpcTypeName_TypeId::pirateFleet;
        num = Count(st[2]);
    } else if (conf.type == "2" && st.size() >= 3) {
        // Here the amount stands before the goods id: a state whose entries 1 and 2 are "20" and
        // "g" gives num 20 and goods "g".
        goods = st[2];
        num = Count(st[1]);
    } else if (conf.type == "3" && st.size() >= 2) {
        discovryID = st[1];
        num = 1;
        // A discovery already committed counts at once, so the task starts at 1 of 1.
        if (Grid::userData)
            for (const Discovry& d : Grid::userData->discovryBag)
                if (d.id == discovryID && d.isCommit) progress = 1;
    } else if (conf.type == "4" && st.size() >= 4) {
        npcTypeName_TypeId = NpcTypeName_TypeId::monster;
        monsterIconId = st[2];
        num = Count(st[3]);
    }
}

void MarketTask::GetTask() {
    if (!Grid::userData) return;
    Grid::userData->task.marketTask = std::make_shared<MarketTask>(*this);
    // The task must be stored first: goods already aboard are reported back through
    // CheckMarketTask, which looks only at the held task.
    if (!goods.empty()) Grid::userData->team.CheckMarketTaskGoods(goods);
}

void MarketTask::FinishTask() {
    if (!Grid::userData) return;
    UserData& user = *Grid::userData;
    if (marketTaskConf.type == "2") {
        GoodStuct handed;
        handed.id = goods;
        handed.num = static_cast<int32_t>(num);
        user.team.SeilGoods(handed);
    }
    // A copy, since the reset may destroy this task together with its row.
    const std::string award = marketTaskConf.award;
    user.task.marketTask.reset();  // `this` may be that task
    TaskBag::SetGift(award);
}

void MarketTask::GiveUpTask() {
    if (Grid::userData) Grid::userData->task.marketTask.reset();
}

void TaskBag::CheckMarketTask(const std::string& event, const std::string& place, const std::string& sub) {
    if (!Grid::userData) return;
    std::shared_ptr<MarketTask> t = Grid::userData->task.marketTask;
    if (!t || t->Completed()) return;
    const std::string& type = t->marketTaskConf.type;
    if (event == "3" && (type == "1" || type == "4")) {
        std::optional<std::string> area = PortUtil::GetAreaId(place);
        if (!area || *area != t->marketTaskConf.area) return;
        if (sub != std::to_string(static_cast<int32_t>(t->npcTypeName_TypeId))) return;
        // A monster hunt also needs the battle's fleet to be a monster with the wanted icon; an
        // empty fleet or another kind fails the cast and counts nothing.
        if (type == "4") {
            auto monster = std::dynamic_pointer_cast<MonsterConf>(BattleSceneInitData::npcFleet);
            if (!monster || monster->maplogoid != t->monsterIconId) return;
        }
        ++t->progress;
    } else if (event == "11" && type == "2") {
        if (place == t->goods) t->progress += Count(sub);
    } else if (event == "13" && type == "3") {
        if (place == t->discovryID) ++t->progress;
    }
}

void TaskBag::CheckAnnualAndMarketTaskGoodsReduce(const std::string& goodId, int count) {
    if (!Grid::userData) return;
    TaskBag& task = Grid::userData->task;
    // Clamped at zero: progress 8 with 10 goods gone becomes 0, not -2.
    if (task.annualTask && task.annualTask->goods == goodId)
        task.annualTask->progress = std::max<int64_t>(task.annualTask->progress - count, 0);
    if (task.marketTask && task.marketTask->goods == goodId)
        task.marketTask->progress = std::max<int64_t>(task.marketTask->progress - count, 0);
}
