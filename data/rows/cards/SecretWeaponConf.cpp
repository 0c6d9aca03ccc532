/*
 * Loads a relic by row or by id through the shared row fillers. Name and info are read as shown
 * text, the rest as raw text, a comma list and a whole number.
 */
#include "data/rows/cards/SecretWeaponConf.h"

void SecretWeaponConf::Read(rows::RowReader& r) {
    r.Text("id", id);
    r.ShownText("name", name);
    r.Text("icon", icon);
    r.Text("shownum", shownum);
    r.ShownText("info", info);
    r.Text("unlock", unlock);
    r.Text("type", type);
    r.CommaList("dropdis", dropdis);
    r.Int("price", price);
}

bool SecretWeaponConf::Init(const rows::Json& row) { return rows::FillFromRow(*this, kTable, row); }

std::optional<SecretWeaponConf> SecretWeaponConf::ById(const std::string& rowId) {
    SecretWeaponConf c;
    if (!rows::FillFromId(c, kTable, rowId)) return std::nullopt;
    return c;
}
