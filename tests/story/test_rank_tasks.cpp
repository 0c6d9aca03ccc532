// Rank tasks: which row is offered, the offer's answers, the countdown, the port's judgement and
// the settlement at an authority building, and the loss as a deduction.
#include "shell/cache/LanguageUtil.h"
#include "shell/util/StringUtil.h"
#include "tests/story/TaskFixture.h"
#include "world/nation/Titles.h"

namespace {

// Fixture for the rank tasks. It gives the player 5000 contribution to one nation, enough for the
// rows offered here, so that a test varies the rank alone unless it lowers the contribution
// itself.
class RankTaskTest : public TaskTest {
protected:
    void SetUp() override {
        TaskTest::SetUp();
        User().rank.allContribution[std::to_string(static_cast<int32_t>(CountryType::Country_PengLai))] = 5000;
    }
    // Turns a null offer into a readable word, so that a failed comparison prints an id or
    // "(none)".
    std::string Offered() {
        auto t = RankTask::GetRankTask();
        return t ? t->id : "(none)";
    }
};

TEST_F(RankTaskTest, TheOfferFollowsTheRankAndNeverRowsSevenOrEight) {
    struct Case {
        NobilityRank held;
        const char* offered;
    };
    for (const Case& c : {Case{NobilityRank::None, "ranktask_0"}, Case{NobilityRank::Baron, "ranktask_3"},
                          Case{NobilityRank::Marquis, "ranktask_6"}, Case{NobilityRank::Duke, "(none)"},
                          Case{NobilityRank::GrandDuke, "(none)"}}) {
        User().rank.nobility = c.held;
        EXPECT_EQ(Offered(), c.offered) << Titles::EnumName(c.held);
    }
    User().rank.nobility = NobilityRank::Baron;
    // The same Baron was offered ranktask_3 at 5000, so the lower contribution alone withholds it
    // now.
    User().rank.allContribution[std::to_string(static_cast<int32_t>(CountryType::Country_PengLai))] = 399;
    EXPECT_EQ(Offered(), "(none)") << "short of the row's contribution";
}

TEST_F(RankTaskTest, YesHoldsTheTaskAndNoCostsItsLoss) {
    User().rank.nobility = NobilityRank::Baron;
    // No comes first because it leaves nothing held and the offer can be made again. After a yes
    // the next trigger would find a task under way and stay silent. The 100 lost in the first pass
    // still leaves enough contribution for the second offer.
    for (bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        const int32_t before = Contribution();
        TaskBag::RankTaskTrigger();
        EXPECT_EQ(Lines(), std::vector<std::string>{LanguageUtil::get("ranktask_3_get")});
        ASSERT_TRUE(ReadBox());
        Answer(yes);
        EXPECT_EQ(TimePause::GetCount(), 0);
        EXPECT_EQ(Task().ranktask != nullptr, yes);
        EXPECT_EQ(Contribution(), before - (yes ? 0 : 100));
    }
    ASSERT_TRUE(Task().ranktask);
    EXPECT_EQ(Task().ranktask->taskStatus, TaskStatus::underway);
    EXPECT_EQ(Task().ranktask->timelimit, 90);
    EXPECT_TRUE(Global::NewBlackStroy);
    TaskBag::RankTaskTrigger();
    EXPECT_FALSE(BoxOpen()) << "under way: nothing to say";
}

TEST_F(RankTaskTest, AFullBookRefusesTheOffer) {
    User().rank.nobility = NobilityRank::Baron;
    // The limit counts entries and not different stories, so five copies of one step fill the
    // book.
    Task().sideStorys.assign(5, SideStory("t_a"));
    TaskBag::RankTaskTrigger();
    EXPECT_EQ(Lines(), std::vector<std::string>{LanguageUtil::get("chatId_219")});
    ReadAll();
    EXPECT_FALSE(Task().ranktask);
    EXPECT_EQ(TimePause::GetCount(), 0);
}

TEST_F(RankTaskTest, TheCountdownTurnsOvertimeAndTheNextVisitTakesTheLoss) {
    Task().ranktask = std::make_shared<RankTask>("ranktask_3");
    Task().ranktask->timelimit = 21;
    // Consume takes a day off first and returns what is left, so 21 gives 20.
    EXPECT_EQ(RankTask::Consume(), 20) << "the calendar's warning day";
    Task().ranktask->timelimit = 0;
    // Zero is still a valid last day. The task turns overtime only when the count drops below it,
    // and then stays at -1 however often it is called.
    EXPECT_EQ(RankTask::Consume(), -1);
    EXPECT_EQ(Task().ranktask->taskStatus, TaskStatus::overtime);
    EXPECT_EQ(RankTask::Consume(), -1) << "overtime no longer counts";
    const int32_t before = Contribution();
    // The countdown itself charges nothing. The loss waits for this visit, which removes the task
    // at once and has taken the 100 by the time the box is read.
    TaskBag::RankTaskTrigger();
    EXPECT_FALSE(Task().ranktask);
    EXPECT_EQ(Lines(), std::vector<std::string>{LanguageUtil::get("ranktask_fail")});
    ReadAll();
    EXPECT_EQ(Contribution(), before - 100);
    EXPECT_EQ(TimePause::GetCount(), 0);
    Task().ranktask.reset();
    // With no task held the result tests false, so it cannot be mistaken for the -1 of an overtime
    // task.
    EXPECT_FALSE(RankTask::Consume());
}

TEST_F(RankTaskTest, AFinishedTaskPromotesAtOnceAndPaysWhenTheBoxCloses) {
    User().rank.nobility = NobilityRank::Baron;
    Task().ranktask = std::make_shared<RankTask>("ranktask_3");
    TaskBag::JudgeFinishRanktask();
    EXPECT_EQ(Task().ranktask->taskStatus, TaskStatus::underway);
    // The judgement reads the occupied ports at the moment it is called, so the same task passes
    // from under way to finished with nothing else changed.
    User().rank.allOccupyPort = 3;
    TaskBag::JudgeFinishRanktask();
    EXPECT_EQ(Task().ranktask->taskStatus, TaskStatus::finished);
    EXPECT_EQ(RankTask::Consume(), 90) << "finished no longer counts";
    const int64_t money = User().money;
    const int32_t before = Contribution();
    // The trigger settles in two stages. Rank and task change inside this call, while the money is
    // unchanged until the box has been read; code running in between sees a Viscount who is not
    // yet paid.
    TaskBag::RankTaskTrigger();
    EXPECT_EQ(User().rank.nobility, NobilityRank::Viscount);
    EXPECT_FALSE(Task().ranktask);
    EXPECT_EQ(User().money, money);
    ReadAll();
    EXPECT_EQ(User().money, money + 1000);
    EXPECT_EQ(Contribution(), before + 200);
    EXPECT_EQ(TimePause::GetCount(), 0);
}

TEST_F(RankTaskTest, TheHalfMillionTaskIsPaidOnlyAboveHalfAMillion) {
    User().rank.nobility = NobilityRank::Knight;
    // The two sums stand on either side of a strict limit. The failing one comes first because it
    // leaves the rank at Knight; the paying one promotes to Baron.
    for (int64_t money : {int64_t{500000}, int64_t{500001}}) {
        SCOPED_TRACE(money);
        User().money = money;
        Task().ranktask = std::make_shared<RankTask>("ranktask_2");
        // No separate judgement is needed here, as the visit itself checks the purse. With 500001
        // the player ends with 500001 - 500000 + 800 = 801.
        TaskBag::RankTaskTrigger();
        ReadAll();
        const bool paid = money > 500000;
        EXPECT_EQ(Task().ranktask == nullptr, paid);
        EXPECT_EQ(User().money, paid ? money - 500000 + 800 : money);
        EXPECT_EQ(User().rank.nobility, paid ? NobilityRank::Baron : NobilityRank::Knight);
        EXPECT_EQ(TimePause::GetCount(), 0);
    }
}

TEST_F(RankTaskTest, ALossIsADeductionHoweverItIsWritten) {
    EXPECT_EQ(RankTask::ReduceLoss("6780,300"), "6780,-300");
    EXPECT_EQ(RankTask::ReduceLoss("6780,-300"), "6780,-300");
    EXPECT_EQ(RankTask::ReduceLoss("6780,300;6093,5"), "6780,-300") << "the first entry only";
    // An amount that is not a number gives an empty result, so a caller must test it before use.
    // The call below may dereference directly because its text is known to be valid.
    EXPECT_FALSE(RankTask::ReduceLoss("6780,lots"));
    const int32_t before = Contribution();
    // SetGift adds what it is given, so the sign made negative by ReduceLoss is what turns the
    // entry into a deduction.
    TaskBag::SetGift(*RankTask::ReduceLoss("6780,300"));
    EXPECT_EQ(Contribution(), before - 300);
}

TEST_F(RankTaskTest, TheConditionsByTask) {
    struct Case {
        const char* id;
        int invested, occupied;
        bool met;
    };
    // Pairs just below and at the threshold fix each limit: two investments for ranktask_1 and
    // five ports for ranktask_4. High counts of both leave ranktask_2 unmet, since it is settled
    // on money.
    for (const Case& c : {Case{"ranktask_0", 0, 0, false}, Case{"ranktask_0", 1, 0, true}, Case{"ranktask_1", 1, 0, false},
                          Case{"ranktask_1", 2, 0, true}, Case{"ranktask_2", 9, 99, false}, Case{"ranktask_4", 0, 4, false},
                          Case{"ranktask_4", 0, 5, true}, Case{"ranktask_6", 0, 10, true}}) {
        // The list holds the same port several times, so its length is what counts. Zero leaves it
        // empty.
        User().portsInvested.assign(static_cast<size_t>(c.invested), "32221");
        User().rank.allOccupyPort = c.occupied;
        EXPECT_EQ(RankTask(c.id).ConditionMet(), c.met) << c.id << " " << c.invested << " " << c.occupied;
    }
}

}  // namespace
