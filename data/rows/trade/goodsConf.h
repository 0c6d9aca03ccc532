#pragma once
// One goods kind, a row of table "goods".
#include <optional>
#include <string>

#include "data/rows/Cells.h"

class goodsConf {
public:
    inline static const std::string kTable = "goods";

    int32_t goodsupport = 0;
    int32_t goodprice = 0;
    std::string good;  // shown name
    std::string id;
    std::string goodtype;  // goods group; "goodsper" + goodtype picks the section's factor
    int32_t goodsoos = 0;

    goodsConf() = default;
    static std::optional<goodsConf> ById(const std::string& id);
    static std::optional<goodsConf> ByRow(const rows::Json& row);
    bool InitGoodsConf(const rows::Json& row);

    // The shown "good" of "goods"[id]; "null" for a JSON-null member; none for an unknown id.
    static std::optional<std::string> GetGoodName(const std::string& id);

    void Read(rows::RowReader& r);
};
