#pragma once
// One side-story step, a row of table "sidestory".
#include <optional>
#include <string>

#include "data/rows/story/BaseTaskConf.h"

class SideStoryConf : public BaseTaskConf {
public:
    inline static const std::string kTable = "sidestory";

    std::string stype;  // "1": waits for its trigger from the start of a game
    std::string cardmission;
    int32_t time = 0;
    std::string tmission;

    SideStoryConf() = default;
    // "area" and "message" are required and not kept (the story prompt reads them raw).
    bool InitConf(const rows::Json& row);
    static std::optional<SideStoryConf> ById(const std::string& id);
    static std::optional<SideStoryConf> ByRow(const rows::Json& row);

    void Read(rows::RowReader& r);
};
