/*
 * Fills one duel effect from its row; Card::Read calls this for each listed id and then sorts by
 * speed.
 */
#include "data/rows/cards/CardEffect.h"

void CardEffect::Read(rows::RowReader& r) {
    r.Text("info", info);
    r.Int("target", target);
    r.Float("para", para);
    r.Int("speed", speed);
    r.Int("paratype", paratype);
    r.Int("type", type);
    r.Text("id", id);
}

bool CardEffect::InitCardEffect(const rows::Json& row) { return rows::FillFromRow(*this, kTable, row); }
