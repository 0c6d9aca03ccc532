// The fishing panel: the cast, the days of waiting and their bite draws, the lost bites, the haul
// and the catch by grade, the pull game, leaving in each state, and the fishing spot's list.
#include "data/rows/items/FishConf.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/ui/Slider.h"
#include "explore/cards/FishingHarvesticonUI.h"
#include "explore/fishing/Fish.h"
#include "explore/fishing/FishAI.h"
#include "explore/fishing/FishingAnimManager.h"
#include "explore/map/TileMapUtil.h"
#include "port/CommonUI.h"
#include "story/TaskBag.h"
#include "tests/explore/FishingFixture.h"

namespace {
// The object has to exist and carry a Slider, since nothing is checked before the read.
float Slider(eng::GameObject* hp) { return hp->GetComponent<eng::Slider>()->value(); }
}  // namespace

// Calls only static functions, so it needs no panel and no fixture.
TEST(FishingChancesTest, BitesByDayAndListedFishByGradeInThousandths) {
    // The index is the day. Through day 5 the chance is 0, from day 6 it is (day - 5) * 50, so day
    // 8 gives 150 and day 15 gives 500. From day 16 on it is 0 again.
    const int bite[] = {0, 0, 0, 0, 0, 0, 50, 100, 150, 200, 250, 300, 350, 400, 450, 500, 0, 0};
    for (int day = 0; day < 18; ++day) EXPECT_EQ(FishingManager::BiteChance(day), bite[day]) << day;
    // The last two pairs, 5 and -1, lie outside the grades and have to give 0 instead of some
    // grade's chance.
    const std::pair<int, int> listed[] = {{0, 100}, {1, 200}, {2, 300}, {3, 400}, {4, 500}, {5, 0}, {-1, 0}};
    for (auto [rank, p] : listed) EXPECT_EQ(FishingManager::ListedFishChance(static_cast<FishingRank>(rank)), p) << rank;
    FishAIRank r;
    // Five grades fold into three tempers: S shares A's, C shares B's, and only SS gets the S
    // temper.
    const std::pair<FishingRank, FishAIRank> tempers[] = {{FishingRank::SS, FishAIRank::S}, {FishingRank::S, FishAIRank::A},
                                                         {FishingRank::A, FishAIRank::A}, {FishingRank::B, FishAIRank::B},
                                                         {FishingRank::C, FishAIRank::B}};
    for (auto [rank, temper] : tempers) {
        ASSERT_TRUE(FishingManager::AIRankOf(rank, r));
        EXPECT_EQ(r, temper);
    }
    // An unknown grade is told by the return value alone. Callers must look at it before they use
    // the out parameter, which is why the loop above asserts on it first.
    EXPECT_FALSE(FishingManager::AIRankOf(static_cast<FishingRank>(9), r));
    EXPECT_FLOAT_EQ(FishingManager::WidthFactor(), 640.0f / 1136.0f);
}

// The common fish "fish_1" is dropped from a list that names others, and comes back as the only
// entry when nothing else is left.
TEST_F(FishingTest, TheSpotListsItsFishWithoutTheCommonOneAndDropsUnknownIds) {
    struct Case {
        const char* type;
        std::vector<std::string> ids;
        bool error;
    };
    // Three ways lead to the lone "fish_1": an empty text, a list of only "fish_1", and a list
    // whose ids are all unknown. Empty entries between commas are skipped without an error, so
    // ",fish_3,,fish_1" gives just "fish_3".
    const Case cases[] = {{"fish_1,fish_2", {"fish_2"}, false},  {"", {"fish_1"}, false},
                          {",fish_3,,fish_1", {"fish_3"}, false}, {"fish_1", {"fish_1"}, false},
                          {"fish_9,fish_4", {"fish_4"}, true},   {"fish_9", {"fish_1"}, true}};
    eng::GameObject* g = eng::GameObject::Create("spot");
    Fish* spot = g->AddComponent<Fish>();
    for (const Case& c : cases) {
        // A fresh capture for each case, so that an error logged for one text cannot count for the
        // next.
        eng::LogCapture log;
        spot->type = c.type;
        EXPECT_EQ(spot->GetFishsId(), c.ids) << c.type;
        // Checked both ways: the unknown id has to be named in the log where there is one, and
        // must not turn up for the other texts.
        EXPECT_EQ(log.Contains("\"fish_9\""), c.error) << c.type;
    }
}

