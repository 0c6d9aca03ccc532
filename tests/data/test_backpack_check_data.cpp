// check-data's treasure rule: the shipped treasures pass; a copy needing more debris than the
// clues reveal, or a "treasure_5" that does not need 4, is reported.
#include <gtest/gtest.h>

#include <string>

#include "tests/data/RowsFixture.h"
#include "tests/data/SampleCopy.h"

TEST_F(RowsTest, TreasureDebrisNeedsAreCheckedAgainstTheClues) {
    SampleCopy copy;
    EXPECT_EQ(CheckLines(copy.dir(), "treasure"), "");

    copy.Edit("treasure", [](SampleCopy::OJson& t) {
        t["treasure_3"]["debrisNeedNumber"] = "5";
        t["treasure_5"]["debrisNeedNumber"] = "3";
        t["treasure_7"]["debrisNeedNumber"] = "2";  // fewer clues than the text holds is allowed
    });

    EXPECT_EQ(CheckLines(copy.dir(), "treasure"),
              "table \"treasure\" row \"treasure_3\" column \"debrisNeedNumber\": \"5\" is more than the 4 clues a "
              "treasure reveals\n"
              "table \"treasure\" row \"treasure_5\" column \"debrisNeedNumber\": \"3\" is not 4: its two pieces count "
              "as four at its site\n");
}
