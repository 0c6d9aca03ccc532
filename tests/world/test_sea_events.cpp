// Random sea events and arrests: the rounded change, what each effect does to the fleet, the
// day's draw, the popup through the day end, the patrol's pick, its dialogue and battle.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/TimePause.h"
#include "data/rows/npc/Npcbattle.h"
#include "data/rows/npc/Npcfleet.h"
#include "engine/core/Log.h"
#include "governance/HeadUI.h"
#include "shell/scene/BattleSceneInitData.h"
#include "shell/util/MathUtil.h"
#include "tests/world/EventsFixture.h"
#include "world/PortUtil.h"
#include "world/events/JShip.h"
#include "world/events/SailEvent.h"

namespace {

// Boots edited data tables, puts ships into the shared fleet and runs sea events and arrest
// patrols on it. An effect string such as "1,-0.1" is parsed into a drop list of type and rate;
// GetEffectNumber previews the rounded amounts, and ChangeDrop writes them to the ships, the
// fleet's stores or the user. BootShips has to come before Join, as it sets the ship's figures and
// makes room for more ships. The arrest tests read their results from static fields of
// BattleSceneInitData, which outlive a call and so are reset first.
class SeaEventTest : public EventsTest {
protected:
    // Ship 2104 with a hull of 100 and room for `crew` sailors.
    void BootShips(int crew) {
        BootEdited({{"ship", [](Json& t) { t["2104"]["edc"] = "80"; }},
                    {"sailorroom", [crew](Json& t) { t["1"]["maxsa"] = std::to_string(crew); }}});
        NewStanding();
        RealEvents();
        User().characterSkill.characterSkillsLearned.push_back(1);  // room for a third ship
    }
    ShipPtr Join() {
        ShipPtr ship = User().AddShipToShipBag("2104", false, true);
        EXPECT_TRUE(ship);
        if (ship) {
            EXPECT_TRUE(Fleet().AddShipFromShipBag(ship->UUID, -1));
        }
        Fleet().UpdateData(false);
        return ship;
    }
    static SailEvent Effect(const std::string& effect) {
        SailEventConf row;
        row.id = "t";
        row.effect = effect;
        return SailEvent(row);
    }
};

}  // namespace

// The result is the next whole number away from zero, and a value that is already whole moves on
// by one: 4.2 gives 5, 5.0 gives 6, -12.0 gives -13. At zero the rate's sign decides, so 0.5 gives
// 1 while -0.5 and 0 give 0.
TEST(RoundedChange, RoundsAwayFromZeroAndOneMoreWhenWhole) {
    struct Case {
        float a, rate;
        int32_t want;
    } cases[] = {
        {4.2f, 0.1f, 5},  {5.0f, 0.1f, 6},   {-0.3f, -0.1f, -1}, {-12.0f, -0.1f, -13},
        {0.0f, 0.5f, 1},  {0.0f, -0.5f, 0},  {0.0f, 0.0f, 0},    {10 * 0.7f, 0.7f, 8},
    };
    for (const Case& c : cases) EXPECT_EQ(SailEvent::RoundedChange(c.a, c.rate), c.want) << c.a << " at " << c.rate;
}

TEST_F(SeaEventTest, CrewAndHullChangeByTheRoundedRateOfTheirMaximum) {
    BootShips(50);
    ShipPtr ship = Join();
    ASSERT_EQ(ship->maxHP, 100) << "the worked values assume a hull of 100";
    ASSERT_EQ(ship->maxSailorNum, 50);

    ship->sailorNum = 3;
    Effect("1,-0.1").ChangeDrop();
    EXPECT_EQ(ship->sailorNum, 0) << "-6 stops at 0";

    // The loss is half of 100 plus one, 51. A hull of 60 keeps 9, but 40 and 51 both end at 1,
    // because a hull stops at 1 where the crew may reach 0.
    for (auto [hull, after] : {std::pair{40, 1}, {51, 1}, {60, 9}}) {
        ship->hp = hull;
        Effect("2,-0.5").ChangeDrop();
        EXPECT_EQ(ship->hp, after) << "hull " << hull << " less 51";
    }

    // A gain fills the rooms and no more; the preview keeps the rounded amount.
    ship->sailorNum = 48;
    SailEvent gain = Effect("1,0.1");
    EXPECT_EQ(gain.GetEffectNumber(), std::vector<int32_t>{6});
    gain.ChangeDrop();
    EXPECT_EQ(ship->sailorNum, 50);
    EXPECT_EQ(Fleet().totalSailorNum, 50) << "the fleet refreshed";
}

