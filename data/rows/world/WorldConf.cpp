/*
 * Builds a world row object from a JSON row or by row id; Read also requires two cells it does not
 * store.
 */
#include "data/rows/world/WorldConf.h"

void WorldConf::Read(rows::RowReader& r) {
    r.Text("id", id);
    r.Text("position", position);
    r.Require("name");
    r.Require("info");
}

bool WorldConf::Init(const rows::Json& row) { return rows::FillFromRow(*this, kTable, row); }

std::optional<WorldConf> WorldConf::ById(const std::string& rowId) {
    WorldConf c;
    if (!rows::FillFromId(c, kTable, rowId)) return std::nullopt;
    return c;
}
