#pragma once
// A pirate fleet (table "pfleet") or a merchant fleet (table "mfleet"): both tables have the
// same columns.
#include <optional>
#include <string>

#include "data/rows/npc/PathFleet.h"

class Pfleet : public PathFleet {
public:
    inline static const std::string kTable = "pfleet";
    inline static const std::string kMerchantTable = "mfleet";

    Pfleet() : PathFleet(kTable) {}
    // "area" is required and not kept. `table` is the one the row came from, for error lines.
    static std::optional<Pfleet> ByRow(const rows::Json& row, const std::string& table = kTable);
    static std::optional<Pfleet> ById(const std::string& id);

private:
    bool Fill(const rows::Json& row);
};
