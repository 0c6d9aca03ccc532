/*
 * Reads a secret treasure from a row or by id. ByRow goes through Init, while ById calls the fill
 * helper itself; both return none when the fill fails.
 */
#include "data/rows/items/SecretTreasureConf.h"

void SecretTreasureConf::Read(rows::RowReader& r) {
    r.Text("id", id);
    r.ShownText("name", name);
    r.Text("icon", icon);
    r.Int("uses", uses);
    r.Text("position", position);
    r.Int("debrisNeedNumber", debrisNeedNumber);
    r.Int("avaliableNumber", avaliableNumber);
    r.ShownText("info", info);
    r.Text("material_1", material_1);
    r.Text("material_2", material_2);
    r.Text("tip", tip);
}

bool SecretTreasureConf::Init(const rows::Json& row) { return rows::FillFromRow(*this, kTable, row); }

std::optional<SecretTreasureConf> SecretTreasureConf::ById(const std::string& rowId) {
    SecretTreasureConf c;
    // Set ahead of the fill, so the record carries the requested id before Read replaces it with
    // the row's own "id" cell.
    c.id = rowId;
    if (!rows::FillFromId(c, kTable, rowId)) return std::nullopt;
    return c;
}

std::optional<SecretTreasureConf> SecretTreasureConf::ByRow(const rows::Json& row) {
    SecretTreasureConf c;
    if (!c.Init(row)) return std::nullopt;
    return c;
}
