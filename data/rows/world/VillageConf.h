#pragma once
// One village of a section, a row of table "village".
#include <optional>
#include <string>

#include "data/rows/Cells.h"

class VillageConf {
public:
    inline static const std::string kTable = "village";

    std::string discoveryid;
    std::string id;
    std::string debris;  // treasure debris id
    std::string gem;

    VillageConf() = default;
    static std::optional<VillageConf> ByRow(const rows::Json& row);
    bool Init(const rows::Json& row);

    void Read(rows::RowReader& r);
};
