/*
 * Finds a patrol fleet's row by id and fills it through the base init.
 */
#include "data/rows/npc/Bfleet.h"

std::optional<Bfleet> Bfleet::ById(const std::string& rowId) {
    auto found = rows::FindRow(kTable, rowId);
    if (!found) return std::nullopt;
    Bfleet f;
    if (!f.init(*found->row)) return std::nullopt;
    return f;
}
