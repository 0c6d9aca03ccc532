// Where ports lie and who holds them, the small row lookups of ports, and the loot of a won battle.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/rows/fleet/EquipConf.h"
#include "data/rows/npc/BattleEventFleet.h"
#include "data/rows/research/AncestorSkillConf.h"
#include "data/rows/world/PortConf.h"
#include "engine/core/Log.h"
#include "shell/scene/BattleSceneInitData.h"
#include "shell/scene/PortSceneInitData.h"
#include "shell/util/MathUtil.h"
#include "tests/world/EventsFixture.h"
#include "world/PortBuild.h"
#include "world/PortInfo.h"
#include "world/PortUtil.h"

namespace {
using Strings = std::vector<std::string>;
}

// Reads the port tables and the player's saved state through PortUtil, then rolls the loot of
// beaten fleets. The lookups lead from a port or section id to its area, world and names, and the
// ownership tests change owners with ChangePortBelong and ask again. The loot tests boot with
// edited drop and proloot tables, put the section in ExploreSceneInitData and the fleet in
// BattleSceneInitData, and call GetDrop. GetDrop takes no arguments and works from that shared
// state, so Beaten has to run before each draw from a different fleet.
TEST_F(EventsTest, APortsSectionSeaAreaAndWorldWithTheirNames) {
    EXPECT_EQ(PortUtil::GetArea("32223"), "1002");
    EXPECT_EQ(PortUtil::GetAreaIndex("32223"), "1");
    EXPECT_EQ(PortUtil::GetAreaId("1003"), "2");
    EXPECT_EQ(PortUtil::GetWorldID("32228"), "2");
    EXPECT_EQ(PortUtil::GetWorldName("32223"), "宝蓝世界");
    EXPECT_EQ(PortUtil::GetMapNameByPortId("32223"), Text("Tid_map_1002"));
    EXPECT_EQ(PortUtil::GetAreaNameByPortId("32223"), Text("Tid_area_1"));
    EXPECT_EQ(PortUtil::GetAllMapNum("1"), (Strings{"1001", "1002"}));
    EXPECT_EQ(PortUtil::GetAllPortOfArea("1003"), (Strings{"32225", "32228", "32229"}));
    EXPECT_TRUE(PortUtil::GetAllPortOfArea("9999").empty());
    // The capture has to be open before the lookup, because an unknown id shows both as nullopt
    // and as a logged line naming it.
    eng::LogCapture log;
    EXPECT_EQ(PortUtil::GetWorldID("no_port"), std::nullopt);
    EXPECT_TRUE(log.Contains("no_port")) << log.text();

    EXPECT_EQ(PortUtil::GetStatusName(PortState::Boom), Text("Tid_858"));
    // A state without a name gives an empty string, much as the empty rank and SSS below are worth
    // 0.
    EXPECT_EQ(PortUtil::GetStatusName(static_cast<PortState>(9)), "");
    for (auto [rank, n] : {std::pair{"C", 420}, {"B", 560}, {"A", 700}, {"S", 1400}, {"SS", 2800}, {"", 0}, {"SSS", 0}})
        EXPECT_EQ(PortUtil::GetAcquireContribution(rank), n) << rank;
}

