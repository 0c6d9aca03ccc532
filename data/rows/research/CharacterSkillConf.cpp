/*
 * Reads one character skill, its texts, costs and required skill, from a row or by id.
 */
#include "data/rows/research/CharacterSkillConf.h"

void CharacterSkillConf::Read(rows::RowReader& r) {
    r.Int("id", id);
    r.ShownText("name", name);
    r.ShownText("info", info);
    r.Int("culturecost", culturecost);
    r.Int("sciencecost", sciencecost);
    r.Int("pre_id", pre_id);
}

bool CharacterSkillConf::InitCharacterSkillConf(const rows::Json& row) { return rows::FillFromRow(*this, kTable, row); }

std::optional<CharacterSkillConf> CharacterSkillConf::ById(const std::string& rowId) {
    CharacterSkillConf c;
    // Tested before the fill, so an unknown id returns here with zero costs and nullopt is left
    // for a row that fails to read.
    if (!rows::TableHas(kTable, rowId)) return c;
    if (!rows::FillFromId(c, kTable, rowId)) return std::nullopt;
    return c;
}
