#pragma once
// One main-story step, a row of table "story".
#include <optional>
#include <string>

#include "data/rows/story/BaseTaskConf.h"

class StoryConf : public BaseTaskConf {
public:
    inline static const std::string kTable = "story";

    int32_t parm = 0;  // 1: the wharf holds the fleet while the step's conditions hold
    std::string discus;
    std::string portinfo = "0";  // port the wharf's reminder names; "0" for none

    StoryConf() = default;
    bool InitStory(const rows::Json& row);
    static std::optional<StoryConf> ById(const std::string& id);
    static std::optional<StoryConf> ByRow(const rows::Json& row);

    void Read(rows::RowReader& r);
};
