/*
 * Fills a status icon's explanation from a row or by id; ById gives none if the row does not read.
 */
#include "data/rows/cards/RoguelikeBuffInfo.h"

void RoguelikeBuffInfo::Read(rows::RowReader& r) {
    r.Text("id", id);
    r.Text("icon", icon);
    r.Text("name", name);
    r.ShownText("info", info);
}

bool RoguelikeBuffInfo::Init(const rows::Json& row) { return rows::FillFromRow(*this, kTable, row); }

std::optional<RoguelikeBuffInfo> RoguelikeBuffInfo::ById(const std::string& rowId) {
    RoguelikeBuffInfo b;
    if (!rows::FillFromId(b, kTable, rowId)) return std::nullopt;
    return b;
}