// Follows one pause level from the opening through the cast. It is taken once, kept while the net
// falls, and given back as the wait begins, because the days can only pass on running time.
TEST_F(FishingTest, OpeningHoldsOneLevelAndTheCastReleasesItWhenItsClipEnds) {
    FishingManager* m = Open();
    ASSERT_TRUE(m);
    EXPECT_EQ(TimePause::GetCount(), 1);
    EXPECT_EQ(m->fishingState, FishingState::preparation);
    EXPECT_EQ(TextOf("Textshow"), LanguageUtil::get("Tid_900"));
    EXPECT_TRUE(CommonUI::TeamManagerBlocked()) << "the ship interior waits for the panel";
    ASSERT_TRUE(Tap("Btn1_2"));
    EXPECT_EQ(m->fishingState, FishingState::fallingnet);
    EXPECT_FALSE(Part("Btn1_2")->activeSelf());
    EXPECT_EQ(TimePause::GetCount(), 1) << "the cast still holds the level";
    // Asserted, so that a cast that never ends fails here and not in the day counts below.
    ASSERT_TRUE(h->StepUntil([m] { return m->fishingState == FishingState::wait; }, 600));
    EXPECT_EQ(TimePause::GetCount(), 0);
    // Three days stay below day 6, the first with a bite chance, so no draw has to be forced to
    // keep the wait going.
    EndDays(m, 3);
    EXPECT_EQ(m->waitTime, 3);
    EXPECT_EQ(TextOf("Text6"), "3" + LanguageUtil::get("Tid_845"));
}

// The comparison includes the chance itself: on day 6 a draw of 50 bites and 51 does not.
TEST_F(FishingTest, ADayBitesWhenItsDrawIsAtMostItsChance) {
    struct Case {
        int day, r;
        bool bites;
    };
    // Every day before the one in question draws 999, which never bites.
    const Case cases[] = {{6, 0, true}, {6, 50, true}, {6, 51, false}, {8, 150, true}, {8, 151, false}, {15, 500, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.day) + "/" + std::to_string(c.r));
        // Each case has its own panel, so its day count starts from 0.
        FishingManager* m = Open();
        Cast(m);
        // The first five day ends use no draw, so the forced list below starts with day 6.
        EndDays(m, 5);
        // One 999 for each day from 6 up to the day before the one tested. For day 8 the list
        // becomes 999, 999, 150; for day 6 it holds the tested draw alone.
        std::vector<double> draws(static_cast<size_t>(c.day - 6), 999);
        draws.push_back(c.r);
        MathUtil::ForceDraws(draws);
        // The remaining day ends match the forced draws one to one: for day 8 there are 8 - 5 = 3
        // of each.
        EndDays(m, c.day - 5);
        EXPECT_EQ(MathUtil::ForcedDrawsLeft(), 0u);
        EXPECT_EQ(m->fishingState, c.bites ? FishingState::eat : FishingState::wait);
        // The state changes with the day end itself, while the button and the texts are read a
        // frame later.
        h->Step(1);
        if (c.bites) {
            EXPECT_TRUE(Part("Btn1_2")->activeSelf());
            EXPECT_EQ(TextOf("Btn1_text"), LanguageUtil::get("Tid_1014"));
            EXPECT_EQ(TextOf("Textshow"), LanguageUtil::get("Tid_1013"));
        }
        // The next case opens a new panel and expects no level left over, so this one is closed
        // and the count cleared, whichever state the case ended in.
        FishingUI::Exit();
        h->Step(1);
        TimePause::Clear();
    }
}

