/*
 * Reads a hint row by id, splitting its area cell into a list.
 */
#include "data/rows/items/MinitoyConf.h"

void MinitoyConf::Read(rows::RowReader& r) {
    r.Text("type", type);
    r.Text("info", info);
    r.CommaList("area", area);
    r.Text("goodsid", goodsid);
    // Must be present, though the record does not keep it.
    r.Require("id");
}

std::optional<MinitoyConf> MinitoyConf::ById(const std::string& rowId) {
    MinitoyConf c;
    if (!rows::FillFromId(c, kTable, rowId)) return std::nullopt;
    return c;
}
