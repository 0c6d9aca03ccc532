/*
 * Reads a battle skill from its table row, by row or by id; ById gives none when the fill fails.
 */
#include "data/rows/fleet/Skill.h"

void Skill::Read(rows::RowReader& r) {
    r.Text("id", id);
    r.ShownText("name", name);
    r.ShownText("info", info);
    r.Int("point", point);
    r.ShownText("say", say);
    // Read into a local because the row must carry it, while the class has no field for it.
    std::string des;
    r.ShownText("des", des);
    r.Require("grade");
}

bool Skill::InitSkill(const rows::Json& row) { return rows::FillFromRow(*this, kTable, row); }
bool Skill::InitSkill(const std::string& rowId) { return rows::FillFromId(*this, kTable, rowId); }

std::optional<Skill> Skill::ById(const std::string& rowId) {
    Skill s;
    if (!s.InitSkill(rowId)) return std::nullopt;
    return s;
}
