#pragma once
// A main-story step held by the task book; its row comes from table "story".
#include <optional>
#include <string>

#include "data/rows/story/StoryConf.h"

class Story {
public:
    std::string id;
    std::optional<StoryConf> GetConf() const { return StoryConf::ById(id); }
};
