/*
 * Loads an unlock milestone by row or by id; ById returns none when the fill fails, so callers
 * must test the result before using it.
 */
#include "data/rows/cards/RoguelikeunlockConf.h"

void RoguelikeunlockConf::Read(rows::RowReader& r) {
    r.Int("locknum", locknum);
    r.Text("secretweapon", secretweapon);
    r.Text("id", id);
    r.Text("card", card);
}

bool RoguelikeunlockConf::Init(const rows::Json& row) { return rows::FillFromRow(*this, kTable, row); }

std::optional<RoguelikeunlockConf> RoguelikeunlockConf::ById(const std::string& rowId) {
    RoguelikeunlockConf u;
    if (!rows::FillFromId(u, kTable, rowId)) return std::nullopt;
    return u;
}
