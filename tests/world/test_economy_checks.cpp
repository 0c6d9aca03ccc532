// check-data's market and standing rules: a copy of the sample broken once per rule, all found in
// one run, and the sample itself clean of them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/data/SampleCopy.h"
#include "tests/engine/EngineFixture.h"

namespace {

using OJson = nlohmann::ordered_json;

// Runs the checker over table data and compares its report with the lines expected. One test hands
// over a list of single edits, each with the text its fault must produce, and the other runs the
// unedited assets and wants no lines at all. Together they show that a rule fires on bad data and
// stays quiet on good data.
class EconomyChecksTest : public EngineTest {};

TEST_F(EconomyChecksTest, EachRuleFailsOnABrokenCopy) {
    // Each edit has a cell or row of its own, since a second edit of the same cell would hide the
    // first. Values sit at the edge of a rule where there is one: group 17 against a top of 16, or
    // an effect of -1, which already brings a price to 0. The repay cases differ in kind: five
    // entries instead of six, six with one lacking its count, and six well-formed ones with an
    // unknown item.
    ExpectEachFaultReported({
        {"map", [](OJson& t) { t["1001"]["goodsper1"] = "1.15"; },
         R"(table "map" row "1001" column "goodsper1": "1.15" is not two ratios above 0, buy,sell)"},
        {"map", [](OJson& t) { t["1002"]["goodsper16"] = "0,1.1"; },
         R"(table "map" row "1002" column "goodsper16": "0,1.1" is not two ratios above 0)"},
        {"QuarterlyEffect", [](OJson& t) { t["1001"]["type"] = "17"; },
         R"(table "QuarterlyEffect" row "1001" column "type": "17" is no goods group 1 to 16)"},
        {"QuarterlyEffect", [](OJson& t) { t["1002"]["effect"] = "-1"; },
         R"(table "QuarterlyEffect" row "1002" column "effect": "-1" would make prices 0 or less)"},
        {"goods", [](OJson& t) { t["5001"]["goodprice"] = "-1"; }, R"(table "goods" row "5001" column "goodprice": "-1" is below 0)"},
        {"port", [](OJson& t) { t["32222"]["lrat"] = "-0.5"; }, R"(table "port" row "32222" column "lrat": "-0.5" is below 0)"},
        {"port", [](OJson& t) { t["32223"]["lgood"] = "5005,5006,5005"; },
         R"(table "port" row "32223" column "lgood": goods "5005" is listed twice)"},
        {"port", [](OJson& t) { t["32224"]["repay"] = "6001_10,6002_10,6003_5,6004_5,6093_1000"; },
         R"(table "port" row "32224" column "repay": "6001_10,6002_10,6003_5,6004_5,6093_1000" has 5 entries)"},
        {"port", [](OJson& t) { t["32225"]["repay"] = "6001_10,6002_10,6003,6004_5,6093_1000,6006_2"; },
         R"(table "port" row "32225" column "repay": entry "6003" is not item_count)"},
        {"port", [](OJson& t) { t["32228"]["repay"] = "6001_10,6002_10,6003_5,6004_5,gold_1000,6006_2"; },
         R"(table "port" row "32228" column "repay": item "gold")"},
        {"Identity", [](OJson& t) { t.erase("681"); }, R"(table "Identity" row "681": the honour title has no row)"},
        {"ancestorscience", [](OJson& t) { t["anc_2"]["limit"] = "31005"; },
         R"(table "ancestorscience" row "anc_2" column "limit": "31005" is no row of table "PortBuild")"},
        {"ancestorscience", [](OJson& t) { t["anc_1"]["pre_id"] = "anc_9"; },
         R"(table "ancestorscience" row "anc_1" column "pre_id": "anc_9" is no row of table "ancestorscience")"},
    });
}

TEST_F(EconomyChecksTest, TheSampleKeepsTheRules) {
    // Reads the source tree's own assets, not a copy, so editing the sample tables can fail this
    // test.
    EXPECT_EQ(CheckLines(std::string(TIDEMARK_SOURCE_DIR) + "/assets"), "");
}

}  // namespace