// Covers both ends of the wait: the days before the first chance, and the day after the last one,
// when the line comes up empty without a bite.
TEST_F(FishingTest, DayFiveNeverDrawsAndDaySixteenEndsTheWait) {
    FishingManager* m = Open();
    Cast(m);
    // This draw is a marker. It has to be still there after five day ends, which shows that those
    // days do not ask for one.
    MathUtil::ForceDraws({999});
    EndDays(m, 5);
    EXPECT_EQ(MathUtil::ForcedDrawsLeft(), 1u) << "no draw before day 6";
    EXPECT_EQ(m->fishingState, FishingState::wait);
    MathUtil::ForceDraws({999, 999, 999, 999, 999, 999, 999, 999, 999});  // days 7 to 15
    // Eleven more day ends carry the wait from day 5 to day 16, one past the last day with a bite
    // chance.
    EndDays(m, 11);
    EXPECT_EQ(m->fishingState, FishingState::bracingwire);
    EXPECT_EQ(MathUtil::ForcedDrawsLeft(), 0u);
    EXPECT_TRUE(ChatSays("Tid_903"));
    TapThroughChat();
    // The panel gets back to preparation only after the mate's line has been tapped away.
    ASSERT_TRUE(h->StepUntil([m] { return m->fishingState == FishingState::preparation; }, 600));
    EXPECT_EQ(m->waitTime, 0);
    EXPECT_EQ(TimePause::GetCount(), 1) << "the reset holds the idle level again";
}

// A bite is open until the next day end. Without a tap by then the state goes from eat to
// bracingwire, and the fish is lost.
TEST_F(FishingTest, ABiteLeftPastADayEndIsLostAfterTheFailClip) {
    FishingManager* m = Open();
    Cast(m);
    EndDays(m, 5);
    // A draw of 0 is within day 6's chance of 50, so the bite is certain.
    MathUtil::ForceDraws({0});
    EndDays(m, 1);
    ASSERT_EQ(m->fishingState, FishingState::eat);
    EndDays(m, 1);
    EXPECT_EQ(m->fishingState, FishingState::bracingwire);
    // The button goes at once, so a late tap cannot still bring in the lost fish.
    EXPECT_FALSE(Part("Btn1_2")->activeSelf());
    h->Step(10);
    EXPECT_FALSE(UIManager::GetSpecifiedUI("NpcChat")) << "the line comes after the fail clip";
    EXPECT_TRUE(ChatSays("Tid_1015"));
    EXPECT_EQ(m->fishingState, FishingState::preparation);
}

// A day-end chat pauses the frame that ended the day; the next unpaused frame reports no day end.
TEST_F(FishingTest, ADayEndUnderAPauseIsStillActedOn) {
    FishingManager* m = Open();
    Cast(m);
    EndDays(m, 5);
    MathUtil::ForceDraws({0});
    EndDays(m, 1);
    ASSERT_EQ(m->fishingState, FishingState::eat);
    // The day end is handed to the panel by hand, and the pause is added before a frame can run,
    // so the panel has had no chance to act on it.
    m->UpdateFrameCounter(true);
    TimePause::Add();
    h->Step(5);
    EXPECT_EQ(m->fishingState, FishingState::eat) << "paused: the panel does not act";
    TimePause::Reduce();
    // This call reports no day end. The lost bite that follows can therefore come only from the
    // earlier report, which the panel has to remember through the pause.
    m->UpdateFrameCounter(false);
    h->Step(1);
    EXPECT_EQ(m->fishingState, FishingState::bracingwire);
}

