/*
 * Offers the rank task, counts its days and settles it with a promotion or a loss. GetRankTask
 * picks a row the player qualifies for, GetTask shows its offer, and Consume takes off the days
 * and marks the task overtime. FinishTask and FailTask hand their gift or loss to a queued talk
 * and settle it directly when no talk could be queued. The row is looked up by id each time, so
 * every step has to cope with a missing row.
 */
#include "story/RankTask.h"

#include "data/TimePause.h"
#include "data/player/UserData.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"
#include "shell/say/ScreenSay.h"
#include "shell/util/StringUtil.h"
#include "story/StoryHudHooks.h"
#include "story/TaskBag.h"
#include "story/tasks/ElseTalk.h"
#include "world/PortUtil.h"
#include "world/lookups/NpcConfigName.h"
#include "world/nation/Titles.h"

namespace {

// Null when no noble title carries the number: FinishTask then keeps the rank, and GetRankTask
// passes the row over.
const NobilityTitle* TitleByName(int32_t nameNumber) {
    for (const NobilityTitle& t : Titles::Nobilities())
        if (static_cast<int32_t>(t.name) == nameNumber) return &t;
    return nullptr;
}

// Callback for the finish and fail talks that lowers the time pause by one.
Global::CallBack Release() {
    return [] { TimePause::Reduce(); };
}

}  // namespace

RankTask::RankTask(std::string rowId) : BaseTask(TaskType::ranktask) {
    // The id has to be set before GetConf, which looks the row up by it.
    id = std::move(rowId);
    if (std::optional<RankTaskConf> conf = GetConf()) timelimit = conf->timelimit;
    if (Grid::userData) alaisPortNum = Grid::userData->rank.allOccupyPort;
}

std::optional<std::string> RankTask::Penalty(const std::string& loss) {
    auto items = StringUtil::StringToItems(loss);
    if (!items) return std::nullopt;
    // Only positive amounts are flipped, so 200 and -200 both end as -200 and a deduction never
    // turns into a gain.
    for (auto& e : *items)
        if (e.num > 0) e.num = -e.num;
    return StringUtil::ItemsToString(*items);
}

std::optional<std::string> RankTask::ReduceLoss(const std::string& source) {
    auto items = StringUtil::StringToItems(source);
    // An empty list is refused here because the resize below would otherwise add a blank entry to
    // it.
    if (!items || items->empty()) {
        tLog::LogError("RankTask::ReduceLoss: loss \"" + source + "\" is not code,amount; nothing is taken", "");
        return std::nullopt;
    }
    // Entries after the first are dropped: amounts 100 and 50 cost the player only 100.
    items->resize(1);
    return Penalty(StringUtil::ItemsToString(*items));
}

void RankTask::GiveUpTask() {
    auto conf = GetConf();
    if (!conf) {
        tLog::LogError("RankTask::GiveUpTask: rank task " + id + " has no row; nothing is taken", "");
        return;
    }
    if (auto penalty = ReduceLoss(conf->loss)) TaskBag::SetGift(*penalty);
}

void RankTask::GetTask() {
    if (!TaskBag::CanGetNewSideTask()) {
        ScreenSay::ShowNpcChat("chatId_219");
        return;
    }
    std::optional<RankTaskConf> conf = GetConf();
    if (!conf) return;  // the reader has named the row
    // Set before the copy is made, so the offered task carries the status too.
    taskStatus = TaskStatus::underway;
    // The callback shares ownership of this copy, so the offer stays alive until the box has run,
    // whatever happens to this object.
    auto offered = std::make_shared<RankTask>(*this);
    story::QueueElseTalk(
        conf->getmes, 400, "0",
        [offered] {
            // With no hook installed there is no yes/no row to show, so the callback lowers the
            // time pause itself.
            if (StoryHudHooks::rankTaskBegin) StoryHudHooks::rankTaskBegin(offered);
            else TimePause::Reduce();
        },
        true, nullptr, "RankTask::GetTask " + id);
}

