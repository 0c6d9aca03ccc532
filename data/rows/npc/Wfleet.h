#pragma once
// A war fleet of table "wfleet": it always carries its defence line and names a skill.
#include <optional>
#include <string>

#include "data/rows/npc/PathFleet.h"

class Wfleet : public PathFleet {
public:
    inline static const std::string kTable = "wfleet";

    Wfleet() : PathFleet(kTable) {}
    // "skill" is required and not kept; "defmes" is required and always taken.
    static std::optional<Wfleet> ByRow(const rows::Json& row);
};