// failNum counts the catches in a row that were not listed fish. Once it stands at seven, the next
// catch is a listed one whatever its chance; a listed catch sets it back to 0.
TEST_F(FishingTest, SevenCommonFishThenAListedOneAndReopeningStartsAgain) {
    FishingManager* m = Open(FishingRank::SS, {"fish_2", "fish_4"});
    for (int i = 0; i < 7; ++i) {
        // 999 is above the 100 of "SS", so the catch is the common fish. The second draw sets the
        // number: 2000 gives two, and 3999 further down gives three.
        MathUtil::ForceDraws({999, 2000});
        FishingManager::Catch c = m->DrawCatch();
        EXPECT_EQ(c.id, "fish_1");
        EXPECT_EQ(c.num, 2) << "a common \"C\" fish comes two or three at a time";
    }
    EXPECT_EQ(m->failNum, 7);
    // 999 would miss the chance again, so only the seven misses before it can make this catch a
    // listed one.
    MathUtil::ForceDraws({999, 19999});
    FishingManager::Catch eighth = m->DrawCatch();
    EXPECT_EQ(eighth.id, "fish_4");
    EXPECT_EQ(eighth.num, 1) << "an \"S\" fish comes alone";
    EXPECT_EQ(m->failNum, 0);
    // A draw at the grade's chance (100 for "SS") is a listed fish; one above is not.
    MathUtil::ForceDraws({100, 0, 2999});
    // Three draws are used in order: 100 passes the chance, 0 picks the first id of the list, and
    // 2999 gives two fish.
    FishingManager::Catch listed = m->DrawCatch();
    EXPECT_EQ(listed.id, "fish_2");
    EXPECT_EQ(listed.num, 2) << "a \"B\" fish comes one or two at a time";
    // One above the chance is a miss, so the count starts again from 0 and reaches 1.
    MathUtil::ForceDraws({101, 3999});
    EXPECT_EQ(m->DrawCatch().num, 3);
    EXPECT_EQ(m->failNum, 1);

    FishingUI::Exit();
    // The manager goes with the panel, so `m` must not be used from here until Open returns a new
    // one.
    h->Step(1);
    EXPECT_FALSE(FishingUI::GetInstance()->fishingManager);
    EXPECT_FALSE(CommonUI::TeamManagerBlocked());
    m = Open(FishingRank::SS, {"fish_2"});
    // The old panel was left with a count of 1, so 0 shows that the misses are not carried over to
    // the next one.
    EXPECT_EQ(m->failNum, 0);
}

// Runs the whole way from the cast to the granted fish, and checks the order at its end: card
// closed, fish granted, story told.
TEST_F(FishingTest, TheHaulGrantsTheFishWhenTheCardClosesAndTheStoryHearsSevenAfter) {
    std::vector<std::string> events;
    // -1 is no possible holding, so it tells an event that never came from one that came before
    // the grant, which would leave 0.
    int heldWhenSeven = -1;
    // Stands in for the story check, notes each event and answers false. On "7" it reads the
    // holding at that very moment, since a check after the fact could not show which came first.
    // It refers to this test's locals, so it must not be called once the test is over.
    TaskBag::checkStory = [&](const std::string& event, const std::string& id, const std::string&,
                              const std::function<void()>&, CountryType, bool) {
        events.push_back(event + ":" + id);
        if (event == "7") heldWhenSeven = Grid::userData->GetFishNum(id);
        return false;
    };
    FishingManager* m = Open(FishingRank::A, {"fish_3"});
    // Opening the panel has already told the story "6", with no fish id.
    EXPECT_EQ(events, std::vector<std::string>{"6:"});
    Cast(m);
    EndDays(m, 5);
    MathUtil::ForceDraws({0});
    EndDays(m, 1);
    ASSERT_EQ(m->fishingState, FishingState::eat);
    // A tap on the bite goes straight to the haul; the pull game is not entered on this path.
    ASSERT_TRUE(Tap("Btn1_2"));
    EXPECT_EQ(m->fishingState, FishingState::result);
    EXPECT_EQ(TimePause::GetCount(), 1) << "the haul holds a level";
    EXPECT_FALSE(Part("Btn2")->GetComponent<eng::Button>()->interactable) << "no leaving during the haul";
    MathUtil::ForceDraws({0, 0});  // a listed fish, the first of the list: "fish_3", grade "A"
    ASSERT_TRUE(h->StepUntil([] { return UIManager::GetSpecifiedUI("FishingHarvesticon") != nullptr; }, 600));
    Wait(1.1f);
    // Two taps lead to the fish: the icon opens the card, and the card's report button closes it
    // and hands over the catch.
    ASSERT_TRUE(h->Tap("UI/FishingHarvesticon(Clone)/btn"));
    h->Step(2);
    ASSERT_TRUE(UIManager::GetSpecifiedUI("FishingHarves"));
    EXPECT_EQ(Grid::userData->GetFishNum("fish_3"), 0) << "nothing granted before the card closes";
    eng::GameObject* report = UIManager::GetSpecifiedUI("FishingHarves")->FindDeep("reportBtn");
    ASSERT_TRUE(h->Tap(report->path()));
    h->Step(2);
    EXPECT_EQ(Grid::userData->GetFishNum("fish_3"), 1);
    EXPECT_EQ(heldWhenSeven, 1) << "story \"7\" comes after the grant";
    // Only the last event is compared, so others may come between the opening and the grant.
    EXPECT_EQ(events.back(), "7:fish_3");
    EXPECT_EQ(m->fishingState, FishingState::preparation);
    EXPECT_EQ(TimePause::GetCount(), 1) << "the haul's level released, the reset's taken";
    EXPECT_TRUE(Part("Btn2")->GetComponent<eng::Button>()->interactable);
}

