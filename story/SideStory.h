#pragma once
// A side-story step held by the task book; its row comes from table "sidestory".
#include <optional>
#include <string>

#include "data/rows/story/SideStoryConf.h"

class SideStory {
public:
    std::string id;
    std::optional<SideStoryConf> GetConf() const { return SideStoryConf::ById(id); }
};
