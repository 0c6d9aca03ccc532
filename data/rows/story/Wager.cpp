/*
 * Reads one pub wager from a row already at hand; ByRow returns an empty optional when the row
 * does not fill.
 */
#include "data/rows/story/Wager.h"

void Wager::Read(rows::RowReader& r) {
    r.Text("id", id);
    r.Text("port", port);
    r.Text("level", level);
    r.Int("money", money);
    r.Text("deck", deck);
}

bool Wager::InitWager(const rows::Json& row) { return rows::FillFromRow(*this, kTable, row); }

std::optional<Wager> Wager::ByRow(const rows::Json& row) {
    Wager w;
    if (!w.InitWager(row)) return std::nullopt;
    return w;
}
