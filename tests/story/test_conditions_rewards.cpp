// Trigger conditions and kill counters, reward lists, and the story battles they start.
#include "data/rows/npc/Sfleet.h"
#include "data/rows/story/BaseTaskConf.h"
#include "data/rows/story/StoryConf.h"
#include "engine/core/Log.h"
#include "shell/scene/LoadingSceneInitData.h"
#include "tests/story/StoryFixture.h"
#include "world/Map.h"

namespace {

// Runs a condition cell through the same two calls for both kinds of step: ReadStatus parses it,
// IfTriggerStory judges it. Note the order: IfTriggerStory takes the side step before the main
// one, this helper after it.
bool Holds(const std::string& cell, const Story* main, const SideStory* side = nullptr) {
    return TaskBag::IfTriggerStory(BaseTaskConf::ReadStatus(cell), side, main);
}

// A list holds only when each of its entries does. Honour 100 and money 500 sit right on the
// limits, so "1,100" holds and "1,101" does not, and "6093,501" fails by one.
TEST_F(StoryTest, ConditionsCombineEveryCodeInOrder) {
    User().battleHonor = 100;
    User().money = 500;
    Story step("t_code");
    struct Case {
        const char* cell;
        bool holds;
    };
    const Case cases[] = {
        {"", true},
        {"1,100", true},
        {"1,101", false},
        {"1,100;9,disc_1", false},  // the discovery is not held
        {"9,disc_1;1,100", false},  // in either order
        {"4,500", true},
        {"6093,501", false},
        {"5,7", true},              // a code of no condition
        {"20,7", true},             // a formation with no captain skill to learn
        {"22,fish_1", false},
        {"1,1;1,2", true},          // merged into "1,2": no integer, read as 0
        {"1,99999999999", true},    // past 32 bits: 0 as well
        {"18,5001", false},         // an odd pair list
    };
    for (const Case& c : cases) EXPECT_EQ(Holds(c.cell, &step), c.holds) << c.cell;
    // The key is now in the bag with a count of 0, which shows that the count decides and not the
    // presence of the key.
    User().fishBag["fish_1"] = 0;
    EXPECT_FALSE(Holds("22,fish_1", &step)) << "an entry of 0 fish";
    User().discovryBag.emplace_back("disc_1");
    EXPECT_TRUE(Holds("1,100;9,disc_1", &step));
    eng::LogCapture log;
    // This cell already ran in the table above; it is judged again here only to catch the message
    // about the merged entry.
    Holds("1,1;1,2", &step);
    EXPECT_TRUE(log.Contains("statusList [1]:1,2"));
}

// A main step is judged by its own kill counters, a side step by those of its lead, looked up
// among the running side steps. Here side_1 has no lead and side_2 is led by side_1.
TEST_F(StoryTest, KillRulesForTheMainStepAndForLedAndLeadlessSideSteps) {
    Story main("t_code");
    SideStory leadless("side_1"), closing("side_2");
    EXPECT_FALSE(Holds("12,2", &main));
    main.killPirateNum = 2;
    EXPECT_TRUE(Holds("12,2", &main));
    EXPECT_FALSE(Holds("26,1,2", &main)) << "no entry for the area counts 0";
    // The total and the count by area are kept apart: killPirateNum is already 2, yet "26,1,2"
    // fails until area "1" has its own entry.
    main.killPirateNumDic["1"] = 2;
    EXPECT_TRUE(Holds("26,1,2", &main));
    EXPECT_FALSE(Holds("26,1", &main)) << "a short area entry";

    EXPECT_TRUE(Holds("12,5;26,9,5", nullptr, &leadless)) << "no lead: the kill codes add nothing";
    EXPECT_FALSE(Holds("12,2", nullptr, &closing)) << "its lead is not under way";
    SideStory lead("side_1");
    lead.killPirateNum = 2;
    // The list takes a copy, so the counter has to be set before this line.
    Task().sideStorys.push_back(lead);
    EXPECT_TRUE(Holds("12,2", nullptr, &closing));
    EXPECT_FALSE(Holds("26,1,1", nullptr, &closing)) << "the lead has no entry for the area";
}

TEST_F(StoryTest, KillsCountIntoRunningTasksOnly) {
    Task().SetMainStory("t_area");
    Task().sideStorys.emplace_back("side_1");
    TaskBag::KillPirate();
    EXPECT_EQ(Task().story->killPirateNum, 1);
    EXPECT_TRUE(Task().story->killPirateNumDic.empty()) << "no map: no area";
    // The area comes from the current map. The first kill, with no map, went into the total alone;
    // the next makes the total 2 and the count for area "1" 1.
    Grid::map = std::make_shared<Map>();
    Grid::map->mapConf.area = "1";
    TaskBag::KillPirate();
    TaskBag::KillMonster();
    TaskBag::KillMonster();
    TaskBag::KillMfleet();
    // Main and side steps share the counters of BaseTask, so one loop can check both.
    for (const BaseTask* t : {static_cast<const BaseTask*>(Task().story.get()),
                              static_cast<const BaseTask*>(&Task().sideStorys[0])}) {
        EXPECT_EQ(t->killPirateNumDic.at("1"), 1) << "an absent entry starts at 1";
        EXPECT_EQ(t->killMonsterNumDic.at("1"), 2);
        EXPECT_EQ(t->killMfleetNum, 1);
    }
    // Relies on InitTask, called in SetUp, leaving at least one step waiting.
    EXPECT_EQ(Task().sideStorysToTrigger[0].killPirateNum, 0) << "a waiting step does not count";
    // The third pirate is the second in area "1", just enough for "26,1,2".
    TaskBag::KillPirate();
    EXPECT_TRUE(Holds("26,1,2", Task().story.get()));
    // The same id again still makes a new step, so the counters do not carry over.
    Task().SetMainStory("t_area");
    EXPECT_EQ(Task().story->killPirateNum, 0) << "a new step starts afresh";
}

TEST_F(StoryTest, RewardListsApplyLeftToRight) {
    const int64_t money = User().money;
    TaskBag::SetGift("0");
    TaskBag::SetGift("");
    TaskBag::SetGift("6,card_battle_1");
    EXPECT_EQ(User().money, money);

    SecretTreasure* held = nullptr;
    for (SecretTreasure& t : User().backpack.GetAllSecretTreasures())
        if (t.id == "treasure_1") held = &t;
    ASSERT_TRUE(held);
    // A treasure already held, with pieces left over, shows that the reward clears the pieces and
    // leaves it held.
    held->isAcquire = true;
    held->debrisNumber = 3;
    eng::LogCapture log;
    // The faulty entry stands second on purpose: the contribution of -300 and the 40 money after
    // it must still arrive, which proves that a skipped entry does not end the list.
    TaskBag::SetGift("14,treasure_1;9,5001;15,31001,-300;6093,40");
    EXPECT_TRUE(held->isAcquire);
    EXPECT_EQ(held->debrisNumber, 0);
    EXPECT_TRUE(log.Contains("9,5001")) << "the short goods entry is named and skipped";
    EXPECT_EQ(User().rank.GetContribution(CountryType::Country_Ice), -300) << "no bound on another nation";
    EXPECT_EQ(User().money, money + 40);
}

TEST_F(StoryTest, AStoryBattleAndMoneyInOneList) {
    const int64_t money = User().money;
    // A separate copy of the row, so the pointer comparison below passes only if this very object
    // was left in place.
    auto ours = std::make_shared<Sfleet>(*Sfleet::ById("20004"));
    BattleSceneInitData::npcFleetExtra = ours;
    BattleSceneInitData::key = "fleet_7";
    TaskBag::SetGift("3,10005;6093,500");
    EXPECT_EQ(User().money, money + 500);
    EXPECT_TRUE(BattleSceneInitData::isStoryBattle);
    EXPECT_TRUE(BattleSceneInitData::isReal) << "the own fleet fights";
    EXPECT_EQ(BattleSceneInitData::npcFleetExtra, ours) << "the player's side is left as it was";
    ASSERT_TRUE(BattleSceneInitData::npcFleet);
    EXPECT_EQ(BattleSceneInitData::npcFleet->id, "20003");
    EXPECT_FALSE(BattleSceneInitData::key);
    EXPECT_EQ(LoadingSceneInitData::nextSceneName, "Battle");

    // Clears the flag left by the first battle; without it the check on the unknown id could not
    // tell a refused battle from the earlier one.
    BattleSceneInitData::Refresh();
    eng::LogCapture log;
    TaskBag::StoryBattle("99999");
    EXPECT_FALSE(BattleSceneInitData::isStoryBattle);
    EXPECT_TRUE(log.Contains("no storybattle row 99999"));
}

TEST_F(StoryTest, APortArrivalThatStartsABattle) {
    struct Case {
        const char* step;
        const char* port;
        bool fight;
    };
    // t_fight waits for port 32225 and has a battle in its gift, so only that port gives a fight.
    // t_one does match its port 32221, but its gift is "0".
    for (const Case& c : {Case{"t_fight", "32225", true}, Case{"t_fight", "32221", false}, Case{"t_one", "32221", false}}) {
        Task().SetMainStory(c.step);
        PortSceneInitData::portTypeId = c.port;
        EXPECT_EQ(TaskBag::JudgeEnterPortFight(), c.fight) << c.step << " in " << c.port;
    }
    Task().story.reset();
    EXPECT_FALSE(TaskBag::JudgeEnterPortFight());
}

}  // namespace
