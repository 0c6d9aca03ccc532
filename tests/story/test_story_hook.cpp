// The story hook and the main chain: which reports a waiting step takes, what the battle-won report
// does when none does, delayed steps, the callbacks and pause levels, and the chain's ends.
#include "data/rows/npc/Sfleet.h"
#include "engine/core/Log.h"
#include "engine/ui/Graphic.h"
#include "shell/cache/LanguageUtil.h"
#include "tests/story/StoryFixture.h"

namespace {

// Each row sets the waiting step afresh, sends one report and expects the return value and the box
// to agree, then the chain to move to t_end or stay put. A named field has to match along with the
// others: t_gov takes place 32223 with sub 7 but not sub 6, and t_nation refuses PengLai at 1002
// just as it refuses Ice at 1001.
TEST_F(StoryTest, AStepTakesTheReportsItsTypeListNames) {
    struct Case {
        const char* step;
        const char* code;
        const char* place;
        const char* sub;
        CountryType nation;
        // Serves for the return value, the open box and the move alike, so a step that reports
        // false and still opens something, like the delayed one below, can't be a row here.
        bool taken;
    };
    const Case cases[] = {
        {"t_gov", "2", "32223", "7", CountryType::Country_None, true},   // "99999": any port's government
        {"t_gov", "2", "32223", "6", CountryType::Country_None, false},
        {"t_code", "6", "", "", CountryType::Country_None, true},        // only the code is named
        {"t_code", "6", "x", "y", CountryType::Country_Ice, true},
        {"t_nation", "3", "1001", "1", CountryType::Country_PengLai, true},  // nation as decimal text
        {"t_nation", "3", "1001", "1", CountryType::Country_Ice, false},
        {"t_nation", "3", "1002", "1", CountryType::Country_PengLai, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.step) + " on " + c.code + "," + c.place + "," + c.sub);
        Task().SetMainStory(c.step);
        EXPECT_EQ(Report(c.code, c.place, c.sub, nullptr, c.nation, false), c.taken);
        EXPECT_EQ(BoxOpen(), c.taken);
        ReadAll();
        EXPECT_EQ(Waiting(), c.taken ? "t_end" : c.step);
        EXPECT_EQ(TimePause::GetCount(), 0);
    }
}

// Reporting and moving are two separate moments: the report opens the lines, and the chain moves
// once they have been read.
TEST_F(StoryTest, TheFirstStepPlaysPaysOnCloseAndLightsTheCat) {
    ASSERT_EQ(Waiting(), "mainstory_1");
    const int64_t money = User().money;
    EXPECT_TRUE(Report("1", "32221"));
    EXPECT_EQ(Waiting(), "mainstory_1") << "the chain moves when the lines are read";
    ReadAll();
    EXPECT_EQ(Waiting(), "mainstory_2");
    // After the move curStoryId trails the chain by one: it names the step just played,
    // mainstory_1, while the waiting step is already mainstory_2.
    EXPECT_EQ(Task().curStoryId, "mainstory_1");
    EXPECT_EQ(User().money, money + 1000);
    EXPECT_TRUE(Global::NewMainStroy);
    ASSERT_TRUE(Task().GetLastStory());
    EXPECT_EQ(Task().GetLastStory()->id, "mainstory_1");
}

