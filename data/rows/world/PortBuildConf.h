#pragma once
// One building level of the port streets, a row of table "PortBuild"; built by id only, and the
// id is the one asked for.
#include <optional>
#include <string>

#include "data/rows/Cells.h"

class PortBuildConf {
public:
    inline static const std::string kTable = "PortBuild";

    std::string id;
    int32_t lv = 0;
    std::string icon;
    std::string next_id;  // column "next_tid": the next level's row, "0" for none
    std::string type;
    rows::Dict<int32_t> consume;     // per period: "energy" and "stone" materials
    rows::Dict<int32_t> production;  // per period: "materials"
    int32_t money = 0;               // column "goldnum"
    rows::Dict<int32_t> requirement;  // "needmaterials_i" -> "num_i", i 1..3; a repeat adds up
    std::string info;
    std::string name;
    std::string buildType;  // column "buildtype"
    std::string unlock;

    PortBuildConf() = default;
    static std::optional<PortBuildConf> ById(const std::string& id);

    void Read(rows::RowReader& r);
};
