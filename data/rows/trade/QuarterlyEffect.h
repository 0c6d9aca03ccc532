#pragma once
// One quarter's price effect, a row of table "QuarterlyEffect".
#include <optional>
#include <string>

#include "data/rows/Cells.h"

class QuarterlyEffect {
public:
    inline static const std::string kTable = "QuarterlyEffect";

    std::string id;
    int32_t type = 0;  // goods group the effect applies to
    std::string info;
    std::string chat;
    std::string icon;
    float effect = 0;  // price factor

    QuarterlyEffect() = default;
    static std::optional<QuarterlyEffect> ById(const std::string& id);
    bool InitQuarterlyEffect(const rows::Json& row);

    void Read(rows::RowReader& r);
};
