/*
 * Reads one material, by row or by id.
 */
#include "data/rows/trade/MaterialConf.h"

void MaterialConf::Read(rows::RowReader& r) {
    r.Text("id", id);
    r.ShownText("name", name);
    r.Text("rare", rare);
    r.Text("type", type);
    // Checked for presence only; no field holds it.
    r.Require("info");
}

bool MaterialConf::InitMaterial(const rows::Json& row) { return rows::FillFromRow(*this, kTable, row); }

std::optional<MaterialConf> MaterialConf::ById(const std::string& rowId) {
    MaterialConf c;
    // Tested before the fill, so an unknown id returns the default object instead of failing.
    if (!rows::TableHas(kTable, rowId)) return c;
    if (!rows::FillFromId(c, kTable, rowId)) return std::nullopt;
    return c;
}
