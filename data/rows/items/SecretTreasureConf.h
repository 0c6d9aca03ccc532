#pragma once
// One secret treasure, a row of table "treasure".
#include <optional>
#include <string>

#include "data/rows/Cells.h"

class SecretTreasureConf {
public:
    inline static const std::string kTable = "treasure";

    std::string id;
    std::string name;
    std::string icon;
    int32_t uses = 0;
    std::string position;  // where it is found: "section_x_y"
    int32_t debrisNeedNumber = 0;
    int32_t avaliableNumber = 0;
    std::string info;
    std::string material_1;  // pair list: materials for level 1
    std::string material_2;
    std::string tip;

    SecretTreasureConf() = default;
    static std::optional<SecretTreasureConf> ById(const std::string& id);
    static std::optional<SecretTreasureConf> ByRow(const rows::Json& row);
    bool Init(const rows::Json& row);

    void Read(rows::RowReader& r);
};
