#pragma once
// A story fleet of table "sfleet": the enemy, or the fleet the player commands, of a story battle.
#include <optional>
#include <string>

#include "data/rows/npc/Npcfleet.h"

class Sfleet : public Npcfleet {
public:
    inline static const std::string kTable = "sfleet";

    int32_t level = 0;  // key of the battle's "npcbattle" row

    Sfleet() : Npcfleet(kTable) {}
    // Here "winmes" is required: a story fight always has its win line.
    static std::optional<Sfleet> ById(const std::string& id);
};
