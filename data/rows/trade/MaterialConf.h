#pragma once
// One material, a row of table "material".
#include <optional>
#include <string>

#include "data/rows/Cells.h"

class MaterialConf {
public:
    inline static const std::string kTable = "material";

    std::string id;
    std::string name;
    std::string rare;
    std::string type;  // "1" to "4": the captain's window lists "1" and "3"

    MaterialConf() = default;
    // An id the table lacks gives an empty row, silently; none only for a row that does not read.
    static std::optional<MaterialConf> ById(const std::string& id);
    bool InitMaterial(const rows::Json& row);

    void Read(rows::RowReader& r);
};
