/*
 * Reads the multipliers of a fleet type from its row, either handed in or found by id.
 */
#include "data/rows/npc/NpcType.h"

void NpcType::Read(rows::RowReader& r) {
    r.Text("id", id);
    r.Text("type", type);
    r.Float("fp", fp);
    r.Float("fgt", fgt);
    r.Float("end", end);
    r.Float("sn", sn);
    r.Float("amr", amr);
    r.Float("fprange", fprange);
    r.Float("fpsp", fpsp);
}

bool NpcType::InitNpcType(const rows::Json& row) { return rows::FillFromRow(*this, kTable, row); }

std::optional<NpcType> NpcType::ById(const std::string& rowId) {
    auto found = rows::FindRow(kTable, rowId);
    if (!found) return std::nullopt;
    NpcType t;
    // Unlike InitNpcType, this also passes the id that was asked for to the fill helper. An
    // unknown id has already returned above.
    if (!rows::FillFromRow(t, kTable, *found->row, rowId)) return std::nullopt;
    return t;
}
