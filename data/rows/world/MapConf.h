#pragma once
// One sea-map section, a row of table "map".
#include <optional>
#include <string>
#include <vector>

#include "data/rows/Cells.h"

class MapConf {
public:
    inline static const std::string kTable = "map";

    std::string id;
    std::string area;     // sea area ("areaconfig" row)
    std::string popneed;  // entry requirements, "a,b;c,d"
    std::vector<std::string> part;  // place in the section grid: column, then row
    std::string randomtypename;
    int32_t battlelv = 0;
    rows::Dict<std::string> GoodsperList;  // "goodsper1" .. "goodsper16" -> price factor text

    MapConf() = default;
    static std::optional<MapConf> ById(const std::string& id);
    bool InitMapConf(const rows::Json& row);

    void Read(rows::RowReader& r);
};