TEST_F(EventsTest, PortRowsLookups) {
    ExchangeFish fish = PortUtil::GetFishByMaterial("7002");
    EXPECT_EQ(fish.id, "fish_2");
    EXPECT_EQ(fish.rate, 4);
    // A miss comes back as an ExchangeFish with an empty id, not as an empty optional like the
    // skill lookup below, so callers have to test the id.
    EXPECT_EQ(PortUtil::GetFishByMaterial("nothing").id, "");

    std::optional<AncestorSkillConf> anc = PortUtil::GetAncestorSkillConf("1", 2);
    ASSERT_TRUE(anc);
    EXPECT_EQ(anc->id, "anc_2");
    EXPECT_FALSE(PortUtil::GetAncestorSkillConf("1", 9));

    const PortBuild yard("yard_1"), farm("farm_1");
    EXPECT_TRUE(PortUtil::GetAllAncestorEquip(yard).empty()) << "nothing studied";
    // One studied skill is asked of three buildings: both yards get the equipment and the farm
    // does not, so the kind of building must match.
    User().rank.AddAncestorSkill("anc_1");
    std::vector<EquipConf> equip = PortUtil::GetAllAncestorEquip(yard);
    ASSERT_EQ(equip.size(), 1u);
    EXPECT_EQ(equip[0].id, "1024");
    EXPECT_EQ(PortUtil::GetAllAncestorEquip(PortBuild("yard_2")).size(), 1u) << "a higher level of the same kind";
    EXPECT_TRUE(PortUtil::GetAllAncestorEquip(farm).empty());

    // Port 32222's girl stands at the pub, and not while the first main stories run.
    std::optional<PortConf> port = PortConf::ById("32222");
    ASSERT_TRUE(port);
    // Starting from an empty list, the size checks below count only the girls that IsAppear adds
    // itself.
    User().allGirls.clear();
    User().task.curStoryId = "mainstory_5";
    EXPECT_EQ(PortUtil::IsAppear(*port, PortBuildId::market), nullptr);
    Girl* girl = PortUtil::IsAppear(*port, PortBuildId::pub);
    ASSERT_TRUE(girl);
    EXPECT_EQ(girl->id, "girl_2");
    EXPECT_EQ(User().allGirls.size(), 1u) << "met for the first time";
    // The result points into allGirls and is no copy, so a change made through it changes the
    // player's own record. Asking again adds no duplicate.
    EXPECT_EQ(PortUtil::IsAppear(*port, PortBuildId::pub), &User().allGirls[0]);
    EXPECT_EQ(User().allGirls.size(), 1u);
    // Going back from mainstory_5 to mainstory_3 hides her again, although she is already in
    // allGirls.
    User().task.curStoryId = "mainstory_3";
    EXPECT_EQ(PortUtil::IsAppear(*port, PortBuildId::pub), nullptr);
    std::optional<PortConf> none = PortConf::ById("32221");
    ASSERT_TRUE(none);
    EXPECT_EQ(PortUtil::IsAppear(*none, PortBuildId::pub), nullptr);
}

TEST_F(EventsTest, PortsHeldByTableNationUntilMetThenBySavedOwner) {
    const CountryType peace = CountryType::Country_Peace, penglai = CountryType::Country_PengLai;
    EXPECT_EQ(PortUtil::GetAliasPortCount("1", peace), 1) << "32223 by its table nation";
    EXPECT_EQ(PortUtil::GetAliasPortCount("1", penglai), 1) << "32221";
    EXPECT_TRUE(User().mapDataDictionary.empty()) << "counting creates no saved state";

    Meet("1002", "32223");
    // One port moves from Peace to PengLai, so the counts of 1 and 1 become 0 and 2.
    UserData::ChangePortBelong("1002", "32223", penglai);
    EXPECT_EQ(PortUtil::GetAliasPortCount("1", peace), 0);
    EXPECT_EQ(PortUtil::GetAliasPortCount("1", penglai), 2);
    EXPECT_EQ(PortUtil::GetAliasPortCount("1", CountryType::Country_God), 1) << "32224, not met, by its table";
    EXPECT_EQ(PortUtil::GetAllAliasPortCount(CountryType::Country_Ice), 2) << "32222 and 32228 over both areas";

    // An unknown port id answers true for both nations asked, so a true result does not prove that
    // the port exists.
    EXPECT_TRUE(PortUtil::IsPortOccupy("no_such_port", peace));
    EXPECT_TRUE(PortUtil::IsPortOccupy("no_such_port", penglai));
    EXPECT_TRUE(PortUtil::IsPortOccupy("32224", CountryType::Country_God));
    // Counting left mapDataDictionary empty, but this question leaves saved state behind, so it is
    // not a pure read.
    EXPECT_TRUE(User().GetPortInfoByMapId("1002", "32224")) << "asking the owner meets the port";
    EXPECT_FALSE(PortUtil::IsPortOccupy("32224", penglai));
}

