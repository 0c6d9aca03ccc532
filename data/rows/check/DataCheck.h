#pragma once
// The whole data check behind tools/check-data: every table of the registry through its shape and
// its reader (collecting every error), the references between tables, the ids code names, and
// every prefab through the engine's prefab reader.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "data/rows/Cells.h"

namespace rows {

struct NamedId {
    std::string table;
    std::string id;
};

struct DataCheckReport {
    std::vector<std::string> errors;  // one line each, table/row/column or file/node
    size_t tables = 0;
    size_t rows = 0;
    size_t prefabs = 0;
};

// What the reference checks a feature registers see of one run.
class CheckContext {
public:
    // The parsed table; none when it is missing or not an object.
    virtual const Json* Table(const std::string& name) const = 0;
    bool Has(const std::string& table, const std::string& id) const {
        const Json* t = Table(table);
        return t && t->contains(id);
    }
    // Some zh language table holds the text id.
    virtual bool KnowsText(const std::string& id) const = 0;
    // A material, a gem or one of the special item ids that item lists may name.
    virtual bool IsItem(const std::string& id) const = 0;
    virtual void Error(std::string line) = 0;

protected:
    ~CheckContext() = default;
};

// A feature registers its reference checks once, from its own source file; they run after the
// built-in ones:
//     static const rows::RegisterReferenceCheck kChecks([](rows::CheckContext& c) { ... });
using ReferenceCheck = std::function<void(CheckContext&)>;
struct RegisterReferenceCheck {
    explicit RegisterReferenceCheck(ReferenceCheck check);
};

// Checks the assets folder `assetsDir` (holding JsonData/ and Prefabs/). The table and text caches
// are read from that folder during the check and emptied again afterwards.
DataCheckReport CheckData(const std::string& assetsDir, const std::vector<NamedId>& namedIds);

}  // namespace rows