// Leaves the panel in three states. Another holder's level is added in two of them, because a
// release too many would show as a 0 where that level has to remain.
TEST_F(FishingTest, LeavingReleasesOnlyTheLevelThePanelHolds) {
    // In preparation the panel's level goes with it.
    Open();
    ASSERT_EQ(TimePause::GetCount(), 1);
    ASSERT_TRUE(Tap("Btn2"));
    EXPECT_EQ(TimePause::GetCount(), 0);
    EXPECT_FALSE(UIManager::GetSpecifiedUI("FishingUI"));
    EXPECT_FALSE(UIManager::GetSpecifiedUI("FishingAnimUI"));

    // In the water the panel holds none.
    FishingManager* m = Open();
    Cast(m);
    TimePause::Add();  // someone else's
    ASSERT_TRUE(Tap("Btn2"));
    EXPECT_EQ(TimePause::GetCount(), 1);
    // Drops the other holder's level, so that the next part starts from 0.
    TimePause::Clear();

    // During the cast: released once on leaving, and the cast's end never comes.
    m = Open();
    ASSERT_TRUE(Tap("Btn1_2"));
    ASSERT_EQ(m->fishingState, FishingState::fallingnet);
    TimePause::Add();  // someone else's
    ASSERT_TRUE(Tap("Btn2"));
    EXPECT_EQ(TimePause::GetCount(), 1);
    // Gives the cast time to run out. If its end were still handled after the panel has gone, it
    // would release a second level and the count would fall to 0.
    Wait(3);
    EXPECT_EQ(TimePause::GetCount(), 1);
}

// Without food the tap on the cast button brings a chat instead, and the panel stays in
// preparation, ready for another try.
TEST_F(FishingTest, TooFewSuppliesRefuseTheCastWithTheMatesLine) {
    FishingManager* m = Open();
    Grid::userData->team.totalFood = 0;
    ASSERT_TRUE(Tap("Btn1_2"));
    EXPECT_EQ(m->fishingState, FishingState::preparation);
    EXPECT_TRUE(ChatSays("elsetalk_else_11_1"));
    // One level is the panel's own and the other the chat's. Tapping the chat away must give back
    // only the second.
    EXPECT_EQ(TimePause::GetCount(), 2);
    TapThroughChat();
    EXPECT_EQ(TimePause::GetCount(), 1);
    EXPECT_EQ(m->fishingState, FishingState::preparation);
}

