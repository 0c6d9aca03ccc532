#pragma once
// Rows filled in more than one step (a base class's columns, then the kind's own, or a second
// table): in normal mode the first failing step ends the fill, so the log holds one line per row;
// while check-data collects, every step still runs so that all of a row's errors are listed.
#include <string>

#include "data/rows/Cells.h"

namespace rows {

inline bool KeepReading(bool okSoFar) { return okSoFar || CollectErrors::Active() != nullptr; }

// A text read as a list cell of a row, so its errors name table, row and column like any other
// cell (pair lists kept in fields and parsed on demand).
inline Json CellRow(const std::string& rowId, const char* column, const std::string& text) {
    Json row = Json::object();
    row["id"] = rowId;
    row[column] = text;
    return row;
}

}  // namespace rows
