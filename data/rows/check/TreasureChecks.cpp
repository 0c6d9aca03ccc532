// Secret treasures: the debris a treasure needs must fit the four clues of its description, and
// "treasure_5", whose two pieces count as four at its site, must need exactly 4. The captain's
// window has a button per treasure, and levels "treasure_5" up only while its uses are 0, with two
// slots of materials per level and no money.
#include <set>
#include <string>

#include "data/rows/items/SecretTreasureButtons.h"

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
    if (const Json* t = r.context().Table("treasure"); t && t->is_object() &&
                                                       t->size() > static_cast<size_t>(kSecretTreasureButtons))
        r.context().Error("table \"treasure\": " + std::to_string(t->size()) + " rows, more than the " +
                          std::to_string(kSecretTreasureButtons) + " buttons of the captain's window");
    r.Each("treasure", [&](const std::string& key, const Json& row) {
        if (key != "treasure_5") return;
        if (auto uses = RefChecks::Cell(row, "uses"); uses && *uses != "0")
            r.Err("treasure", key, "uses", "\"" + CutCell(*uses) + "\" is not 0: its level-up would stay hidden");
        for (const char* column : {"material_1", "material_2"}) {
            auto cell = RefChecks::Cell(row, column);
            if (!cell || *cell == "null" || cell->empty()) continue;
            std::set<std::string> items;
            for (const std::string& entry : Split(*cell, ';')) {
                const std::vector<std::string> pair = SplitComma(entry);
                if (pair.empty() || pair[0].empty()) continue;
                items.insert(pair[0]);
                if (pair[0] == "6093")
                    r.Err("treasure", key, column, "names money \"6093\": the level-up takes materials only");
                else
                    r.Ref("treasure", key, column, pair[0], "material");
            }
            if (items.size() > 2)
                r.Err("treasure", key, column, std::to_string(items.size()) + " materials, more than the 2 slots of a level");
        }
    });
}

const RegisterReferenceCheck kTreasureChecks([](CheckContext& c) {
    RefChecks r(c);
    CheckTreasures(r);
});

}  // namespace
}  // namespace rows