TEST_F(EventsTest, ASeaAreaIsOccupiedWhenEveryMetPortIsTheNationsOwnByTableAndOwner) {
    // The player is of PengLai (31005). Nothing met in area 2: every port without state is skipped.
    EXPECT_TRUE(PortUtil::OccupySeaArea("2"));
    EXPECT_TRUE(PortUtil::OccupySea(World::KuLouHai));
    // Having no areas to check gives false, whereas an area whose ports all lack state gives true,
    // so the two levels treat emptiness differently.
    EXPECT_FALSE(PortUtil::OccupySea(static_cast<World>(3))) << "a world without sea areas";

    Meet("1001", "32221");  // a palace, skipped whoever holds it
    UserData::ChangePortBelong("1001", "32221", CountryType::Country_Ice);
    EXPECT_TRUE(PortUtil::OccupySeaArea("1"));
    Meet("1001", "32222");  // Ice Kingdom's port, conquered: not the nation's own by table
    UserData::ChangePortBelong("1001", "32222", CountryType::Country_PengLai);
    // A single met port that fails is enough to turn the area false, and the world around it as
    // well.
    EXPECT_FALSE(PortUtil::OccupySeaArea("1"));
    EXPECT_FALSE(PortUtil::OccupySea(World::BaoLanWorld));
}

namespace {
// A beaten fleet of rank C dropping row `drop`.
void Beaten(NpcTypeName_TypeId kind, const std::string& drop, bool story) {
    auto fleet = std::make_shared<BattleEventFleet>();
    fleet->id = "test_fleet";
    fleet->rank = "C";
    fleet->drop = drop;
    // These members are static and outlast the call, so they describe the beaten fleet until the
    // next call replaces them. The shared pointer keeps the fleet alive after the function
    // returns.
    BattleSceneInitData::npcFleet = fleet;
    BattleSceneInitData::enemyShipType = kind;
    BattleSceneInitData::isStoryBattle = story;
}
}  // namespace

TEST_F(EventsTest, LootKeysNameTheFleetKindAndRank) {
    // Kinds 4 and 11 have no word of their own and fall back to their number. The key is also a
    // column name in proloot, as pfleet_C is in the next test.
    for (auto [kind, key] : {std::pair{1, "pfleet_C"}, {2, "mfleet_C"}, {3, "todo_C"}, {5, "monster_C"}, {6, "pgift_C"},
                             {7, "rfleet_C"}, {8, "hfleet_C"}, {4, "4_C"}, {11, "11_C"}})
        EXPECT_EQ(PortUtil::DropKey(kind, "C"), key);
}

