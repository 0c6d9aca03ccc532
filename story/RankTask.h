#pragma once
// The rank task the palace hands out, built from a row of table "ranktask". So far its row, giving
// it up, and the calendar's countdown; the task's progress comes with the story book.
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
    explicit RankTask(std::string rowId) : BaseTask(TaskType::ranktask) { id = std::move(rowId); }

    // Its row, read when asked; none (after the row reader's error line) for an unknown id.
    std::optional<RankTaskConf> GetConf() const { return RankTaskConf::ById(id); }
    // Gives the task up: its loss is taken as a gift, every count of it a deduction.
    void GiveUpTask() override;
    // The loss list with every count made a deduction, however the row writes its sign; none
    // (after an error line) for a broken list.
    static std::optional<std::string> Penalty(const std::string& loss);

    // One day off the rank task under way in Grid.userData.task: its days left after the day, or
    // none when no rank task is held. Until the story book is built a test or its owner may
    // install `consume`; left empty the answer is none.
    static std::optional<int32_t> Consume();
    inline static StandInHook<std::optional<int32_t>()> consume;
    // The rank task on offer to the player, or none; none until the story book installs `getRankTask`.
    static std::shared_ptr<RankTask> GetRankTask();
    inline static StandInHook<std::shared_ptr<RankTask>()> getRankTask;
    // One more invested port for the rank task under way; nothing until the story book installs
    // `countInvestPort`.
    static void CountInvestPort();
    inline static StandInHook<void()> countInvestPort;

    template <class Self, class V> static void SaveMembers(Self& self, V& v) {
        SaveBaseMembers(self, v);
        v("taskStatus", self.taskStatus);
        v("alaisPortNum", self.alaisPortNum);
        v("investPort", self.investPort);
    }
};
