/*
 * Fills a passive skill from its row, turning the room type into its enum and the bonuses into a
 * map; ById gives nothing if the fill fails.
 */
#include "data/rows/fleet/AutoSkill.h"

void AutoSkill::Read(rows::RowReader& r) {
    r.Text("id", id);
    r.ShownText("name", name);
    r.ShownText("info", info);
    r.NumberCode("roomtype", roomtype);
    r.PairsFloat("status", status);
    r.Require("grade");
}

bool AutoSkill::InitAutoSkill(const rows::Json& row) { return rows::FillFromRow(*this, kTable, row); }

std::optional<AutoSkill> AutoSkill::ById(const std::string& rowId) {
    AutoSkill s;
    if (!rows::FillFromId(s, kTable, rowId)) return std::nullopt;
    return s;
}
