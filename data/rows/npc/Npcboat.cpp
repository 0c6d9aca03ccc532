/*
 * Reads an NPC ship's battle values, then builds the items named in its equipment cell. A bad
 * equipment id fails the whole row through the reader.
 */
#include "data/rows/npc/Npcboat.h"

void Npcboat::Read(rows::RowReader& r) {
    r.Text("id", id);
    r.Text("logoid", logoid);
    r.Float("fp", fp);
    r.Float("fgt", fgt);
    r.Float("end", end);
    r.Float("sn", sn);
    r.Float("amr", amr);
    r.Float("fprange", fprange);
    r.Text("batai", batai);
    r.Float("fdatk", fdatk);
    r.Float("fddef", fddef);
    r.Float("dmper", dmper);
    r.Float("cdatk", cdatk);
    r.Float("cddef", cddef);
    r.Float("fpsp", fpsp);

    // Clears items from an earlier fill, since the return below would otherwise keep them.
    ancesterEquipList.reset();
    std::string cell;
    // Has comes first, so a missing column means no equipment and is not read as a cell.
    if (!r.Has("equip") || !r.Text("equip", cell) || cell == "0") return;
    std::vector<Equip> list;
    for (const auto& eid : rows::SplitComma(cell)) {
        if (!rows::TableHas(EquipConf::kTable, eid)) {
            r.FailCell("equip", cell, "names \"" + rows::CutCell(eid) + "\", which table \"equip\" lacks");
            // Goes on to the next id, so one pass can report several unknown ones.
            continue;
        }
        auto conf = EquipConf::ById(eid);
        if (!conf) {
            r.FailQuiet();
            continue;
        }
        // An id listed twice adds two separate items.
        list.emplace_back(*conf);
    }
    ancesterEquipList = std::move(list);
}

bool Npcboat::InitNpcboat(const rows::Json& row) { return rows::FillFromRow(*this, kTable, row); }

std::optional<Npcboat> Npcboat::ById(const std::string& rowId) {
    Npcboat b;
    if (!rows::FillFromId(b, kTable, rowId)) return std::nullopt;
    return b;
}
