#pragma once
// One drop list, a row of table "drop".
#include <optional>
#include <string>
#include <vector>

#include "data/rows/Cells.h"

class Drop {
public:
    inline static const std::string kTable = "drop";

    std::string id;
    std::string type;  // looked up by kind, e.g. "r_discovery_" + rarity
    std::vector<std::vector<std::string>> drop;  // "item,count,rate" split at ","; "null" left out

    Drop() = default;
    static std::optional<Drop> ByRow(const rows::Json& row);
    bool InitDrop(const rows::Json& row);

    void Read(rows::RowReader& r);
};
