#pragma once
// One discovery, a row of table "discovry".
#include <optional>
#include <string>

#include "data/rows/Cells.h"

class DiscovryConf {
public:
    inline static const std::string kTable = "discovry";

    std::string id;
    std::string name;
    std::string info;
    std::string rare;
    std::string type;  // text id of the kind; its last character is the SailKnowledge number
    int32_t tec = 0;   // non-zero: rewards from the "r_ndiscovery_" drop lists

    DiscovryConf() = default;
    static std::optional<DiscovryConf> ById(const std::string& id);

    // The shown "name" of "discovry"[id]; "null" for a JSON-null member; none for an unknown id.
    static std::optional<std::string> GetDiscovryName(const std::string& id);
    std::string GetTypeName() const;

    void Read(rows::RowReader& r);
};
