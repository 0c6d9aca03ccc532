/*
 * Reads a ship model from its table row and marks it as filled. ById and ByRow each start from a
 * fresh object and return it only if the matching fill succeeds.
 */
#include "data/rows/fleet/ShipConf.h"

void ShipConf::Read(rows::RowReader& r) {
    r.Text("id", id);
    r.ShownText("info", info);
    r.Float("edc", edc);
    r.Text("requirement", requirement);
    r.ShownText("name", name);
    r.Int("price", price);
    r.Text("rank", rank);
    r.Text("engine", engine);
    r.Int("minsn", minsn);
    r.Text("batai", batai);
    r.Text("logoid", logoid);
    r.Text("cabintype", cabintype);
    r.Int("amr", amr);
    // Also one of the two saved members, so refilling a loaded ship by id replaces the saved value
    // with the table's.
    r.Text("cabinnum", cabinnum);
    // Read by other code straight from the table, but every row must have them.
    r.Require("area");
    r.Require("science");
    r.Require("a_science");
    // Set even if a cell above failed; a failed fill leaves the caller's object, flag included,
    // unchanged.
    isDeal = true;
}

bool ShipConf::InitShipConf(const rows::Json& row) { return rows::FillFromRow(*this, kTable, row); }
bool ShipConf::InitShipConf(const std::string& rowId) { return rows::FillFromId(*this, kTable, rowId); }

std::optional<ShipConf> ShipConf::ById(const std::string& rowId) {
    ShipConf c;
    if (!c.InitShipConf(rowId)) return std::nullopt;
    return c;
}

std::optional<ShipConf> ShipConf::ByRow(const rows::Json& row) {
    ShipConf c;
    if (!c.InitShipConf(row)) return std::nullopt;
    return c;
}
