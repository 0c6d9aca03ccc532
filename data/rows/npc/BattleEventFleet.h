#pragma once
// The enemy fleet of a regional war, a row of table "hfleet".
#include <optional>
#include <string>

#include "data/rows/npc/Npcfleet.h"

class BattleEventFleet : public Npcfleet {
public:
    inline static const std::string kTable = "hfleet";

    BattleEventFleet() : Npcfleet(kTable) {}
    // "minlevel", "sp" and "info" are required here; "sp" and "info" are not kept.
    bool Init(const rows::Json& row);
    static std::optional<BattleEventFleet> ById(const std::string& id);
};