// Starts the pull game straight from a newly opened panel, without a cast or a bite. StartHeld
// sets the start time that SecondsInGame measures from, so it has to be called first.
class PullGameTest : public FishingTest {
protected:
    // The pull game with the fish held where the test puts it and the bar left still.
    FishingManager* StartHeld(float fishOffset) {
        FishingManager* m = Open();
        m->GameStart();
        eng::GameObject* fish = Part("fish");
        // Taken off at once, before a frame runs, so that nothing moves the fish from the place it
        // is given below.
        for (FishAI* ai : fish->GetComponents<FishAI>()) eng::Object::DestroyImmediate(ai);
        // With both forces at 0 the bar neither drifts nor is pulled, so the distance to the fish
        // stays as set.
        m->ForceLeft = m->ForceRight = 0;
        eng::Vec3 p = Part("blue")->transform()->position();
        p.x += fishOffset;
        fish->transform()->SetPosition(p);
        t0_ = eng::Time::time();
        return m;
    }
    // Game seconds from the start until the state leaves `game`.
    float SecondsInGame(FishingManager* m) {
        // The result is not looked at. If the game never ends, the time returned is simply too
        // long, and the caller's comparison fails.
        h->StepUntil([m] { return m->fishingState != FishingState::game; }, 2000);
        return static_cast<float>(eng::Time::time() - t0_);
    }
    double t0_ = 0;
};

// With fish and bar held still, the slider moves at a steady rate, so the length of the game gives
// the rate: one run with the fish on the bar, one with it 400 away.
TEST_F(PullGameTest, TheSliderFillsInsideAndEmptiesOutside) {
    FishingManager* m = StartHeld(0);
    EXPECT_EQ(TimePause::GetCount(), 0) << "the pull game runs on game time";
    EXPECT_FLOAT_EQ(Slider(Part("HP")), 25);
    const float fill = SecondsInGame(m);
    // The slider climbs from 25 to 100, which is 75 at 8 a second: 9.375 seconds.
    EXPECT_NEAR(fill, 75.0f / 8.0f, 0.05f);
    EXPECT_EQ(m->fishingState, FishingState::result);
    EXPECT_EQ(TimePause::GetCount(), 1);
    FishingUI::Exit();
    h->Step(1);
    TimePause::Clear();

    m = StartHeld(400);
    h->Step(3);
    // Searched for and not compared whole, since the text may hold more than this line.
    EXPECT_NE(TextOf("Textshow").find(LanguageUtil::get("Tid_1018")), std::string::npos);
    const float empty = SecondsInGame(m);
    // Outside the bar the 25 run out at 10 a second, which takes 2.5 seconds.
    EXPECT_NEAR(empty, 2.5f, 0.05f);
    EXPECT_EQ(m->fishingState, FishingState::bracingwire);
    EXPECT_TRUE(ChatSays("Tid_904"));
}

// Unlike the tests with a held fish, this one keeps the fish's own movement and the bar's forces,
// so that there is something for the pause to freeze.
TEST_F(PullGameTest, APauseFreezesTheBarTheFishAndTheSlider) {
    FishingManager* m = Open(FishingRank::SS);
    m->GameStart();
    h->Step(30);
    EXPECT_FLOAT_EQ(m->ForceRight, 3200) << "the \"S\" temper's forces";
    EXPECT_FLOAT_EQ(m->ForceLeft, 1200);
    // A pull just before the pause, so that the bar is in motion when it has to stop.
    m->fight();
    h->Step(2);
    TimePause::Add();
    // The values are read one frame into the pause, so whatever that frame still settles is not
    // counted as movement.
    h->Step(1);
    const float hp = Slider(Part("HP"));
    const float blue = Part("blue")->transform()->position().x;
    const float fish = Part("fish")->transform()->position().x;
    h->Step(60);
    EXPECT_TRUE(m->barStatic());
    EXPECT_FLOAT_EQ(Slider(Part("HP")), hp);
    EXPECT_FLOAT_EQ(Part("blue")->transform()->position().x, blue);
    EXPECT_FLOAT_EQ(Part("fish")->transform()->position().x, fish);
    TimePause::Reduce();
    h->Step(5);
    EXPECT_FALSE(m->barStatic());
    // Only a change is asked for: the slider may rise or fall, depending on where the fish has
    // swum.
    EXPECT_NE(Slider(Part("HP")), hp);
}

