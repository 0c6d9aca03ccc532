/*
 * Builds a pirate or merchant fleet from a row: ById finds the row and hands it to ByRow, which
 * runs Fill on a new fleet.
 */
#include "data/rows/npc/Pfleet.h"

#include "data/rows/Steps.h"

bool Pfleet::Fill(const rows::Json& row) {
    bool ok = init(row);
    if (rows::KeepReading(ok)) {
        rows::RowReader r(table_, row);
        r.Require("area");
        ok = r.ok() && ok;
    }
    return ok;
}

std::optional<Pfleet> Pfleet::ByRow(const rows::Json& row, const std::string& table) {
    Pfleet f;
    // Set before Fill, because the readers take their table name from table_.
    f.table_ = table;
    if (!f.Fill(row)) return std::nullopt;
    return f;
}

std::optional<Pfleet> Pfleet::ById(const std::string& rowId) {
    auto found = rows::FindRow(kTable, rowId);
    if (!found) return std::nullopt;
    return ByRow(*found->row);
}