TEST_F(EventsTest, LootAddsRandomDropsUpToSevenAndTheSectionItemOutsideStories) {
    // Builds n distinct entries of item, count and rate, so sure(2) gives s1,1,10000 and
    // s2,1,10000. The test treats a rate of 10000 as certain.
    auto sure = [](int n) {
        Json list = Json::array();
        for (int i = 1; i <= n; ++i) list.push_back("s" + std::to_string(i) + ",1,10000");
        return list;
    };
    BootEdited({{"drop",
                 [&](Json& t) {
                     Json seven = sure(7), six = sure(6);
                     // A rate of 9999 lies just below the sure 10000, so these three go through
                     // the candidate draw and still come up almost every time.
                     for (const char* c : {"c1,1,9999", "c2,1,9999", "c3,1,9999"}) {
                         seven.push_back(c);
                         six.push_back(c);
                     }
                     t["seven"] = {{"id", "seven"}, {"type", "seven"}, {"drop", seven}};
                     t["six"] = {{"id", "six"}, {"type", "six"}, {"drop", six}};
                     // Neither the entry with rate 0 nor the text null may leave a key behind,
                     // which is why the loot is expected to hold 6003 alone.
                     t["sum"] = {{"id", "sum"}, {"type", "sum"}, {"drop", {"6003,5,10000", "6001,3,0", "null"}}};
                     // At rate 1 each of the four almost never comes up, so the draw has to end by
                     // running out of candidates.
                     t["never"] = {{"id", "never"}, {"type", "never"}, {"drop", {"n1,1,1", "n2,1,1", "n3,1,1", "n4,1,1"}}};
                     t["unrated"] = {{"id", "unrated"}, {"type", "unrated"}, {"drop", {"6091,9", "6003,5,10000"}}};
                 }},
                {"proloot", [](Json& t) { t["1001"]["pfleet_C"] = "6003,2,10000"; }}});
    NewStanding();
    // The section's loot row is found by this number, and 1001 is the row whose pfleet_C was
    // edited above.
    ExploreSceneInitData::mapNum = "1001";

    // The monster kind keeps the pfleet_C item out of the next two counts, which are then 7 + 1 =
    // 8 and 6 + 1 = 7. Seven is thus where repeated tries stop, not a cap on the loot.
    Beaten(NpcTypeName_TypeId::monster, "seven", false);
    EXPECT_EQ(PortUtil::GetDrop().size(), 8u) << "seven sure items still try one candidate";
    Beaten(NpcTypeName_TypeId::monster, "six", false);
    EXPECT_EQ(PortUtil::GetDrop().size(), 7u) << "six try until one comes up";

    Beaten(NpcTypeName_TypeId::pirateFleet, "sum", false);
    rows::Dict<int32_t> loot = PortUtil::GetDrop();
    EXPECT_EQ(loot.size(), 1u);
    EXPECT_EQ(loot["6003"], 7) << "the section's 2, then the sure 5 summed onto it";
    Beaten(NpcTypeName_TypeId::pirateFleet, "sum", true);
    loot = PortUtil::GetDrop();
    EXPECT_EQ(loot["6003"], 5) << "a story battle: the drop list only";

    // The loot rolls by rate: an entry without one is left out, by name, and the rest still drops.
    {
        eng::LogCapture log;
        Beaten(NpcTypeName_TypeId::pirateFleet, "unrated", true);
        loot = PortUtil::GetDrop();
        EXPECT_EQ(loot.size(), 1u);
        EXPECT_EQ(loot["6003"], 5);
        EXPECT_TRUE(log.Contains(R"(table "drop" row "unrated" column "drop": "6091,9" is not item,count,rate; left out)"))
            << log.text();
    }

    // Under a clock that stands still every untried candidate still gets its one try, and the
    // draw ends.
    MathUtil::SetClock([] { return int64_t{0}; });
    Beaten(NpcTypeName_TypeId::monster, "never", false);
    EXPECT_TRUE(PortUtil::GetDrop().empty());
    // The frozen clock was set through a static call and would outlast this test body, so it is
    // taken out again here.
    MathUtil::SetClock(nullptr);
}

TEST_F(EventsTest, ASectionWithoutLootRowStillDropsTheFleetsList) {
    BootEdited({{"proloot", [](Json& t) { t.erase("1001"); }}});
    NewStanding();
    ExploreSceneInitData::mapNum = "1001";
    Beaten(NpcTypeName_TypeId::pirateFleet, "r_discovery_A", false);
    // Opened only after the boot, so that the proloot line comes from GetDrop and not from loading
    // the edited table.
    eng::LogCapture log;
    rows::Dict<int32_t> loot = PortUtil::GetDrop();
    EXPECT_TRUE(log.Contains("proloot")) << log.text();
    EXPECT_EQ(loot["6093"], 1500) << "the sure money of the drop list";
}
