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
    std::vector<std::vector<std::string>> drop;  // "item,count[,third]" split at ","; "null" left out

    Drop() = default;
    static std::optional<Drop> ByRow(const rows::Json& row);
    bool InitDrop(const rows::Json& row);
    // The entries of row `dropId` as the row gives them ("null" entries left out): an item id, a
    // count and, where given, a third text the caller reads (the battle loot a rate out of 10000);
    // empty when the table has no such row.
    static std::vector<std::vector<std::string>> EntriesOf(const std::string& dropId);

    void Read(rows::RowReader& r);
};
