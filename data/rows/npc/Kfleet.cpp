/*
 * Builds a royal fleet from a row already in hand.
 */
#include "data/rows/npc/Kfleet.h"

std::optional<Kfleet> Kfleet::ByRow(const rows::Json& row) {
    Kfleet f;
    if (!f.init(row)) return std::nullopt;
    return f;
}
