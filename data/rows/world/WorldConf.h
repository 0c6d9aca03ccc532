#pragma once
// One world of the world map, a row of table "world".
#include <optional>
#include <string>

#include "data/rows/Cells.h"

class WorldConf {
public:
    inline static const std::string kTable = "world";

    std::string id;
    std::string position;  // place on the area map panel, parts joined by "_"

    WorldConf() = default;
    static std::optional<WorldConf> ById(const std::string& id);
    bool Init(const rows::Json& row);

    void Read(rows::RowReader& r);
};
