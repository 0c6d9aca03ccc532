// The classic duel's shipped panels, and the data check's rules for the duel's tables.
#include <gtest/gtest.h>

#include "cards/duel/DuelParts.h"
#include "tests/data/SampleCopy.h"
#include "tests/engine/EngineFixture.h"
#include "tests/shell/ResourceChecks.h"

class DuelChecks : public EngineTest {};

TEST_F(DuelChecks, ShippedPanelsCarryTheirParts) { ExpectShippedPanels(DuelParts::RequiredParts(), {}, DuelParts::SharedNames()); }

TEST_F(DuelChecks, EachBrokenRuleIsReported) {
    SampleCopy copy;
    // Dropping one row leaves 59 of the 60 the editor's pages need. Row card_41 gets an effect id
    // that the report must name.
    copy.Edit("card", [](auto& j) {
        j.erase("card_60");
        j["card_41"]["effect"] = nlohmann::ordered_json::array({"cardeffect_99"});
    });
    // Row 5 goes entirely while row 2 loses a single column, so the check has to tell a missing
    // row from an incomplete one.
    copy.Edit("deckcost", [](auto& j) {
        j.erase("5");
        j["2"].erase("info");
    });
    const std::string out = CheckLines(copy.dir(), "card") + CheckLines(copy.dir(), "deckcost");
    for (const char* line : {"holds 59 rows; the deck editor's five pages need 60", "cardeffect_99",
                             "table \"deckcost\" row \"5\"", "row \"2\" column \"info\""})
        EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out;
}
