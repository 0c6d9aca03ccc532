#pragma once
// A royal fleet of table "kfleet".
#include <optional>
#include <string>

#include "data/rows/npc/PathFleet.h"

class Kfleet : public PathFleet {
public:
    inline static const std::string kTable = "kfleet";

    Kfleet() : PathFleet(kTable) {}
    // The constructor by row (the sea map walks the table): none when the row does not read.
    static std::optional<Kfleet> ByRow(const rows::Json& row);
};
