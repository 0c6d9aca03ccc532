#pragma once
// One research entry, a row of table "science".
#include <optional>
#include <string>
#include <vector>

#include "data/rows/Cells.h"

class ScienceConf {
public:
    inline static const std::string kTable = "science";

    std::string id;
    std::string effect;               // "0", or an effect type and a value joined by ","
    std::vector<std::string> unlock;  // "null" first for none, else a kind and an id

    ScienceConf() = default;
    static std::optional<ScienceConf> ByRow(const rows::Json& row);
    bool InitScienceConf(const rows::Json& row);

    void Read(rows::RowReader& r);
};
