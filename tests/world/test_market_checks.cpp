// The market's data: check-data's rules on ports' goods lists and the bargaining decks, and the
// shipped panels with every part the code looks up.
#include <gtest/gtest.h>

#include "port/market/MarketParts.h"
#include "tests/data/SampleCopy.h"
#include "tests/engine/EngineFixture.h"
#include "tests/shell/ResourceChecks.h"

namespace {

using OJson = nlohmann::ordered_json;

// Breaks the data tables one fault at a time and expects the data check to report each fault in
// exact words. The same check then runs over the shipped assets and must give no line that
// mentions the market. The last test leaves the tables and looks at the shipped panels for the
// parts MarketParts asks for.
class MarketChecksTest : public EngineTest {};

TEST_F(MarketChecksTest, EachRuleFailsOnABrokenCopy) {
    // Each entry holds a table, the edit that breaks it and the line expected for that edit.
    ExpectEachFaultReported({
        {"port", [](OJson& t) { t["32223"]["sgoods"] = "5005,5001,5002,5003"; },
         R"(table "port" row "32223" column "sgoods": "5005,5001,5002,5003" lists 4 goods; the market lists at most 3)"},
        {"port", [](OJson& t) { t["32224"]["bgoods"] = "5099"; },
         R"(table "port" row "32224" column "bgoods": "5099" is no row of table "goods")"},
        {"port", [](OJson& t) { t["32225"]["lgood"] = "0,6001"; },
         R"(table "port" row "32225" column "lgood": "6001" is no row of table "goods")"},
        {"npcdeck", [](OJson& t) { t.erase("market_S"); }, R"(table "npcdeck" row "market_S": the market's bargaining deck has no row)"},
        {"npcdeck", [](OJson& t) { t["market_A"]["win"] = "market_gone"; },
         R"(table "npcdeck" row "market_A" column "win": "market_gone" is no row of table "elsetalk")"},
        {"npcdeck", [](OJson& t) { t["market_B"]["talk"] = "market_B_nothing"; },
         R"(table "npcdeck" row "market_B" column "talk": "market_B_nothing" is no text id)"},
    });
}

TEST_F(MarketChecksTest, TheSampleKeepsTheMarketRules) {
    const std::string lines = CheckLines(std::string(TIDEMARK_SOURCE_DIR) + "/assets");
    // Only lines with these words count, as in the messages for too many goods and for a missing
    // deck; a failure prints the whole report.
    EXPECT_EQ(lines.find("the market"), std::string::npos) << lines;
}

TEST_F(MarketChecksTest, EveryPanelHasItsPartsOnceAndItsTextIdsInTheLanguageTables) {
    ExpectShippedPanels(MarketParts::RequiredParts());
}

}  // namespace