TEST_F(PullGameTest, HoldingTheButtonPullsTheBarRightAndTheWallsStopIt) {
    FishingManager* m = Open(FishingRank::B);
    m->GameStart();
    h->Step(2);
    const float start = Part("blue")->transform()->position().x;
    // Held for 1.5 seconds, long enough for the bar to be tested against the right wall as well as
    // for its direction.
    ASSERT_TRUE(h->Hold(Part("Btn1_2")->path(), 1.5f));
    const float right = Part("fish_area_right")->transform()->position().x;
    const float x = Part("blue")->transform()->position().x;
    EXPECT_GT(x, start);
    // The bar's right edge is taken as 65 * 0.5 = 32.5 beyond its position. The 0.01 allows for
    // rounding.
    EXPECT_LE(x + 65 * 0.5f, right + 0.01f) << "the bar stays inside the swim area";
    h->Step(120);
    EXPECT_LT(Part("blue")->transform()->position().x, x) << "let go, the bar drifts left";
}

// Goes through the real contact with a spot on the map, where the other tests open the panel
// directly. The chat's pause level has to pass to the panel without one being lost or left over.
TEST_F(FishingTest, TheYesOfTheStartFishingChoiceOpensThePanelAndReleasesOnce) {
    Backpack& pack = Grid::userData->backpack;
    pack.SecretTreasure("treasure_5");
    ASSERT_TRUE(pack.GetSecretTreasure("treasure_5"));
    pack.GetSecretTreasure("treasure_5")->lv = 1;
    Ship(10, 10);
    Fish* spot = Touchable<Fish>("fish", 10.15f, 10);
    spot->fishingRank = FishingRank::A;
    spot->type = "fish_1,fish_2";
    ASSERT_TRUE(TileMapUtil::JudgeFishContact());
    h->Step(90);
    ASSERT_EQ(TimePause::GetCount(), 1);
    // The first tap moves the chat on to its choice; the Yes button is tapped after that.
    ASSERT_TRUE(h->Tap("UI/NpcChat(Clone)/background_btn"));
    h->Step(2);
    ASSERT_TRUE(h->Tap("UI/NpcChat(Clone)/yesornotalk/YesBtn"));
    h->Step(2);
    EXPECT_FALSE(UIManager::GetSpecifiedUI("NpcChat"));
    ASSERT_TRUE(UIManager::GetSpecifiedUI("FishingUI"));
    FishingManager* m = FishingUI::GetInstance()->fishingManager.get();
    ASSERT_TRUE(m);
    // The spot's own text names "fish_1" too, but the panel gets the list with the common fish
    // already taken out.
    EXPECT_EQ(m->fishid, std::vector<std::string>{"fish_2"});
    EXPECT_EQ(m->fishingRank, FishingRank::A);
    EXPECT_EQ(TimePause::GetCount(), 1) << "the chat's level given back, the panel's taken";
    EXPECT_FALSE(TileMapUtil::JudgeFishContact()) << "no second contact while the panel is open";
}

// The cast waits for its clip to end, so a clip that cannot play must count as ended, or the panel
// would stay in fallingnet with its pause level held.
TEST_F(FishingTest, AMissingClipLastsNothingAndTheFlowGoesOn) {
    FishingManager* m = Open();
    eng::GameObject* anim = UIManager::GetSpecifiedUI("FishingAnimUI");
    eng::GameObject* f2 = anim->FindDeep("Fishing2");
    // Removed before the cast, so the clip has nothing to play on when the button is tapped.
    eng::Object::DestroyImmediate(f2->GetComponent<eng::Animator>());
    eng::LogCapture log;
    ASSERT_TRUE(Tap("Btn1_2"));
    EXPECT_TRUE(log.Contains("\"Fishing2_1\""));
    h->Step(2);
    EXPECT_EQ(m->fishingState, FishingState::wait);
}
