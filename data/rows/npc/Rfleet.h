#pragma once
// A fleet of table "rfleet": a port's defenders, by port class, sea areas and owner.
#include <optional>
#include <string>
#include <vector>

#include "data/rows/npc/Npcfleet.h"

class Rfleet : public Npcfleet {
public:
    inline static const std::string kTable = "rfleet";

    std::vector<std::string> area;  // the sea areas ("areaconfig" ids) it defends in

    Rfleet() : Npcfleet(kTable) {}
    bool init(const rows::Json& row) override;
    // The constructor by id: none (and one error line) when the row does not read.
    static std::optional<Rfleet> ById(const std::string& id);
};
