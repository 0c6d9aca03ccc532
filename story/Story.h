#pragma once
// A main-story step held by the task book; its row comes from table "story".
#include <optional>
#include <string>

#include "data/rows/story/StoryConf.h"
#include "story/BaseTask.h"

class Story : public BaseTask {
public:
    Story(const Story&) = default;
    Story(Story&&) = default;
    Story& operator=(Story&&) = default;
    Story& operator=(const Story& other) {
        if (this != &other) *this = Story(other);
        return *this;
    }
    Story() : BaseTask(TaskType::story) {}
    // The step of row `rowId`; the row is read on first use.
    explicit Story(std::string rowId) : BaseTask(TaskType::story) { id = std::move(rowId); }
    explicit Story(const StoryConf& row) : BaseTask(TaskType::story), conf(row) { id = row.id; }

    void FinishTask() override {}

    // Its row, read by id the first time; none (after the reader's error line) for a rowless id.
    std::optional<StoryConf> GetConf() const {
        if (!conf || conf->id != id) conf = StoryConf::ById(id);
        return conf;
    }

private:
    mutable std::optional<StoryConf> conf;
};
