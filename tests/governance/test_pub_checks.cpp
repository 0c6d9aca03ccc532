// The pub's and the school's rules of the data check, and their shipped panels.
#include <gtest/gtest.h>

#include "governance/pub/PubParts.h"
#include "tests/data/SampleCopy.h"
#include "tests/engine/EngineFixture.h"
#include "tests/shell/ResourceChecks.h"

class PubChecks : public EngineTest {};

TEST_F(PubChecks, ShippedPanelsCarryTheirParts) { ExpectShippedPanels(PubParts::RequiredParts(), {}, PubParts::SharedNames()); }

// The shipped data passes them: RowsTest.ShippedAssetsPassTheDataCheck and check-data say so.
TEST_F(PubChecks, EachBrokenRuleIsReported) {
    const auto lines = [](const SampleCopy& copy) {
        std::string all;
        for (const char* t : {"port", "wager", "barsailor", "npcchat", "science"}) all += CheckLines(copy.dir(), t);
        return all;
    };
    SampleCopy copy;
    copy.Edit("port", [](auto& j) {
        j["32221"]["smarine"] = "6001,6002,6003,6004";  // with the common sailor, five offers
        j["32228"]["smarine"] = "null,6003";              // "null" entries are no sailor
    });
    copy.Edit("wager", [](auto& j) { j.erase("wager_7"); });  // class C keeps two stakes
    copy.Edit("barsailor", [](auto& j) {
        for (auto it = j.begin(); it != j.end(); ++it)
            if ((*it)["sexual"] == "2" && (*it)["acttype"] == "3" && (*it)["poptype"] == "0") {
                j.erase(it);
                break;
            }
    });
    copy.Edit("npcchat", [](auto& j) { j["bar_1_greet"]["message"] = nlohmann::ordered_json::array({"null"}); });
    copy.Edit("science", [](auto& j) {
        j["sci_2"]["material"] = "6804,1;6801,1;6802,1";
        j["sci_3"]["requirement"] = "sci_99";
        j["sci_4"]["type"] = "1";  // a sixth battle science for five cells
    });
    const std::string out = lines(copy);
    for (const char* line : {"the pub offers 5 free sailors", "port class \"C\" has 2 stakes",
                             "no talk for sexual \"2\", acttype 3, friendly 1, poptype 0",
                             "a pub sailor's talk with no line but \"null\"", "3 cost entries",
                             "\"sci_99\" is no row of table \"science\"", "type \"1\" has 6 sciences"})
        EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out;
    EXPECT_EQ(out.find("32228"), std::string::npos) << out;
}
