#pragma once
// The shape of one table file: one JSON object; rows that are objects keyed by their "id" cell;
// cells that are texts except the registered array columns; no key written twice anywhere (a
// parser would silently keep one of them, so the text itself is walked first).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/rows/Cells.h"
#include "data/rows/TableRegistry.h"

namespace rows {

// Appends every fault to `errors`; gives the parsed table when the text is JSON at all (a table
// with shape faults is still handed back so its rows can be checked further).
std::optional<Json> CheckTableShape(std::string_view text, const TableInfo& info, std::vector<std::string>& errors);

}  // namespace rows
