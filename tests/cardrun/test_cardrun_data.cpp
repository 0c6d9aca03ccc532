// check-data on what the run's NPC and deck events read: the sample passes, a run area without
// its pick rows is reported.
#include "tests/data/SampleCopy.h"

TEST(CardRunData, EveryRunAreaHasItsTwoPickRows) {
    SampleCopy sample;
    EXPECT_EQ(CheckLines(sample.dir(), "roguelikecarddrop"), "");
    using J = SampleCopy::OJson;
    ExpectEachFaultReported({
        {"roguelikecarddrop", [](J& t) { t["carddrop_7"]["areadrop"] = "99"; },
         R"(table "roguelikecarddrop" column "areadrop": run area "16" has no row of cdtype 2 (the two-card pick))"},
        {"roguelikecarddrop", [](J& t) { t["carddrop_4"]["areadrop"] = "1,2"; },
         R"(table "roguelikecarddrop" column "areadrop": run area "15" has no row of cdtype 3 (the six-card pick))"},
    });
}
