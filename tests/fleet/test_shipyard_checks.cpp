// check-data's shipyard rules: a copy of the sample broken once per rule, all found in one run.
#include <gtest/gtest.h>

#include "tests/data/SampleCopy.h"
#include "tests/engine/EngineFixture.h"

namespace {

using OJson = nlohmann::ordered_json;
using ShipyardChecksTest = EngineTest;

// One run has to report all the faults, so a checker that stopped at the first one would fail
// here. The faults sit in different rows, which keeps their messages apart.
TEST_F(ShipyardChecksTest, EachRuleFailsOnABrokenCopy) {
    // Each entry is a table, an edit and the message expected from it. The pushed stat breaks the
    // limit of four only because row 1020 already has four. The ship's "c" shows that grades are
    // case-sensitive.
    ExpectEachFaultReported({
        {"equip", [](OJson& t) { t["1615"]["e_area"] = "1"; },
         R"(table "equip" row "1615" column "e_area": the default cannon is in a sea area)"},
        {"equip", [](OJson& t) { t["1020"]["e_status"].push_back("c_atk,1"); },
         R"(table "equip" row "1020" column "e_status": more than four stats)"},
        {"equip", [](OJson& t) { t["1017"]["e_status"] = OJson::array({"c_power,3"}); },
         R"(table "equip" row "1017" column "e_status": "c_power" is no stat)"},
        {"equip", [](OJson& t) { t["1013"]["e_rank"] = "D"; }, R"(table "equip" row "1013" column "e_rank": "D" is no grade)"},
        {"ship", [](OJson& t) { t["2104"]["rank"] = "c"; }, R"(table "ship" row "2104" column "rank": "c" is no grade)"},
        {"port", [](OJson& t) { t["32222"]["industrial"] = "Tid_port_ind_32222"; },
         R"(table "port" row "32222" column "industrial": "Tid_port_ind_32222" is no grade)"},
        {"upgradego", [](OJson& t) { t["B_3"]["material"] = "6001,2;6093,100"; },
         R"(table "upgradego" row "B_3" column "material": asks for money "6093")"},
    });
}

}  // namespace
