#pragma once
// The rank task the authority buildings hand out, built from a row of table "ranktask": offered,
// counted down at sea, judged on the port screen, settled with promotion or loss.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/rows/story/RankTaskConf.h"
#include "shell/util/StandInHook.h"
#include "story/BaseTask.h"

enum class TaskStatus : int32_t { underway = 0, finished = 1, overtime = 2 };
template <> struct SaveJson::SaveEnum<TaskStatus> : SaveJson::EnumRange<0, 2> {};

class RankTask : public BaseTask {
public:
    // ---- saved, after the base members ----
    TaskStatus taskStatus = TaskStatus::underway;
    int32_t alaisPortNum = 0;
    int32_t investPort = 0;  // ports invested in while the task runs

    RankTask(const RankTask&) = default;
    RankTask(RankTask&&) = default;
    RankTask& operator=(RankTask&&) = default;
    RankTask& operator=(const RankTask& other) {
        if (this != &other) *this = RankTask(other);
        return *this;
    }
    RankTask() : BaseTask(TaskType::ranktask) {}
    // Its days from the row, under way, the player's occupied ports as it starts.
    explicit RankTask(std::string rowId);

    // Its row, read when asked; none (after the row reader's error line) for an unknown id.
    std::optional<RankTaskConf> GetConf() const { return RankTaskConf::ById(id); }
    // The offer: "chatId_219" when the task book is full, else the row's "getmes" with yes and no.
    void GetTask() override;
    // The row's "finishmes", its gift paid when the box closes; the noble rank is the row's at once.
    void FinishTask() override;
    // The row's "failmes", its loss taken when the box closes.
    void FailTask() override;
    // Gives the task up: its loss is taken at once.
    void GiveUpTask() override;
    // The first "code,amount" entry of a loss, its amount a deduction; none (after an error line)
    // for a loss that does not read.
    static std::optional<std::string> ReduceLoss(const std::string& source);
    // Whether the task's condition holds (ranktask_2 is paid for, never met).
    bool ConditionMet() const;
    // The loss list with every count made a deduction, however the row writes its sign; none
    // (after an error line) for a broken list.
    static std::optional<std::string> Penalty(const std::string& loss);

    // One day off the rank task under way in Grid.userData.task: its days left after the day (below
    // 0 it is overtime; a finished or overtime task keeps its days), or none when no rank task is
    // held. A test may install `consume`.
    static std::optional<int32_t> Consume();
    inline static StandInHook<std::optional<int32_t>()> consume;
    // The first "ranktask" row the player qualifies for (never ranktask_7 or _8), or none. A test
    // may install `getRankTask`.
    static std::shared_ptr<RankTask> GetRankTask();
    inline static StandInHook<std::shared_ptr<RankTask>()> getRankTask;
    // One more invested port for the rank task under way. A test may install `countInvestPort`.
    static void CountInvestPort();
    inline static StandInHook<void()> countInvestPort;

    template <class Self, class V> static void SaveMembers(Self& self, V& v) {
        SaveBaseMembers(self, v);
        v("taskStatus", self.taskStatus);
        v("alaisPortNum", self.alaisPortNum);
        v("investPort", self.investPort);
    }
};
