#include "data/rows/npc/Rfleet.h"

std::optional<Rfleet> Rfleet::ById(const std::string& rowId) {
    auto found = rows::FindRow(kTable, rowId);
    if (!found) return std::nullopt;
    Rfleet f;
    if (!f.init(*found->row)) return std::nullopt;
    return f;
}
