/*
 * Reads one quarter's price effect, either into an existing object from a row or as a new one by
 * id, which is an empty optional if the fill fails.
 */
#include "data/rows/trade/QuarterlyEffect.h"

void QuarterlyEffect::Read(rows::RowReader& r) {
    r.Text("id", id);
    r.Int("type", type);
    r.ShownText("info", info);
    r.ShownText("chat", chat);
    r.Text("icon", icon);
    r.Float("effect", effect);
}

bool QuarterlyEffect::InitQuarterlyEffect(const rows::Json& row) { return rows::FillFromRow(*this, kTable, row); }

std::optional<QuarterlyEffect> QuarterlyEffect::ById(const std::string& rowId) {
    QuarterlyEffect c;
    if (!rows::FillFromId(c, kTable, rowId)) return std::nullopt;
    return c;
}
