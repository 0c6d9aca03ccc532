// check-data's rules for the authority buildings: a copy of the sample broken once per rule, all
// found in one run, and the sample itself clean of them.
#include <gtest/gtest.h>

#include "tests/data/SampleCopy.h"
#include "tests/engine/EngineFixture.h"

namespace {

using OJson = nlohmann::ordered_json;
using GovernanceChecksTest = EngineTest;

TEST_F(GovernanceChecksTest, EachRuleFailsOnABrokenCopy) {
    ExpectEachFaultReported({
        {"world", [](OJson& t) { for (const char* k : {"3", "4", "5", "6"}) t[k] = {{"id", k}, {"name", "宝蓝世界"}, {"info", ""}, {"position", "0_0"}}; },
         R"(table "world" row "6" column "id": is world 6; the world chooser has 5 slots)"},
        {"areaconfig", [](OJson& t) { for (int i = 3; i <= 11; ++i) t[std::to_string(i)] = {{"id", std::to_string(i)}, {"name", "Tid_area_1"}, {"world", "1"}}; },
         R"(table "areaconfig" row "11" column "world": is sea area 10 of world "1"; the country panel lists 9)"},
        {"port", [](OJson& t) { t["32222"]["investment"] = "-5"; },
         R"(table "port" row "32222" column "investment": "-5" is below 0)"},
        {"port", [](OJson& t) { t["32225"]["nation"] = "31999"; },
         R"(table "port" row "32225" column "nation": "31999" is no row of table "country")"},
        {"rfleet", [](OJson& t) { t["3502"]["area"] = "1,70"; },
         R"(table "rfleet" row "3502" column "area": "70" is no row of table "areaconfig")"},
    });
}

TEST_F(GovernanceChecksTest, TheSampleKeepsTheRules) {
    EXPECT_EQ(CheckLines(std::string(TIDEMARK_SOURCE_DIR) + "/assets"), "");
}

}  // namespace
