/*
 * Reads the multipliers of a battle level from its row. ByLevel turns the number into decimal text
 * and goes through ById, so level 12 asks for row "12".
 */
#include "data/rows/npc/Npcbattle.h"

void Npcbattle::Read(rows::RowReader& r) {
    r.Text("id", id);
    r.Int("lv", lv);
    r.Float("fp", fp);
    r.Float("fgt", fgt);
    r.Float("end", end);
    // Read as an integer to match the field, while its neighbours are floats.
    r.Int("sn", sn);
    r.Float("amr", amr);
    r.Float("fprange", fprange);
    r.Float("fpsp", fpsp);
    r.Float("kper", kper);
    r.Float("fdatk", fdatk);
    r.Float("fddef", fddef);
    r.Float("dmper", dmper);
    r.Float("cdatk", cdatk);
    r.Float("cddef", cddef);
    r.Float("farequipatk", farequipatk);
    r.Float("nearequipatk", nearequipatk);
    r.Float("farequipdef", farequipdef);
    r.Float("nearequipdef", nearequipdef);
    // Read as a float like the others but dropped, since the class has no field for it.
    float bpop = 0;
    r.Float("bpop", bpop);
}

bool Npcbattle::InitNpcbattle(const rows::Json& row) { return rows::FillFromRow(*this, kTable, row); }

std::optional<Npcbattle> Npcbattle::ById(const std::string& rowId) {
    auto found = rows::FindRow(kTable, rowId);
    if (!found) return std::nullopt;
    Npcbattle b;
    if (!rows::FillFromRow(b, kTable, *found->row, rowId)) return std::nullopt;
    return b;
}
