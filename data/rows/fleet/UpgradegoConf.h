#pragma once
// One level step of a ship grade, a row of table "upgradego"; the ship walks the table for the
// row of its grade and level.
#include <optional>
#include <string>

#include "data/rows/Cells.h"

class UpgradegoConf {
public:
    inline static const std::string kTable = "upgradego";

    float edc = 0;
    std::string material;
    std::string rank;
    std::string id;
    int32_t shiplv = 0;
    int32_t amr = 0;
    int32_t upgradegold = 0;

    UpgradegoConf() = default;
    static std::optional<UpgradegoConf> ByRow(const rows::Json& row);
    bool InitUpgradegoConf(const rows::Json& row);

    void Read(rows::RowReader& r);
};
