#pragma once
// One ancestor science of a port yard, a row of table "ancestorscience".
#include <optional>
#include <string>

#include "data/rows/Cells.h"

class AncestorSkillConf {
public:
    inline static const std::string kTable = "ancestorscience";

    std::string id;
    std::string preid;     // column "pre_id"
    std::string type;
    int32_t lv = 0;
    std::string equip_id;  // column "equipID"
    std::string limit;
    std::string name;
    std::string info;  // shown text with every "{name}" replaced by the equipment's name
    int32_t culturePoint = 0;
    int32_t sciencePoint = 0;
    std::string cultureID;
    std::string scienceID;

    AncestorSkillConf() = default;
    static std::optional<AncestorSkillConf> ById(const std::string& id);
    static std::optional<AncestorSkillConf> ByRow(const rows::Json& row);
    bool Init(const rows::Json& row);

    // cultureID -> culturePoint, then scienceID -> sciencePoint; none (one error line) when the
    // two ids are equal.
    std::optional<rows::Dict<int32_t>> GetConsume() const;

    void Read(rows::RowReader& r);
};
