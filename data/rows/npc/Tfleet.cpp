/*
 * Builds a treasure fleet from a row through the inherited PathFleet init.
 */
#include "data/rows/npc/Tfleet.h"

std::optional<Tfleet> Tfleet::ByRow(const rows::Json& row) {
    Tfleet f;
    if (!f.init(row)) return std::nullopt;
    return f;
}
