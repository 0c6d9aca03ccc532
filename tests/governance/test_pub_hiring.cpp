// Crew hiring: the price, the three targets and their outcomes.
#include <algorithm>

#include "governance/pub/RecruitSailorsUI.h"
#include "shell/util/StringUtil.h"
#include "tests/governance/PubFixture.h"

// Checks the price and the outcomes of crew hiring against the live singleton UI, on a new game in
// the home port. A test sets the crew through SetCrew and the money by hand, calls the UI, then
// reads the fleet's total and the purse. Both belong to the shared player data, so what one step
// leaves behind is the starting point of the next one in the same test.
class HiringTest : public PubTest {
protected:
    Team& Fleet() { return User().team; }
    // Puts the given number on the first ship alone, then updates the team, since the tests read
    // the fleet's total and not the ship's own number. It needs a started game with at least one
    // ship.
    void SetCrew(int64_t crew) {
        Fleet().ships.front()->sailorNum = crew;
        Fleet().UpdateData(true);
    }
};

TEST(HiringPrice, IsTheSinglePrecisionCeiling) {
    // 0.01f: (1 - e) x 100 is 99 in float, but 99.0000000223 (ceiling 100) in double.
    for (auto [e, price] : {std::pair{0.0f, 100}, std::pair{0.25f, 75}, std::pair{0.01f, 99}, std::pair{1.0f, 0}})
        EXPECT_EQ(RecruitSailorsUI::SailorPriceFor(e), price) << e;
}

TEST_F(HiringTest, TheFullTargetAtTheMaximumSaysSoAtOnceAndExactMoneyHires) {
    NewGameInPort();
    SetCrew(Fleet().totalMaxSailorNum);
    User().money = 0;
    RecruitSailorsUI::GetInstance()->MoveOver();
    h->Step(1);
    const int64_t max = Fleet().totalMaxSailorNum;
    std::string full = Tx("shili_recruitfullAfterfullSailor_2");
    StringUtil::ReplaceAll(full, "{%d}", std::to_string(max));
    const std::vector<std::string> lines = ChatLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), full), lines.end()) << full;
    SetCrew(max - 10);
    // Ten places are free and the purse holds exactly their price, so hiring has to succeed at
    // equality and leave 0.
    User().money = 10 * RecruitSailorsUI::GetSailorPrice();
    RecruitSailorsUI::GetInstance()->MoveOverTwo();
    EXPECT_EQ(Fleet().totalSailorNum, max);
    EXPECT_EQ(User().money, 0);
}

TEST_F(HiringTest, AcceptedHalfAndNeedTargetsPayOnlyForWhatIsAdded) {
    NewGameInPort();
    RecruitSailorsUI& ui = *RecruitSailorsUI::GetInstance();
    const int64_t max = Fleet().totalMaxSailorNum;
    const int32_t half = Fleet().GetHalfSailor();
    const int32_t need = Fleet().sailorNeed;
    // The cases below tell the two targets apart by the crew they end at, which works only while
    // they differ.
    ASSERT_LT(need, half);
    // "Much": the surplus leaves without refund.
    SetCrew(max);
    User().money = 1000;
    ui.isHalf = true;
    ui.EnoughHelp("Much");
    EXPECT_EQ(Fleet().totalSailorNum, half);
    EXPECT_EQ(User().money, 1000);
    // "equal": nothing paid.
    SetCrew(need);
    ui.isHalf = false;
    ui.EnoughHelp("equal");
    EXPECT_EQ(Fleet().totalSailorNum, need);
    EXPECT_EQ(User().money, 1000);
    // "Little" with the money: paid first, then filled.
    SetCrew(half - 3);
    ui.isHalf = true;
    ui.EnoughHelp("Little");
    EXPECT_EQ(Fleet().totalSailorNum, half);
    EXPECT_EQ(User().money, 1000 - 3 * RecruitSailorsUI::GetSailorPrice());
    // Short of money: half stays, the need is filled free.
    User().money = 0;
    // isHalf is still true from the step before, so the first call aims at half and changes
    // nothing for want of money. Only after the switch to the need are the five missing sailors
    // added, with the purse still at 0.
    SetCrew(need - 5);
    ui.EnoughHelp("Little");
    EXPECT_EQ(Fleet().totalSailorNum, need - 5);
    ui.isHalf = false;
    ui.EnoughHelp("Little");
    EXPECT_EQ(Fleet().totalSailorNum, need);
    EXPECT_EQ(User().money, 0);
}

TEST_F(HiringTest, APaymentRefusedHiresNobody) {
    NewGameInPort();
    SetCrew(0);
    User().money = 10;
    eng::LogCapture log;
    // A refusal is all or nothing: false comes back, crew and money keep their values, and the
    // reason goes to the log, which is captured before the call.
    EXPECT_FALSE(RecruitSailorsUI::SuccRecruit(11));
    EXPECT_EQ(Fleet().totalSailorNum, 0);
    EXPECT_EQ(User().money, 10);
    EXPECT_NE(log.text().find("cannot be paid"), std::string::npos);
}
