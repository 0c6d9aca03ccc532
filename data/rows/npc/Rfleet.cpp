/*
 * Adds the list of sea areas to the shared fleet columns, working on a copy so that a failed row
 * changes nothing; ById runs the same init on a row it looks up.
 */
#include "data/rows/npc/Rfleet.h"

#include "data/rows/Steps.h"

bool Rfleet::init(const rows::Json& row) {
    Rfleet next = *this;
    bool ok = next.Npcfleet::init(row);
    if (!rows::KeepReading(ok)) return false;
    rows::RowReader r(table_, row);
    r.CommaList("area", next.area);
    if (!ok || !r.ok()) return false;
    Rfleet::operator=(next);
    return true;
}

std::optional<Rfleet> Rfleet::ById(const std::string& rowId) {
    auto found = rows::FindRow(kTable, rowId);
    if (!found) return std::nullopt;
    Rfleet f;
    if (!f.init(*found->row)) return std::nullopt;
    return f;
}
