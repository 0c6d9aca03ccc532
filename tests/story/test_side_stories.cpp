// Side stories: offers within the limit of five, the walk over the waiting steps, beginnings and
// their chains, the daily countdown and expiry, giving up, the card duel of a closing step, and
// the pause levels of every box.
#include "shell/cache/LanguageUtil.h"
#include "story/StoryHudHooks.h"
#include "tests/story/TaskFixture.h"

namespace {

using SideTest = TaskTest;

// The refusal runs first because it puts the offer back among the waiting steps, ready for the
// second pass. A yes moves side_4 into the book and makes side_5 wait in its place, after which
// the same report finds nothing to offer.
TEST_F(SideTest, AWharfOfferPaysOnYesAndWaitsAgainOnNo) {
    for (bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        const int64_t money = User().money;
        ASSERT_TRUE(Has(Task().sideStorysToTrigger, "side_4"));
        // The report is true as soon as the offer is made, before any answer, so it does not tell
        // whether the step has begun.
        EXPECT_TRUE(Report("2", "32221", "1"));
        EXPECT_EQ(Lines(), std::vector<std::string>{LanguageUtil::get("talk_side_4_1")});
        ASSERT_TRUE(ReadBox()) << "the box stays open with its yes/no row";
        EXPECT_EQ(User().money, money) << "nothing before the answer";
        Answer(yes);
        EXPECT_FALSE(BoxOpen());
        EXPECT_EQ(TimePause::GetCount(), 0);
        EXPECT_EQ(Has(Task().sideStorys, "side_4"), yes);
        EXPECT_EQ(Has(Task().sideStorysToTrigger, "side_4"), !yes);
        EXPECT_EQ(Has(Task().sideStorysToTrigger, "side_5"), yes);
        EXPECT_EQ(User().money, money + (yes ? 300 : 0));
        EXPECT_EQ(Global::NewBlackStroy, yes);
    }
    ASSERT_EQ(Task().sideStorys.size(), 1u);
    EXPECT_EQ(Task().sideStorys[0].timelimit, 30);
    EXPECT_FALSE(Report("2", "32221", "1")) << "begun: never offered again";
}

TEST_F(SideTest, AtTheLimitAnOfferIsRefusedAndAClosingStepStillBegins) {
    Task().marketTask = std::make_shared<MarketTask>(*MarketTaskConf::ById("markettask_1"));
    Task().ranktask = std::make_shared<RankTask>("ranktask_0");
    SideStory lead("side_4");
    lead.killPirateNum = 3;
    // One market task, one rank task and three stories make five, which shows that the limit
    // covers all three kinds together.
    Task().sideStorys = {lead, SideStory("t_a"), SideStory("t_b")};
    Task().sideStorysToTrigger.push_back(SideStory("side_5"));
    EXPECT_FALSE(TaskBag::CanGetNewSideTask());

    // A refused offer returns false although a box opens, and the step must stay in the waiting
    // list to be offered later.
    EXPECT_FALSE(Report("2", "32221", "1"));
    EXPECT_EQ(Lines(), std::vector<std::string>{LanguageUtil::get("chatId_219")});
    ReadAll();
    EXPECT_TRUE(Has(Task().sideStorysToTrigger, "side_4")) << "the offer keeps waiting";
    EXPECT_EQ(TimePause::GetCount(), 0);

    const int64_t money = User().money;
    // A closing step is let through a full book because it frees a place: side_5 pays, takes its
    // lead side_4 out and is itself entered in neither list.
    EXPECT_TRUE(Report("3", "1001", "1"));
    ReadAll();
    EXPECT_FALSE(Has(Task().sideStorys, "side_4")) << "the closing step ends its lead";
    EXPECT_FALSE(Has(Task().sideStorys, "side_5")) << "and is not kept";
    EXPECT_FALSE(Has(Task().sideStorysToTrigger, "side_5"));
    EXPECT_EQ(User().money, money + 1500);
    EXPECT_EQ(TimePause::GetCount(), 0);
}

TEST_F(SideTest, TheWalkSkipsABegunStepsSuccessorAndExaminesAppendedSteps) {
    // A step that begins leaves the list while the walk moves on. When t_a begins, the list
    // becomes t_b, t_c and the walk goes on to t_c, passing over t_b. When t_c begins, the list is
    // t_b, t_d and the walk is at its end, so both wait for another event.
    Task().sideStorysToTrigger = {SideStory("t_a"), SideStory("t_b")};
    EXPECT_TRUE(Report("9", "1"));
    ReadAll();
    EXPECT_EQ(Ids(Task().sideStorys), (std::vector<std::string>{"t_a", "t_c"}));
    EXPECT_EQ(Ids(Task().sideStorysToTrigger), (std::vector<std::string>{"t_b", "t_d"}));
    EXPECT_EQ(TimePause::GetCount(), 0) << "each box gives its level back";
    EXPECT_TRUE(Report("9", "1"));
    ReadAll();
    EXPECT_TRUE(Has(Task().sideStorys, "t_b")) << "the next event reaches it";
}

TEST_F(SideTest, TwoOffersOnOneEventEachBeginTheirOwnStep) {
    Task().sideStorysToTrigger = {SideStory("t_o1"), SideStory("t_o2")};
    // One event queues two boxes. Each answer must reach the step its own box was opened for, so
    // the yes begins t_o1 and the later no leaves t_o2 waiting.
    EXPECT_TRUE(Report("9", "5"));
    ASSERT_TRUE(ReadBox());
    Answer(true);
    EXPECT_EQ(Ids(Task().sideStorys), std::vector<std::string>{"t_o1"});
    ASSERT_TRUE(ReadBox());
    Answer(false);
    EXPECT_EQ(Ids(Task().sideStorys), std::vector<std::string>{"t_o1"});
    EXPECT_TRUE(Has(Task().sideStorysToTrigger, "t_o2"));
    EXPECT_EQ(TimePause::GetCount(), 0);
}

TEST_F(SideTest, AnOfferOnLeavingPortBeginsWithoutAsking) {
    EXPECT_TRUE(Report("4", "32221"));
    // False tells that the box closed without asking, so the step begins with no call to Answer.
    EXPECT_FALSE(ReadBox()) << "no yes/no row";
    ReadAll();
    EXPECT_TRUE(Has(Task().sideStorys, "side_6"));
    EXPECT_TRUE(Has(Task().sideStorysToTrigger, "side_7"));
    EXPECT_EQ(TimePause::GetCount(), 0);
}

TEST_F(SideTest, ADuelClosingStepOpensItsDuelAndBeginsOnlyWhenWon) {
    std::vector<std::string> duels;
    // The hook only records the request and never reports a win, so the step is left as after a
    // lost duel. It captures a local by reference and must be cleared before the test ends.
    StoryHudHooks::taskDuel = [&](const std::string& deck, const SideStory& s) { duels.push_back(deck + "/" + s.id); };
    Task().sideStorys = {SideStory("side_6")};
    Task().sideStorysToTrigger = {SideStory("side_7")};
    // The return value differs from that of an ordinary step: the talk opens, but nothing has
    // begun until the duel is won.
    EXPECT_FALSE(Report("2", "32222", "3")) << "a duel step does not count as begun";
    ReadAll();
    EXPECT_EQ(duels, std::vector<std::string>{"deck_6001/side_7"});
    EXPECT_TRUE(Has(Task().sideStorysToTrigger, "side_7")) << "a lost duel leaves it waiting";
    EXPECT_TRUE(Has(Task().sideStorys, "side_6"));
    EXPECT_EQ(TimePause::GetCount(), 0);
    EXPECT_TRUE(TaskBag::CheckHavaCardBattle(SideStory("side_7")));
    EXPECT_FALSE(TaskBag::CheckHavaCardBattle(SideStory("side_5")));
    StoryHudHooks::taskDuel = nullptr;
}

TEST_F(SideTest, TheCountdownExpiresAStoryWithItsTitle) {
    SideStory three("side_8");
    Task().sideStorys = {SideStory("side_4"), three};
    // Zero is the last valid day, and the next count takes it to -1, which ends the story.
    Task().sideStorys[0].timelimit = 0;  // side_4 runs 30 days; here its last
    Task().sideStorysToTrigger = {SideStory("side_13"), SideStory("side_5")};
    Task().sideStorys.push_back(SideStory("t_a"));  // no days: never runs out
    // The results run from the back of the book to the front: t_a has no days and gives 0, side_8
    // goes from 3 to 2, and side_4 goes from 0 to -1 and expires.
    EXPECT_EQ(TaskBag::SideTaskConsume(), (std::vector<int32_t>{0, 2, -1}));
    ASSERT_TRUE(BoxOpen());
    const std::string title = LanguageUtil::get("side_4_title");
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_NE(Lines()[0].find(title), std::string::npos) << Lines()[0];
    ReadAll();
    EXPECT_EQ(TimePause::GetCount(), 0);
    EXPECT_EQ(Ids(Task().sideStorys), (std::vector<std::string>{"side_8", "t_a"}));
    // Only side_5, which follows the expired side_4, is removed. The unrelated side_13 keeps
    // waiting.
    EXPECT_EQ(Ids(Task().sideStorysToTrigger), std::vector<std::string>{"side_13"}) << "its next step goes with it";
    EXPECT_EQ(TaskBag::SideTaskConsume(), (std::vector<int32_t>{0, 1}));
    // side_8 reaches 0 here and is still in the book without a box; the following call takes it to
    // -1 and ends it.
    EXPECT_EQ(TaskBag::SideTaskConsume(), (std::vector<int32_t>{0, 0}));
    EXPECT_FALSE(BoxOpen());
    EXPECT_EQ(TaskBag::SideTaskConsume(), (std::vector<int32_t>{0, -1}));
    ReadAll();
    EXPECT_EQ(Ids(Task().sideStorys), std::vector<std::string>{"t_a"});
    EXPECT_EQ(TimePause::GetCount(), 0);
}

TEST_F(SideTest, GivingUpEndsTheChainForGood) {
    ASSERT_TRUE(Report("2", "32221", "1"));
    ASSERT_TRUE(ReadBox());
    Answer(true);
    // Giving up takes the story out of the book and its next step out of the waiting list, so the
    // chain cannot go on from side_5.
    Task().GiveUpSideStory(Task().sideStorys.at(0));
    EXPECT_TRUE(Task().sideStorys.empty());
    EXPECT_FALSE(Has(Task().sideStorysToTrigger, "side_5"));
    // Rebuilding the waiting steps must not treat the abandoned story as one that was never begun.
    Task().InitNewTask();
    EXPECT_FALSE(Has(Task().sideStorysToTrigger, "side_4")) << "a loaded book does not offer it again";
}

TEST_F(SideTest, TheWharfAndThePortMarksFindTheirOffers) {
    // SideTaskCheck takes no port argument and reads this static value, so it has to be set before
    // each call.
    PortSceneInitData::portTypeId = "32221";
    EXPECT_TRUE(TaskBag::SideTaskCheck());
    PortSceneInitData::portTypeId = "32222";
    EXPECT_FALSE(TaskBag::SideTaskCheck());
    // The port is the same as in the first check, so the rank alone withholds the offer. Baron is
    // restored below before the port mark is looked up.
    User().rank.nobility = NobilityRank::Knight;
    PortSceneInitData::portTypeId = "32221";
    EXPECT_FALSE(TaskBag::SideTaskCheck()) << "an offer that will not speak leaves the wharf its reminder";
    User().rank.nobility = NobilityRank::Baron;
    auto at = TaskBag::CheckSideStory("32221");
    ASSERT_TRUE(at);
    EXPECT_EQ(at->id, "side_4");
    EXPECT_FALSE(TaskBag::CheckSideStory("32299"));
}

TEST_F(SideTest, ANextStepWithoutARowIsAnErrorAndTheStepStillBegins) {
    // This step names a next step that has no row. It still begins and leaves the waiting list,
    // and nothing is appended in its place, so the list ends empty.
    Task().sideStorysToTrigger = {SideStory("t_gone")};
    EXPECT_TRUE(Report("9", "7"));
    ReadAll();
    EXPECT_TRUE(Has(Task().sideStorys, "t_gone"));
    EXPECT_TRUE(Task().sideStorysToTrigger.empty());
    EXPECT_EQ(TimePause::GetCount(), 0);
}

}  // namespace
