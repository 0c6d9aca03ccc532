#pragma once
// One passive room skill, a row of table "autoskill".
#include <optional>
#include <string>

#include "data/rows/Cells.h"
#include "data/rows/Enums.h"

class AutoSkill {
public:
    inline static const std::string kTable = "autoskill";

    std::string id;
    std::string name;
    std::string info;
    RoomTypeId roomtype = RoomTypeId::none;
    rows::Dict<float> status;  // stat key -> bonus

    AutoSkill() = default;
    static std::optional<AutoSkill> ById(const std::string& id);
    bool InitAutoSkill(const rows::Json& row);

    void Read(rows::RowReader& r);
};
