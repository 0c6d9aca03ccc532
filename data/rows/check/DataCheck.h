#pragma once
// The whole data check behind tools/check-data: every table of the registry through its shape and
// its reader (collecting every error), the references between tables, the ids code names, and
// every prefab through the engine's prefab reader.
#include <string>
#include <utility>
#include <vector>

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

// Checks the assets folder `assetsDir` (holding JsonData/ and Prefabs/). The table and text caches
// are read from that folder during the check and emptied again afterwards.
DataCheckReport CheckData(const std::string& assetsDir, const std::vector<NamedId>& namedIds);

}  // namespace rows
