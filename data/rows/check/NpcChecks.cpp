// References of the NPC fleets, their ships and battle levels.
#include <algorithm>
#include <iterator>
#include <string>

#include "data/rows/check/RefChecks.h"

namespace rows {
namespace {

// Rows of these tables share the columns read in the first walk of CheckFleets. A name without a
// table adds no errors, because Each then walks nothing.
const char* const kFleetTables[] = {"pfleet", "mfleet", "kfleet", "tfleet", "wfleet", "rfleet", "bfleet", "sfleet", "hfleet", "monster"};

// Reports broken references row by row and meanwhile collects the largest battle level asked for.
// The npcbattle loop further down relies on that maximum, so a walk that calls level has to stay
// ahead of it.
void CheckFleets(RefChecks& r) {
    // Fights ask "npcbattle" for max(minlevel, the section's battle level), and story fleets name
    // their level; every level up to the largest must be there.
    int32_t highest = 0;
    // Holds a fragment that the message below puts between quotes, so the text passed in leaves
    // out its own opening quote, as in: pfleet" row "7" column "minlevel.
    std::string highestAt;
    // The strict comparison keeps the first row that asked for the highest level; a later row with
    // the same level does not replace it.
    auto level = [&](int32_t lv, const std::string& at) {
        if (lv > highest) {
            highest = lv;
            highestAt = at;
        }
    };
    for (const char* table : kFleetTables) {
        r.Each(table, [&](const std::string& key, const Json& row) {
            r.RefCell(table, key, row, "npctype", "npctype");
            r.RefCell(table, key, row, "drop", "drop");
            r.RefCell(table, key, row, "atkmes", "elsetalk");
            // An empty "defmes" passes here, which RefCell would instead look up as an id and
            // report.
            if (auto d = RefChecks::Cell(row, "defmes"); d && !d->empty()) r.Ref(table, key, "defmes", *d, "elsetalk");
            r.RefCell(table, key, row, "winmes", "elsetalk", {"0"});
            // Counts filled slots and not the last one used: with "ship1" and "ship3" set and
            // "ship2" at "0", the fleet has 2 ships.
            int32_t ships = 0;
            for (int n = 1; n <= 9; ++n) {
                std::string column = "ship" + std::to_string(n);
                auto ship = RefChecks::Cell(row, column.c_str());
                if (!ship || *ship == "0") continue;
                ++ships;
                r.Ref(table, key, column, *ship, "npcboat");
            }
            if (ships == 0) r.Err(table, key, "", "the fleet has no ship in \"ship1\" to \"ship9\"");
            // The flagship number starts at 1 and is held against the count of filled slots, so a
            // fleet of 3 ships accepts 1 to 3. In a fleet without ships, any whole number is
            // reported.
            if (auto f = RefChecks::Cell(row, "flagship"))
                if (auto n = ReadInt(*f); n && (*n < 1 || *n > ships))
                    r.Err(table, key, "flagship",
                          "\"" + CutCell(*f) + "\" does not count one of the fleet's " + std::to_string(ships) + " ships");
            // A missing or unreadable minlevel counts as 1. A row of "hfleet" with minlevel 5
            // therefore asks for level 5 here and for level 35 just below.
            int32_t minlevel = 1;
            if (auto m = RefChecks::Cell(row, "minlevel")) minlevel = ReadInt(*m).value_or(1);
            level(minlevel, std::string(table) + "\" row \"" + key + "\" column \"minlevel");
            // A war fleet fights at its minlevel plus the standing's extra level, up to 30.
            if (std::string(table) == "hfleet")
                level(minlevel + 30, "hfleet\" row \"" + key + "\" column \"minlevel\" plus the extra battle level of 30");
        });
    }
    r.Each("wfleet", [&](const std::string& key, const Json& row) { r.RefCell("wfleet", key, row, "skill", "skill"); });
    // The level is used twice: as text it must be a key of "npcbattle", and as a number it can
    // raise the highest level, which makes all levels beneath it required too.
    r.Each("sfleet", [&](const std::string& key, const Json& row) {
        r.RefCell("sfleet", key, row, "level", "npcbattle");
        if (auto lv = RefChecks::Cell(row, "level"))
            if (auto n = ReadInt(*lv)) level(*n, "sfleet\" row \"" + key + "\" column \"level");
    });
    r.Each("map", [&](const std::string& key, const Json& row) {
        if (auto lv = RefChecks::Cell(row, "battlelv"))
            if (auto n = ReadInt(*lv)) level(*n, "map\" row \"" + key + "\" column \"battlelv");
    });
    // Starts from the level asked for and grows to the largest numeric key of "npcbattle", so gaps
    // above the fleets' needs are found as well. With 40 asked for and rows up to 60, a missing
    // row 50 is reported as a gap.
    int32_t top = highest;
    r.Each("npcbattle", [&](const std::string& key, const Json&) {
        if (auto n = ReadInt(key); n && *n > top) top = *n;
    });
    // Levels start at 1 and are looked up by their plain decimal text. If nothing asks for a level
    // and the table has no positive numeric key, top stays 0 and the loop does not run.
    for (int32_t lv = 1; lv <= top; ++lv)
        if (!r.Has("npcbattle", std::to_string(lv)))
            r.Err("npcbattle", std::to_string(lv), "",
                  lv <= highest ? "no such row, but table \"" + highestAt + "\" asks for level " + std::to_string(highest)
                                : "no such row: the levels up to " + std::to_string(top) + " have a gap here");

    r.Each("jship", [&](const std::string& key, const Json& row) { r.RefCell("jship", key, row, "npc", "bfleet"); });
    r.Each("sailor", [&](const std::string& key, const Json& row) { r.RefCell("sailor", key, row, "deck", "npcdeck"); });
}

// The section loot: keys "kind_rank" (a fleet-kind name or number and a rank), cells "",
// "null" or "item,count,rate" with a known item and a rate out of 10000.
void CheckSectionLoot(RefChecks& r) {
    static const char* const kKinds[] = {"pfleet", "mfleet", "todo", "monster", "pgift", "rfleet", "hfleet"};
    static const char* const kRanks[] = {"C", "B", "A", "S", "SS"};
    r.Each("proloot", [&](const std::string& key, const Json& row) {
        // The row's key is itself the reference: loot belongs to the section of "map" with the
        // same id.
        r.Ref("proloot", key, "", key, "map");
        for (const auto& [column, cell] : row.items()) {
            // The floating finds' chance lists have checks of their own.
            if (column == "id" || column == "mapc" || column == "mapb") continue;
            // Splits at the last underscore, so "pfleet_SS" gives kind "pfleet" and rank "SS". A
            // column without an underscore gets an empty rank, which fails the rank test below.
            const size_t bar = column.rfind('_');
            const std::string kind = bar == std::string::npos ? column : column.substr(0, bar);
            const std::string rank = bar == std::string::npos ? "" : column.substr(bar + 1);
            const bool knownKind = std::find_if(std::begin(kKinds), std::end(kKinds), [&](const char* k) { return kind == k; }) !=
                                       std::end(kKinds) ||
                                   (!kind.empty() && ReadInt(kind).has_value());
            const bool knownRank =
                std::find_if(std::begin(kRanks), std::end(kRanks), [&](const char* k) { return rank == k; }) != std::end(kRanks);
            // A bad column name does not end the checks on this cell; its content is still
            // examined, so one run can show both faults.
            if (!knownKind || !knownRank)
                r.Err("proloot", key, column, "is not a fleet kind (name or number), \"_\" and a rank C, B, A, S or SS");
            // Has to come before get, which throws when the JSON value is not a string.
            if (!cell.is_string()) {
                r.Err("proloot", key, column, "is not a text");
                continue;
            }
            const std::string text = cell.get<std::string>();
            if (text.empty() || text == "null") continue;
            auto f = SplitComma(text);
            // Both numbers stay empty unless the cell has exactly three parts, so one test below
            // covers a wrong number of parts as well as unreadable figures.
            auto count = f.size() == 3 ? ReadInt(f[1]) : std::nullopt;
            auto rate = f.size() == 3 ? ReadInt(f[2]) : std::nullopt;
            if (!count || !rate) {
                r.Err("proloot", key, column, "\"" + CutCell(text) + "\" is not item,count,rate");
                continue;
            }
            r.Item("proloot", key, column, f[0]);
            if (*rate < 0 || *rate > 10000)
                r.Err("proloot", key, column, "rate \"" + f[2] + "\" is not from 0 to 10000");
        }
    });
}

// Constructing this namespace-scope object registers the lambda, so no other code needs to name
// the two checks. They share only the context behind r and can run in either order.
const RegisterReferenceCheck kFleetChecks([](CheckContext& c) {
    RefChecks r(c);
    CheckFleets(r);
    CheckSectionLoot(r);
});

}  // namespace
}  // namespace rows