TEST_F(SeaEventTest, ARepeatedTypeKeepsItsFirstRateAndOtherTypesChangeNothing) {
    BootShips(50);
    Join();
    Fleet().totalWater = 0;
    const int64_t max = Fleet().getMaxWaterNum(-1);
    ASSERT_GT(max, 0);
    SailEvent twice = Effect("4,0.2;9,0.5;4,0.5");
    ASSERT_EQ(twice.dropList.size(), 2u);
    EXPECT_FLOAT_EQ(twice.dropList["4"], 0.2f);
    // Type 9 stays in the list with a preview of 0, and the second rate for type 4 is dropped
    // rather than added to the first.
    EXPECT_EQ(twice.GetEffectNumber(), (std::vector<int32_t>{SailEvent::RoundedChange(max * 0.2f, 0.2f), 0}));
    twice.ChangeDrop();
    EXPECT_EQ(Fleet().totalWater, SailEvent::RoundedChange(static_cast<float>(max) * 0.2f, 0.2f));

    const int32_t honour = User().exploreHonor;
    // For type 6701 the number is an amount and not a rate: 15.9 is cut to 15, with no step away
    // from zero.
    Effect("6701,15.9").ChangeDrop();
    EXPECT_EQ(User().exploreHonor, honour + 15);
}

// Rounding happens for each ship before the sum: 20 x 0.05 is 1, which becomes 2, and three ships
// make 6. Rounding the fleet's total of 3 would give 4.
TEST_F(SeaEventTest, ThePreviewSumsEveryShip) {
    BootShips(20);
    for (int i = 0; i < 3; ++i) Join();
    ASSERT_EQ(Fleet().ships.size(), 3u);
    EXPECT_EQ(Effect("1,0.05").GetEffectNumber(), std::vector<int32_t>{6});
}

TEST_F(SeaEventTest, AnEffectThatDoesNotParseNamesItsRowAndBringsNoEvent) {
    // The inputs lack a rate, have a rate that is no number, and follow a good entry with a broken
    // one, so one bad entry rejects the whole effect.
    for (const char* effect : {"1", "1,abc", "1,-0.1;2"}) {
        SCOPED_TRACE(effect);
        SailEventConf row;
        row.id = "bad_row";
        row.effect = effect;
        eng::LogCapture log;
        EXPECT_FALSE(SailEvent::Make(row));
        EXPECT_TRUE(log.Contains("bad_row")) << log.text();
    }
    BootEdited({{"sailevent", [](Json& t) { t["3"]["effect"] = "4;-0.2"; }}});
    EXPECT_FALSE(PortUtil::GetSailEvent("1"));
}

TEST_F(SeaEventTest, TheDrawTakesTheFirstEventWhoseChanceCoversWhatIsLeft) {
    auto make = [](const char* id, int32_t rate) {
        SailEventConf row;
        row.id = id;
        row.rate = rate;
        row.effect = "4,0.1";
        return SailEvent::Make(row);
    };
    const std::vector<std::shared_ptr<SailEvent>> two = {make("a", 3000), make("b", 2000)};
    // Rates are taken off r in list order, and an event wins when its rate is at least what is
    // left. With r 3001, a leaves 1, which b covers; 5000 leaves exactly 2000 and still gives b;
    // 5001 is past both and gives none.
    for (auto [r, want] : {std::pair{0, "a"}, {3000, "a"}, {3001, "b"}, {5000, "b"}, {5001, ""}, {9999, ""}}) {
        std::shared_ptr<SailEvent> got = PortUtil::PickSailEvent(two, r);
        EXPECT_EQ(got ? got->id : "", want) << "r " << r;
    }

    // Sea areas are whole entries of the list: "15" is not area 5.
    BootEdited({{"sailevent", [](Json& t) {
                     for (auto& [key, row] : t.items()) row["area"] = "3";
                     t["1"]["area"] = "2,15";
                     // With the other rows moved to area 3, this chance of 10000 makes the draw
                     // for area 15 certain.
                     t["1"]["chance"] = "10000";
                 }}});
    EXPECT_FALSE(PortUtil::GetSailEvent("5"));
    EXPECT_FALSE(PortUtil::GetSailEvent("1"));
    std::shared_ptr<SailEvent> found = PortUtil::GetSailEvent("15");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->id, "1");
}