// Crosses three things: whether the step takes the report, whether the battle was scripted, and
// whether ordinary talk is allowed. The battle chat may fill in only when no step matches; a step
// that matches but fails its conditions keeps it silent.
TEST_F(StoryTest, ABattleWonReport) {
    // Works on a copy of the fleet row, so blanking the win line for one case leaves the table's
    // row whole for the next. A winmes of "0" is how a fleet without a win line is written.
    auto fleet = [](bool winLine) {
        auto f = std::make_shared<Sfleet>(*Sfleet::ById("20003"));
        if (!winLine) f->winmes = "0";
        BattleSceneInitData::npcFleet = f;
        BattleSceneInitData::enemyShipType = NpcTypeName_TypeId::warFleet;
    };
    struct Case {
        const char* what;
        const char* step;
        bool scripted, winLine, normalTalk;
        bool result, box;
        const char* after;
        int callbacks;  // the report's action, once everything is read
    };
    // Reading the last column: in an unscripted battle the action runs after the battle chat but
    // not after a step's own lines. In a scripted battle it runs once in each row, even where no
    // box opens.
    const Case cases[] = {
        {"the step takes it", "t_win", false, true, true, true, true, "t_end", 0},
        {"no match: the battle chat", "t_one", false, true, true, true, true, "t_one", 1},
        {"no match, the royal dialog up", "t_one", false, true, false, false, false, "t_one", 0},
        {"conditions fail: no chat either", "t_winfail", false, true, true, false, false, "t_winfail", 0},
        {"scripted, the step takes it", "t_win", true, true, true, true, true, "t_end", 1},
        {"scripted, conditions fail", "t_winfail", true, true, true, false, false, "t_winfail", 1},
        {"scripted, no match, no win line", "t_one", true, false, true, false, false, "t_one", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The battle's data is static and outlives a row, so it is set again before each report.
        BattleSceneInitData::isStoryBattle = c.scripted;
        BattleSceneInitData::isReal = false;
        fleet(c.winLine);
        Task().SetMainStory(c.step);
        const int64_t money = User().money;
        int calls = 0;
        EXPECT_EQ(Report("3", "1001", "3", [&calls] { ++calls; }, CountryType::Country_None, c.normalTalk), c.result);
        EXPECT_EQ(BoxOpen(), c.box);
        ReadAll();
        EXPECT_EQ(Waiting(), c.after);
        EXPECT_EQ(calls, c.callbacks);
        // The expected pay follows from where the chain ends: rows that reach t_end gain 7, the
        // others must leave the money as it was.
        EXPECT_EQ(User().money, money + (std::string(c.after) == "t_end" ? 7 : 0));
        // Pauses aren't checked in this test, so they are cleared to keep one row's count out of
        // the next.
        TimePause::Clear();
    }
}

// Four steps that all play, reported with an action attached: code 10 runs it once the lines are
// read, while codes 1, 6 and 2 drop it. The pause goes from 1 back to 0 in each case, whether or
// not the action ran.
TEST_F(StoryTest, OnlyTheWaitingReportsHandTheirActionBackAndEveryCodeReleasesItsPause) {
    struct Case {
        const char* step;
        const char* code;
        const char* place;
        int calls;
    };
    for (const Case& c : {Case{"t_one", "1", "32221", 0}, Case{"t_ten", "10", "1001", 1}, Case{"t_code", "6", "", 0},
                          Case{"t_gov", "2", "32221", 0}}) {
        SCOPED_TRACE(c.code);
        Task().SetMainStory(c.step);
        int calls = 0;
        // The code is wrapped in a string so that the text is compared and not the pointer. Code 2
        // sends sub "7" because t_gov refuses other subs.
        EXPECT_TRUE(Report(c.code, c.place, c.code == std::string("2") ? "7" : "", [&calls] { ++calls; }));
        EXPECT_EQ(TimePause::GetCount(), 1) << "the box stops the sea";
        ReadAll();
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(TimePause::GetCount(), 0);
    }
}

// A false result here doesn't mean that nothing happened: the question is open and holds one
// pause. Answering no gives the pause back and leaves the step waiting.
TEST_F(StoryTest, ADelayedStepAsksFirstAndWaitsOnNo) {
    Task().SetMainStory("t_delay");
    // Presses a button of the open question, then runs a frame so that the checks after it see the
    // result.
    auto answer = [this](const char* button) {
        std::string why;
        EXPECT_TRUE(h->Tap("UI/JudgeUI(Clone)/frame/" + std::string(button), &why)) << why;
        h->Step(1);
    };
    EXPECT_FALSE(Report("4", "32221")) << "the side stories are asked too";
    EXPECT_TRUE(UIManager::GetSpecifiedUI("JudgeUI"));
    EXPECT_FALSE(BoxOpen());
    EXPECT_EQ(TimePause::GetCount(), 1);
    answer("judge_button_no");
    EXPECT_EQ(TimePause::GetCount(), 0);
    EXPECT_EQ(Waiting(), "t_delay");

    // The same report asks again, which shows that the no used nothing up.
    EXPECT_FALSE(Report("4", "32221"));
    answer("judge_button_yes");
    EXPECT_EQ(Waiting(), "t_end") << "yes begins the step before its lines";
    EXPECT_TRUE(BoxOpen());
    ReadAll();
    EXPECT_EQ(TimePause::GetCount(), 0);
}

// The question is still unanswered when t_end is found waiting, so the move can't depend on the
// player's answer.
TEST_F(StoryTest, TheRatingStepAsksAndTheChainHasMovedAlready) {
    Task().SetMainStory("mainstory_30");
    EXPECT_TRUE(Report("14"));
    ReadAll();
    EXPECT_EQ(Waiting(), "t_end");
    eng::GameObject* judge = UIManager::GetSpecifiedUI("JudgeUI");
    ASSERT_TRUE(judge);
    eng::GameObject* text = judge->FindDeep("judge_box_text");
    ASSERT_TRUE(text && text->GetComponent<eng::Text>());
    EXPECT_EQ(text->GetComponent<eng::Text>()->text(), LanguageUtil::get("chatId_143"));
}

TEST_F(StoryTest, TheLastStepStaysAndPlaysAgain) {
    Task().SetMainStory("t_end");
    // Made before the reports, because it has to be listening when the message is logged.
    eng::LogCapture log;
    // The second round shows that playing the last step didn't use it up: the same report is taken
    // again.
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(Report("8"));
        ReadAll();
        EXPECT_EQ(Waiting(), "t_end");
    }
    EXPECT_TRUE(log.Contains("没有主线任务了，此行log不应该被显示，请检查代码或者配置"));
}

TEST_F(StoryTest, BrokenStepsAdvanceNothing) {
    eng::LogCapture log;
    // Put in place directly, since SetMainStory ignores an id without a row, as the call further
    // down shows, and couldn't bring the book into this state.
    Task().story = std::make_shared<Story>("no_such_step");
    EXPECT_FALSE(Report("8"));
    EXPECT_EQ(Waiting(), "no_such_step");
    Task().SetMainStory("no_such_step_either");
    EXPECT_EQ(Waiting(), "no_such_step") << "a missing row changes nothing";

    // This step has a row but its talk is missing. The report must fail before a box opens, and
    // the log must name the talk.
    Task().SetMainStory("t_nochat");
    EXPECT_FALSE(Report("6"));
    EXPECT_FALSE(BoxOpen());
    EXPECT_EQ(Waiting(), "t_nochat");
    EXPECT_TRUE(log.Contains("no_such_talk"));

    // Without user data there is no task book, so this part comes last. The two TaskBag calls have
    // nothing to compare: it is enough that they return.
    Grid::userData.reset();
    EXPECT_FALSE(Report("1", "32221"));
    TaskBag::SetGift("6093,5");
    TaskBag::KillPirate();
}

}  // namespace
