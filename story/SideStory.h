#pragma once
// A side-story step held by the task book; its row comes from table "sidestory".
#include <optional>
#include <string>

#include "data/rows/story/SideStoryConf.h"
#include "story/BaseTask.h"

class SideStory : public BaseTask {
public:
    SideStory(const SideStory&) = default;
    SideStory(SideStory&&) = default;
    SideStory& operator=(SideStory&&) = default;
    SideStory& operator=(const SideStory& other) {
        if (this != &other) *this = SideStory(other);
        return *this;
    }
    SideStory() : BaseTask(TaskType::sidestory) {}
    // The step of row `rowId`, its days from the row's "time" (0 when the row is missing).
    explicit SideStory(std::string rowId) : BaseTask(TaskType::sidestory) {
        id = std::move(rowId);
        if (auto c = GetConf()) timelimit = c->time;
    }
    explicit SideStory(const SideStoryConf& row) : BaseTask(TaskType::sidestory), conf(row) {
        id = row.id;
        timelimit = row.time;
    }

    void GetTask() override {}
    void FinishTask() override {}
    void FailTask() override {}
    void GiveUpTask() override {}

    std::optional<SideStoryConf> GetConf() const {
        if (!conf || conf->id != id) conf = SideStoryConf::ById(id);
        return conf;
    }

private:
    mutable std::optional<SideStoryConf> conf;
};
