// Secret treasures: the debris a treasure needs must fit the four clues of its description, and
// "treasure_5", whose two pieces count as four at its site, must need exactly 4.
#include <string>

#include "data/rows/check/RefChecks.h"

namespace rows {
namespace {

constexpr int32_t kClues = 4;

void CheckTreasures(RefChecks& r) {
    r.Each("treasure", [&](const std::string& key, const Json& row) {
        auto cell = RefChecks::Cell(row, "debrisNeedNumber");
        if (!cell) return;
        auto need = ReadInt(*cell);
        if (!need) return;  // the reader reports a cell that is no integer
        const std::string quoted = "\"" + CutCell(*cell) + "\"";
        if (*need > kClues)
            r.Err("treasure", key, "debrisNeedNumber", quoted + " is more than the 4 clues a treasure reveals");
        else if (key == "treasure_5" && *need != kClues)
            r.Err("treasure", key, "debrisNeedNumber", quoted + " is not 4: its two pieces count as four at its site");
    });
}

const RegisterReferenceCheck kTreasureChecks([](CheckContext& c) {
    RefChecks r(c);
    CheckTreasures(r);
});

}  // namespace
}  // namespace rows
