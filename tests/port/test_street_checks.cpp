// check-data's street rules: a copy of the sample broken once per rule, all found in one run, and
// the sample itself clean of them.
#include <gtest/gtest.h>

#include "tests/data/SampleCopy.h"
#include "tests/engine/EngineFixture.h"

namespace {

using OJson = nlohmann::ordered_json;
using StreetChecksTest = EngineTest;

// Hands over one entry per fault: the table, an edit of its JSON, and the exact line the check
// must report. Since the faults are all looked for in one run, each edit here touches a row of its
// own. A new entry should do the same, or one edit could overwrite or hide another. The two faults
// in "builds" differ in kind: five plots with an ordinary building among them, and six plots where
// five is the limit.
TEST_F(StreetChecksTest, EachRuleFailsOnABrokenCopy) {
    ExpectEachFaultReported({
        {"PortBuild", [](OJson& t) { t["1011"]["icon"] = "1999"; },
         R"(table "PortBuild" row "1011" column "icon": "1999" has no plot visual "Prefabs/UI/Port/PortBuilding/PortBuilding1999")"},
        {"PortBuild", [](OJson& t) { t["1012"]["icon"] = "1998"; },
         R"(table "PortBuild" row "1012" column "icon": "1998" has no sprite "Sprites/icon/PortBuilding/1998")"},
        {"ship", [](OJson& t) { t["2190"]["requirement"] = "6003,10;6093,500"; },
         R"(table "ship" row "2190" column "requirement": asks for money "6093")"},
        {"equip", [](OJson& t) { t["261121"]["e_invitaion"] = "6093,5"; },
         R"(table "equip" row "261121" column "e_invitaion": asks for money "6093")"},
        {"port", [](OJson& t) { t["32221"]["builds"] = "0,1001,0,-1,-0"; },
         R"(table "port" row "32221" column "builds": plot "1001" is no ancestor building)"},
        {"port", [](OJson& t) { t["32223"]["builds"] = "0,0,0,0,0,0"; },
         R"(table "port" row "32223" column "builds": "0,0,0,0,0,0" lists more than five plots)"},
        {"port", [](OJson& t) { t["32225"]["drummer"] = "7001,7002,7003"; },
         R"(table "port" row "32225" column "drummer": "7001,7002,7003" lists 3 materials)"},
        {"EatingUncle", [](OJson& t) { t["eat_2"]["info"] = "Tid_nothing_said"; },
         R"(table "EatingUncle" row "eat_2" column "info": text "Tid_nothing_said" is in no language table)"},
    });
}

TEST_F(StreetChecksTest, TheSampleKeepsTheRules) {
    // Comparing with the empty string makes a failure print the offending lines themselves.
    EXPECT_EQ(CheckLines(std::string(TIDEMARK_SOURCE_DIR) + "/assets"), "");
}

}  // namespace