TEST_F(SeaEventTest, TheFifteenthSeaDayShowsTheEventAndClosingItAppliesIt) {
    BootShips(50);
    Join();
    Cal().seadays = 14;
    EndDays(1);
    h->Step(2);
    ASSERT_TRUE(UIManager::GetSpecifiedUI("FloatEvent")) << "area 1's chances add up to 10000";
    // The open panel holds one level of the pause, and closing it has to give that level back or
    // game time stays stopped.
    EXPECT_EQ(TimePause::GetCount(), 1);
    ASSERT_TRUE(PressEventPanel());
    EXPECT_EQ(TimePause::GetCount(), 0);
    EXPECT_EQ(Cal().seadays, 15);

    // The end text names the preview's amounts without their signs.
    SailEvent scurvy("1");
    EXPECT_EQ(SailEventUI::EndText(scurvy), "6名船员病倒了。");
}

TEST_F(SeaEventTest, APatrolByTheArrestNumber) {
    // Thresholds are inclusive: 9999 brings no patrol, 10000 the first, and 50000 moves on to the
    // second.
    struct Case {
        int number;
        const char* want;
    } cases[] = {{0, ""}, {9999, ""}, {10000, "jship_1"}, {49999, "jship_1"}, {50000, "jship_2"}, {1000000, "jship_6"}};
    for (const Case& c : cases) EXPECT_EQ(JShip::isTrigger(c.number), c.want) << c.number;

    struct Rob {
        const char* rank;
        int32_t num;
    } robs[] = {{"C", 10000}, {"B", 50000}, {"A", 100000}, {"S", 500000}, {"SS", 1000000}, {"", 0}, {"D", 0}};
    for (const Rob& r : robs) EXPECT_EQ(JShip::GetRobNum(r.rank), r.num) << r.rank;

    // Short forms start at twice the unit and cut the remainder: 2000 is the first K and 20000 the
    // first W (ten thousands), so 19999 is 19K and not 2W.
    struct Num {
        int num;
        const char* text;
    } nums[] = {{1999, "1999"}, {2000, "2K"}, {15500, "15K"}, {19999, "19K"}, {20000, "2W"}, {120000, "12W"}};
    for (const Num& n : nums) EXPECT_EQ(HeadUI::GetNumText(n.num), n.text) << n.num;
}

TEST_F(SeaEventTest, AnArrestIsDrawnOnlyWithAnArrestNumber) {
    BootEdited({{"jship", [](Json& t) {
                     t["jship_1"]["portpercent"] = "1.5";
                     t["jship_1"]["robpercent"] = "0";
                 }}});
    NewStanding();
    int draws = 0;
    // Counts the reads of the clock that the random draw uses, and pins it to 0. The lambda refers
    // to the local counter, so it has to be removed before the test returns.
    MathUtil::SetClock([&] {
        ++draws;
        return int64_t{0};
    });
    BattleSceneInitData::isEnterPort = false;
    EXPECT_EQ(JShip::IsArrested(true), std::nullopt);
    EXPECT_EQ(draws, 0) << "no draw without an arrest number";

    User().rank.arrestNumber = 20000;
    EXPECT_EQ(JShip::IsArrested(false), std::nullopt);
    EXPECT_FALSE(BattleSceneInitData::isEnterPort);
    EXPECT_EQ(JShip::IsArrested(true), "jship_1");
    EXPECT_TRUE(BattleSceneInitData::isEnterPort);
    EXPECT_GT(draws, 0);
    MathUtil::SetClock(nullptr);
}

TEST_F(SeaEventTest, TheWorstPatrolSaysTheArrestNumberShortThenFights) {
    User().rank.arrestNumber = 15500;
    BattleSceneInitData::Refresh();
    JShip::ShowArrseDiag("jship_6");
    std::string line = Text("elsetalk_bfleet_4_1");
    // replace throws when the placeholder is not found, so a changed text fails here and not in
    // the comparison.
    line.replace(line.find("{a%}"), 4, "15K");
    EXPECT_EQ(ReadChats(), std::vector<std::string>{"npc: " + line + " | " + Text("elsetalk_bfleet_4_2")});
    ASSERT_TRUE(BattleSceneInitData::npcFleet) << "the battle follows the dialogue";
    EXPECT_EQ(BattleSceneInitData::npcFleet->id, "pfleet_2");
    EXPECT_EQ(BattleSceneInitData::enemyShipType, NpcTypeName_TypeId::bFleet);
    ASSERT_TRUE(BattleSceneInitData::npcbattle);
    EXPECT_EQ(BattleSceneInitData::npcbattle->id, "4") << "the fleet's level 4 over the section's 1";

    // Any other patrol says the common line.
    BattleSceneInitData::Refresh();
    JShip::ShowArrseDiag("jship_1");
    std::vector<std::string> seen = ReadChats();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NE(seen[0].find("15K"), std::string::npos) << seen[0];
    EXPECT_EQ(BattleSceneInitData::npcFleet->id, "pfleet_1");
}
