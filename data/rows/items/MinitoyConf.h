#pragma once
// One hint of the street's dog, a row of table "minitoy".
#include <optional>
#include <string>
#include <vector>

#include "data/rows/Cells.h"

class MinitoyConf {
public:
    inline static const std::string kTable = "minitoy";

    std::string type;  // dog level
    std::string info;  // text id of the hint
    std::vector<std::string> area;
    std::string goodsid;  // the item the hint leads to, or "null"

    MinitoyConf() = default;
    static std::optional<MinitoyConf> ById(const std::string& id);

    void Read(rows::RowReader& r);

    // Whether the hint's item counts as got (backpack, sailors, gems, discoveries of Grid.userData).
    bool IsGetGoods() const;
};
