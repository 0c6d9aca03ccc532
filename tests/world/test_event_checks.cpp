// check-data's section-loot, war-level and port-girl rules: a copy of the sample broken once per
// rule, all found in one run.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/data/SampleCopy.h"
#include "tests/engine/EngineFixture.h"

namespace {

using OJson = nlohmann::ordered_json;

// Gives the checker edited tables for section loot, fleet levels and port girls, and expects one
// particular line of report for each edit. The edits are independent of each other, so a missing
// line points to one rule.
class EventChecksTest : public EngineTest {};

TEST_F(EventChecksTest, EachRuleFailsOnABrokenCopy) {
    // In the first two proloot cases the column name is at fault, whatever the cell holds. Row
    // "9999" therefore uses the valid name "7_C", leaving only its id to report. The hfleet case
    // breaks a link between tables: minlevel 11 plus 30 extra levels asks for row 41 of npcbattle.
    // Building 12 is outside the range of 1 to 11, while building 5 is inside it but has no girl
    // button, so the two need separate messages.
    ExpectEachFaultReported({
        {"proloot", [](OJson& t) { t["1001"]["pirate_C"] = ""; },
         R"(table "proloot" row "1001" column "pirate_C": is not a fleet kind (name or number), "_" and a rank)"},
        {"proloot", [](OJson& t) { t["1001"]["pfleet_D"] = "null"; },
         R"(table "proloot" row "1001" column "pfleet_D": is not a fleet kind)"},
        {"proloot", [](OJson& t) { t["1002"]["mfleet_B"] = "6001,3"; },
         R"(table "proloot" row "1002" column "mfleet_B": "6001,3" is not item,count,rate)"},
        {"proloot", [](OJson& t) { t["1002"]["todo_A"] = "gold,2,2000"; },
         R"(table "proloot" row "1002" column "todo_A": item "gold" is no material)"},
        {"proloot", [](OJson& t) { t["1003"]["pfleet_B"] = "6004,2,10001"; },
         R"(table "proloot" row "1003" column "pfleet_B": rate "10001" is not from 0 to 10000)"},
        {"proloot", [](OJson& t) { t["9999"] = {{"id", "9999"}, {"7_C", ""}}; },
         R"(table "proloot" row "9999": "9999" is no row of table "map")"},
        {"hfleet", [](OJson& t) { t["hfleet_2"]["minlevel"] = "11"; },
         R"(table "npcbattle" row "41": no such row, but table "hfleet" row "hfleet_2" column "minlevel" plus the extra battle level of 30" asks for level 41)"},
        {"port", [](OJson& t) { t["32224"]["fnpc"] = "girl_9,3"; },
         R"(table "port" row "32224" column "fnpc": "girl_9" is no row of table "girlconf")"},
        {"port", [](OJson& t) { t["32225"]["fnpc"] = "girl_1,12"; },
         R"(table "port" row "32225" column "fnpc": building "12" is no port building (1 to 11))"},
        {"port", [](OJson& t) { t["32226"]["fnpc"] = "girl_1,5"; },
         R"(table "port" row "32226" column "fnpc": building "5" has no girl button (pub 3, palace 8, square 10))"},
        {"port", [](OJson& t) { t["32228"]["fnpc"] = "girl_1"; },
         R"(table "port" row "32228" column "fnpc": "girl_1" is neither "0" nor girl,building)"},
    });
}

}  // namespace
