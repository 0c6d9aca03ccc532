#pragma once
// The lines of one NPC chat, a row of table "npcchat".
#include <optional>
#include <string>
#include <vector>

#include "data/rows/Cells.h"

class NpcchatConf {
public:
    inline static const std::string kTable = "npcchat";

    std::vector<std::string> message;  // text ids in order, "null" elements left out

    NpcchatConf() = default;
    static std::optional<NpcchatConf> ById(const std::string& id);

    void Read(rows::RowReader& r);
};
