#pragma once
// A patrol fleet of table "bfleet", sent after a player whose arrest number has grown.
#include <optional>
#include <string>

#include "data/rows/npc/Npcfleet.h"

class Bfleet : public Npcfleet {
public:
    inline static const std::string kTable = "bfleet";

    Bfleet() : Npcfleet(kTable) {}
    // The constructor by id: none (and one error line) when the row does not read.
    static std::optional<Bfleet> ById(const std::string& id);
};
