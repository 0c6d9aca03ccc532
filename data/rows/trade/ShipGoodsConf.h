#pragma once
// The goods an NPC fleet carries, a row of table "shipgoods".
#include <optional>
#include <string>
#include <vector>

#include "data/rows/Cells.h"
#include "data/rows/Enums.h"

class ShipGoodsConf {
public:
    inline static const std::string kTable = "shipgoods";

    std::string id;
    std::string type;  // fleet rank the row applies to
    CountryType nation = CountryType::Country_None;
    int32_t goods_num = 0;
    std::vector<std::string> goods;  // "goods_1" .. "goods_4", leaving out "", "null" and "0"

    ShipGoodsConf() = default;
    static std::optional<ShipGoodsConf> ById(const std::string& id);

    void Read(rows::RowReader& r);
};
