/*
 * Reads a fish row, either handed in or found by id. Both ways end in Read, and ById returns the
 * record only when the fill succeeds.
 */
#include "data/rows/items/FishConf.h"

void FishConf::Read(rows::RowReader& r) {
    r.Text("id", id);
    r.ShownText("name", name);
    r.Text("rare", rare);
    r.ShownText("info", info);
    r.Text("icon", icon);
    r.Int("price", price);
    // Kept as text, unlike the price.
    r.Text("num", num);
}

bool FishConf::Init(const rows::Json& row) { return rows::FillFromRow(*this, kTable, row); }
bool FishConf::Init(const std::string& rowId) { return rows::FillFromId(*this, kTable, rowId); }

std::optional<FishConf> FishConf::ById(const std::string& rowId) {
    FishConf c;
    if (!c.Init(rowId)) return std::nullopt;
    return c;
}
