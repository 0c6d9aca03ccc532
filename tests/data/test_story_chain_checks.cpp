// check-data's rules on the story chain, its conditions, its reward lists and its story battles: a
// copy of the shipped tables broken in one place per rule, all reported in one run.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/data/RowsFixture.h"
#include "tests/data/SampleCopy.h"

namespace {

using OJson = nlohmann::ordered_json;

// An entry names a table, the edit that breaks it and the exact message expected, so a reworded
// check must be changed here too. The edits share one run, so two entries on the same row must
// break different rules: storybattle row 10005 gets a bad enemyfleet in one entry and a playfleet
// with enemyType in another.
std::vector<TableFault> Faults() {
    // In the first entry "18" is the code and "5001,10,5002" its arguments; three fields cannot
    // form id,amount pairs, so the last id has no amount.
    return {
        {"story", [](OJson& t) { t["mainstory_3"]["status"] = "18,5001,10,5002"; },
         R"(table "story" row "mainstory_3" column "status": code "18" reads id,amount pairs; "5001,10,5002" has 3 fields)"},
        {"sidestory", [](OJson& t) { t["side_2"]["status"] = "24,6402"; },
         R"(table "sidestory" row "side_2" column "status": code "24" reads id,amount pairs; "6402" has 1 fields)"},
        {"story", [](OJson& t) { t["mainstory_4"]["status"] = "26,1"; },
         R"(table "story" row "mainstory_4" column "status": code "26" reads sea area,count; "1" has 1 fields)"},
        {"story", [](OJson& t) { t["mainstory_7"]["gift"] = "3,10005;6093,500;3,10060"; },
         R"(table "story" row "mainstory_7" column "gift": names a second story battle: one scene change at a time)"},
        {"storybattle", [](OJson& t) { t["10005"]["enemyfleet"] = "29999"; },
         R"(table "storybattle" row "10005" column "enemyfleet": "29999" is no row of table "sfleet")"},
        {"storybattle", [](OJson& t) { t["10060"]["playfleet"] = "29998"; },
         R"(table "storybattle" row "10060" column "playfleet": "29998" is no row of table "sfleet")"},
        {"storybattle",
         [](OJson& t) {
             // The expected message is about a scripted battle, so the row is given a player fleet
             // first and then the enemyType that clashes with it.
             t["10005"]["playfleet"] = "20004";
             t["10005"]["enemyType"] = "2";
         },
         R"(table "storybattle" row "10005" column "enemyType": "2" is a fleet with loot; a scripted battle shows none)"},
        {"storybattle", [](OJson& t) { t["10004"]["playfleet"] = "0"; },
         R"(table "storybattle" row "10004" column "playfleet": the prologue's battle is fought before there is a player fleet; it needs a scripted one)"},
        {"story", [](OJson& t) { t["mainstory_10"]["type"] = "1,32221"; },
         R"(table "story" row "mainstory_10" column "type": the last step waits for event "1", which the game reports: it would play again and again)"},
    };
}

}  // namespace

// A new rule needs only another entry in Faults().
TEST_F(RowsTest, EveryStoryChainRuleFailsOnABrokenCopy) { ExpectEachFaultReported(Faults()); }
