// The saved forms of the calendar, the girls and the quarter's effect: saved fields only, in order.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "data/save/SaveJson.h"
#include "story/Girl.h"
#include "tests/data/CalendarFixture.h"
#include "world/QuarterlyReports.h"

// Comparing the whole text catches a field that is added, dropped or moved, which a field by field
// check after reading back could miss.
TEST_F(CalendarTest, SavedFormsHoldTheSavedFieldsOnlyAndReadBack) {
    Timer t;
    t.year = 300;
    t.seadays = 14;
    // exp and eventFlag get values other than their defaults, so the checks after reading back
    // show that they were really left out and not just equal by chance.
    t.exp = 77;
    t.eventFlag = true;
    const std::string text = SaveJson::ToText(t);
    // Month 11, day 23, upExp 1 and ration 1 were not set above: they are the values a new Timer
    // starts with, so changing those defaults changes this text.
    EXPECT_EQ(text, R"({"frameCounter":0,"year":300,"month":11,"day":23,"seadays":14,"upExp":1,"ration":1})");
    std::string error;
    std::optional<Timer> back = SaveJson::FromText<Timer>(text, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->year, 300);
    EXPECT_EQ(back->seadays, 14);
    EXPECT_EQ(back->exp, 0) << "gathered experience is not saved";
    EXPECT_FALSE(back->eventFlag);
    EXPECT_EQ(back->frameCounterMax, 120.0f) << "rebuilt from the table";

    Girl girl("girl_2");
    girl.friendly = {30, 45, 7};
    girl.contactTime = "12";
    girl.mailCount = 1;
    girl.talkEvents[3] = true;
    const std::string girlText = SaveJson::ToText(girl);
    EXPECT_EQ(girlText, R"({"id":"girl_2","isMarriaged":false,"friendly":[30,45,7],"contactTime":"12","isKnowledge":false,)"
                        R"("isSendGift":false,"isLoveSupGift":false,"mailCount":1,)"
                        R"("talkEvents":[false,false,false,true,false,false,false]})");
    std::optional<Girl> girlBack = SaveJson::FromText<Girl>(girlText, error);
    ASSERT_TRUE(girlBack) << error;
    // Saving the read girl again and comparing texts covers every saved field at once.
    EXPECT_EQ(SaveJson::ToText(*girlBack), girlText);
    ASSERT_TRUE(girlBack->GetConf()) << "the row is rebuilt from the id";

    QuarterlyReports q;
    EXPECT_EQ(SaveJson::ToJson(q).dump(), R"({"effId":null,"goodsFloot":0.0})");
    q.SetQualrterlyId();
    std::optional<QuarterlyReports> qBack = SaveJson::FromText<QuarterlyReports>(SaveJson::ToText(q), error);
    ASSERT_TRUE(qBack) << error;
    // Compared with q's own id, so the check does not depend on which row was chosen.
    EXPECT_EQ(qBack->effId, q.effId);
}
