#pragma once
// One random sea event, a row of table "sailevent".
#include <optional>
#include <string>

#include "data/rows/Cells.h"

class SailEventConf {
public:
    inline static const std::string kTable = "sailevent";

    std::string id;
    std::string icon;
    std::string name;
    std::string beginText;
    std::string endText;
    int32_t rate = 0;        // weight in the day's pick, out of 10000
    std::string triggerSea;  // sea areas joined by ","
    std::string effect;      // "type,number" entries joined by ";"

    SailEventConf() = default;
    bool Init(const rows::Json& row);
    static std::optional<SailEventConf> ById(const std::string& id);
    static std::optional<SailEventConf> ByRow(const rows::Json& row);

    void Read(rows::RowReader& r);
};
