#pragma once
// A fleet of table "rfleet".
#include <optional>
#include <string>

#include "data/rows/npc/Npcfleet.h"

class Rfleet : public Npcfleet {
public:
    inline static const std::string kTable = "rfleet";

    Rfleet() : Npcfleet(kTable) {}
    // The constructor by id: none (and one error line) when the row does not read.
    static std::optional<Rfleet> ById(const std::string& id);
};
