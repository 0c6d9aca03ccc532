#pragma once
// One nation, a row of table "country".
#include <optional>
#include <string>

#include "data/rows/Cells.h"

class CountryConf {
public:
    inline static const std::string kTable = "country";

    std::string info;
    std::string id;
    int32_t maxHonor = 0;  // column "honor"
    std::string name;

    CountryConf() = default;
    static std::optional<CountryConf> ByRow(const rows::Json& row);
    bool InitCountry(const rows::Json& row);

    void Read(rows::RowReader& r);
};