void RankTask::FinishTask() {
    Global::NewBlackStroy = true;
    std::optional<RankTaskConf> conf = GetConf();
    if (!conf) return;
    // The talk carries the gift; when it cannot be queued the gift is paid here, so it is not
    // lost.
    if (!story::QueueElseTalk(conf->finishmes, 400, conf->gift, Release(), false, nullptr, "RankTask::FinishTask " + id))
        TaskBag::SetGift(conf->gift);
    if (!Grid::userData) return;
    // The row names the title by its name number while the player's record holds a rank, so the
    // lookup translates one into the other.
    if (const NobilityTitle* title = TitleByName(conf->title)) Grid::userData->rank.nobility = title->rank;
    else tLog::LogError("RankTask::FinishTask " + id + ": title " + std::to_string(conf->title) +
                        " names no noble rank; the rank stays", "");
}

void RankTask::FailTask() {
    Global::NewBlackStroy = true;
    std::optional<RankTaskConf> conf = GetConf();
    if (!conf) return;
    // A loss that cannot be read becomes "0", so the fail talk is still shown.
    const std::string loss = ReduceLoss(conf->loss).value_or("0");
    if (!story::QueueElseTalk(conf->failmes, 400, loss, Release(), false, nullptr, "RankTask::FailTask " + id))
        TaskBag::SetGift(loss);
}

// The conditions are tied to the ids in code, not to the row, so a new row is never met until it
// gets a line here. They compare current totals: with allOccupyPort at 5, ranktask_3 and
// ranktask_4 hold and ranktask_5 does not.
bool RankTask::ConditionMet() const {
    if (!Grid::userData) return false;
    const Rank& rank = Grid::userData->rank;
    const int32_t invested = rank.GetNumberOfInvestPort(CountryType::Country_PengLai);
    if (id == "ranktask_0") return invested >= 1;
    if (id == "ranktask_1") return invested >= 2;
    if (id == "ranktask_3") return rank.allOccupyPort >= 3;
    if (id == "ranktask_4") return rank.allOccupyPort >= 5;
    if (id == "ranktask_5") return rank.allOccupyPort >= 8;
    if (id == "ranktask_6") return rank.allOccupyPort >= 10;
    if (id == "ranktask_7") return PortUtil::GetAllAliasPortCount(CountryType::Country_Peace) <= 1;
    if (id == "ranktask_8") return PortUtil::OccupySea(World::BaoLanWorld);
    return false;
}

std::optional<int32_t> RankTask::Consume() {
    if (consume) return consume();
    if (!Grid::userData || !Grid::userData->task.ranktask) return std::nullopt;
    RankTask& t = *Grid::userData->task.ranktask;
    if (t.taskStatus != TaskStatus::underway) return t.timelimit;
    // The day that brings the count to 0 still belongs to the task: from 1, the first call returns
    // 0 and the second returns -1 and marks it overtime. Later calls keep returning -1.
    if (--t.timelimit < 0) t.taskStatus = TaskStatus::overtime;
    return t.timelimit;
}

void RankTask::CountInvestPort() {
    if (countInvestPort) return countInvestPort();
    if (Grid::userData && Grid::userData->task.ranktask) ++Grid::userData->task.ranktask->investPort;
}

std::shared_ptr<RankTask> RankTask::GetRankTask() {
    if (getRankTask) return getRankTask();
    if (!Grid::userData) return nullptr;
    const Rank& rank = Grid::userData->rank;
    JsonDataManager::Table table = JsonDataManager::getData(RankTaskConf::kTable);
    if (!table || !table->is_object()) return nullptr;
    for (const auto& [key, row] : table->items()) {
        if (key == "ranktask_7" || key == "ranktask_8") continue;
        // A task is built for each candidate row so that its own GetConf reads the row; the first
        // one to pass every test below is returned.
        auto task = std::make_shared<RankTask>(key);
        std::optional<RankTaskConf> conf = task->GetConf();
        if (!conf) continue;
        const NobilityTitle* title = TitleByName(conf->title);
        if (rank.GetContribution(rank.countryType) < conf->contribution) continue;
        if (!rank.JudgeIdentityMeet(static_cast<Identity>(conf->identityneed))) continue;
        if (!title || !rank.JudgeNobilityRankMeet(title->rank)) continue;
        // Nation "0" is open to everyone; any other value must equal the number of the player's
        // country.
        if (conf->nation != "0" && conf->nation != std::to_string(static_cast<int32_t>(rank.countryType))) continue;
        if (conf->require != 0) continue;
        return task;
    }
    return nullptr;
}
