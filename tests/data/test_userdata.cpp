// The player state: a new game over the sample section, identity and card-run counters, the
// section helpers, the fog of the sections met and the yearly resets.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "data/TimePause.h"
#include "engine/core/Log.h"
#include "shell/dialogue/Role.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/scene/ExploreSceneInitData.h"
#include "shell/scene/PortSceneInitData.h"
#include "tests/data/UserDataFixture.h"
#include "world/CityInfo.h"
#include "world/MapSaveData.h"
#include "world/PortInfo.h"
#include "world/VillagePortInfo.h"

namespace {

using E = SticalPersonEventType;

// A new game the way the title screen starts one.
void NewGame() { Grid::GameStartInit(); }

}  // namespace

TEST_F(UserDataTest, ConstructedStateHoldsTheTableDefaults) {
    // Built directly and not through NewGame, so these are the constructor's values alone. The
    // optional fields must be absent, not merely empty.
    const UserData u;
    EXPECT_EQ(u.money, 0);
    EXPECT_TRUE(u.exploreUnfoldUIExpand);
    EXPECT_FALSE(u.version);
    EXPECT_FALSE(u.gamecenterId);
    EXPECT_FALSE(u.uid);
    EXPECT_FALSE(u.startEventList);
    EXPECT_FALSE(u.rogueLikeCardBag);
    EXPECT_FALSE(u.TryTrainbag);
    EXPECT_TRUE(std::all_of(u.mainPortNum.begin(), u.mainPortNum.end(), [](int32_t n) { return n == 0; }));
    // One counter per area, indexed 0 to 16.
    EXPECT_EQ(u.mainPortNum.size(), 17u);
    EXPECT_TRUE(u.mapDataDictionary.empty());
}

TEST_F(UserDataTest, NewGameSetsUpTheStartSectionPortAndFleet) {
    // Both ids are set before the new game starts because it copies them into the fresh state; the
    // checks further down look for them there.
    GameServiceLogin::SetLocalPlayerId("G:777001");
    Global::uid = "player-0042";
    // A pause left open by the previous run, which the new game must lift.
    TimePause::Add();
    // Holding the old role and state keeps them alive, so a new object cannot land at a freed
    // address and make the comparisons below fail by chance.
    std::shared_ptr<Role> oldRole = Grid::role;
    std::shared_ptr<UserData> oldState = Grid::userData;
    NewGame();
    ASSERT_TRUE(Grid::userData);
    // Taken after NewGame, which puts another state in place; a reference from before would still
    // point at the old one.
    UserData& u = User();
    EXPECT_NE(Grid::userData, oldState);
    EXPECT_NE(Grid::role, oldRole);
    EXPECT_EQ(TimePause::GetCount(), 0);
    EXPECT_EQ(ExploreSceneInitData::mapNum, "1001");
    EXPECT_EQ(Grid::map->mapNum, "1001");

    EXPECT_EQ(u.exploreHonor, 50);
    EXPECT_EQ(u.battleHonor, 0);
    EXPECT_EQ(u.money, 0);
    EXPECT_EQ(u.version, "1805231");
    EXPECT_EQ(u.gamecenterId, "G:777001");
    EXPECT_EQ(u.uid, "player-0042");

    // The section's state exists once, found, and is the very object the loaded map holds.
    ASSERT_EQ(u.mapDataDictionary.size(), 1u);
    auto section = u.mapDataDictionary.at("1001");
    EXPECT_TRUE(section->isFind);
    EXPECT_EQ(Grid::map->mapSaveData, section);
    // Only the home port is looked at: the supply port and the other port before it stay unmet.
    ASSERT_EQ(section->portList.size(), 1u);
    auto home = section->portList.at("32221");
    EXPECT_TRUE(home->isFind);
    EXPECT_EQ(home->portId, "32221");
    EXPECT_EQ(home->countryType, CountryType::Country_PengLai);
    EXPECT_FALSE(home->goodsList.empty());
    EXPECT_EQ(home->goodsGroupPriceRateByTrade.size(), 16u);
    EXPECT_TRUE(section->VillagePortList.empty());

    // Section 1001 lies in area 1: one main port there, none anywhere else.
    for (size_t a = 0; a < u.mainPortNum.size(); ++a) EXPECT_EQ(u.mainPortNum[a], a == 1 ? 1 : 0) << a;

    ASSERT_EQ(u.team.ships.size(), 1u);
    EXPECT_EQ(u.team.ships[0]->shipConf.id, "2104");
    EXPECT_TRUE(u.shipBag.empty());

    EXPECT_EQ(u.rank.countryType, CountryType::Country_PengLai);
    // Contributions exist for the countries from the start, so asking for one the player has never
    // served gives 0.
    EXPECT_EQ(u.rank.allContribution.size(), 7u);
    EXPECT_EQ(u.rank.GetContribution(CountryType::Country_Ice), 0);

    // One secret-treasure record per row, the skill tree by id.
    auto treasures = JsonDataManager::getData("treasure");
    ASSERT_TRUE(treasures);
    EXPECT_EQ(u.backpack.allSecretTreasures.size(), treasures->size());
    EXPECT_TRUE(std::is_sorted(u.characterSkill.characterSkills.begin(), u.characterSkill.characterSkills.end(),
                               [](const auto& a, const auto& b) { return a.id < b.id; }));
    EXPECT_FALSE(u.characterSkill.characterSkills.empty());

    // The list is optional and must be filled by now; the two events may not be the same.
    ASSERT_TRUE(u.startEventList);
    ASSERT_EQ(u.startEventList->size(), 2u);
    EXPECT_NE((*u.startEventList)[0], (*u.startEventList)[1]);

    // The task book: the main story begins, side stories of kind 1 wait in table order.
    EXPECT_EQ(u.task.curStoryId, "mainstory_1");
    // The expected ids are read from the table itself, so a new side story in the sample needs no
    // change here. A row without an stype cell counts as not waiting.
    std::vector<std::string> waiting;
    for (const auto& [key, row] : JsonDataManager::getData("sidestory")->items())
        if (row.value("stype", "") == "1") waiting.push_back(key);
    // Without this check two empty lists would compare equal and prove nothing.
    EXPECT_FALSE(waiting.empty());
    std::vector<std::string> held;
    for (const SideStory& s : u.task.sideStorysToTrigger) held.push_back(s.id);
    EXPECT_EQ(held, waiting);
}

TEST_F(UserDataTest, NewGameWithoutALoadedSectionStillSetsUpTheRest) {
    // With no map loaded there is no section to hang the start port on. The method must log that
    // and carry on, so the honor, version and start events are still set while no section entry is
    // made.
    Grid::map.reset();
    eng::LogCapture log;
    User().StartGameInitData();
    EXPECT_TRUE(log.Contains("no section loaded"));
    EXPECT_TRUE(User().mapDataDictionary.empty());
    EXPECT_EQ(User().exploreHonor, 50);
    EXPECT_EQ(User().version, "1805231");
    EXPECT_TRUE(User().startEventList);
}

TEST_F(UserDataTest, StartEventsAreTwoDifferentOfTheFourDrawnFromTheEngineRandom) {
    // The two start events come from these four, without repeats.
    const std::set<E> pool{E::addMaxHp, E::addCardByHp, E::BeginGiveConstipationByHp, E::addCard};
    std::set<std::pair<E, E>> seen;
    // The seeds are fixed, so the run gives the same draws each time and the count of pairs at the
    // end cannot vary by luck.
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        eng::Random::InitState(seed);
        User().RefreshEventList();
        ASSERT_TRUE(User().startEventList);
        const auto& list = *User().startEventList;
        ASSERT_EQ(list.size(), 2u);
        // Asserts stop at the first bad seed instead of repeating the failure for hundreds more.
        ASSERT_TRUE(pool.count(list[0]) && pool.count(list[1]));
        ASSERT_NE(list[0], list[1]);
        seen.insert({list[0], list[1]});
        // The same seed draws the same list, and a refresh replaces the list rather than adding.
        eng::Random::InitState(seed);
        User().RefreshEventList();
        ASSERT_EQ(*User().startEventList, list);
    }
    // Four choices for the first event and three for the second make 4 * 3 = 12, so neither
    // position favors or excludes an event.
    EXPECT_EQ(seen.size(), 12u);  // every ordered pair of different events
}

TEST_F(UserDataTest, ShortUidsAreReplacedByTheSignedInOne) {
    struct Case {
        std::optional<std::string> saved;
        std::optional<std::string> expected;
    };
    Global::uid = "uid-9000";
    // Five characters is the shortest uid that is kept: "abcd" is replaced, "abcde" stays. Length
    // is counted in characters, not bytes; by bytes the four-character name would measure 12 and
    // wrongly be kept.
    const Case cases[] = {
        {std::nullopt, "uid-9000"},
        {"", "uid-9000"},
        {"abcd", "uid-9000"},
        {"abcde", "abcde"},
        {"航海之王", "uid-9000"},      // four characters, twelve bytes
        {"航海之王者", "航海之王者"},  // five characters
    };
    for (const Case& c : cases) {
        User().uid = c.saved;
        User().ChangeUid();
        EXPECT_EQ(User().uid, c.expected) << c.saved.value_or("(none)");
    }
}

TEST_F(UserDataTest, GameServiceIdIsTakenOnlyWhenUsable) {
    // device is what the game service reports, saved what the state held before, expected what it
    // holds after ChangeGamecenterId.
    struct Case {
        std::optional<std::string> device;
        std::optional<std::string> saved;
        std::optional<std::string> expected;
    };
    // No device id, an empty one and "0" all leave the saved value exactly as it was, even when
    // that is "" or absent. A real device id replaces "abc" or fills a gap, but does not overwrite
    // the saved "G:999999", so a signed-in account keeps its id on a device with another one.
    const Case cases[] = {
        {std::nullopt, std::nullopt, std::nullopt},
        {"0", "", ""},
        {"", "abc", "abc"},
        {"G:123456", "abc", "G:123456"},
        {"G:123456", std::nullopt, "G:123456"},
        {"G:123456", "G:999999", "G:999999"},
    };
    for (const Case& c : cases) {
        GameServiceLogin::SetLocalPlayerId(c.device);
        User().gamecenterId = c.saved;
        User().ChangeGamecenterId();
        EXPECT_EQ(User().gamecenterId, c.expected)
            << c.device.value_or("(none)") << " over " << c.saved.value_or("(none)");
    }
}

TEST_F(UserDataTest, CutGamecenterIdKeepsThePartAfterTheFirstColon) {
    struct Case {
        std::optional<std::string> id;
        std::optional<std::string> cut;
    };
    // The result is the piece between the first colon and the next one, so "T:42:x" gives "42" and
    // not "42:x". An id without a colon is returned whole. "a:" and ":" give an empty text, which
    // is still a value; only a missing id gives none.
    const Case cases[] = {
        {std::nullopt, std::nullopt}, {"G:1234567", "1234567"}, {"plainid", "plainid"},
        {"T:42:x", "42"},             {"a:", ""},               {":", ""},
    };
    for (const Case& c : cases) {
        User().gamecenterId = c.id;
        EXPECT_EQ(User().GetCutGamecenterId(), c.cut) << c.id.value_or("(none)");
    }
}

TEST_F(UserDataTest, CardRunCountersRiseToTheirCaps) {
    UserData& u = User();
    // A call with 5 raises the counter from 0 to 1, so here the argument is not the amount added.
    u.AddTrainNum(5);
    EXPECT_EQ(u.trainNum, 1);
    // The first call reaches the cap of 200 and the second must leave it there.
    u.trainNum = 199;
    u.AddTrainNum(1);
    u.AddTrainNum(1);
    EXPECT_EQ(u.trainNum, 200);

    // This counter does add its argument: 99998 + 3 would be 100001 and is held at 99999.
    u.tryTrainNum = 99998;
    u.AddTryTrainNum(3);
    EXPECT_EQ(u.tryTrainNum, 99999);
    // 5 + 2147483647 does not fit in 32 bits. A plain sum could turn negative and pass under the
    // cap, so the limit has to be applied before or in a wider type.
    u.tryTrainNum = 5;
    u.AddTryTrainNum(2147483647);  // no wrap on the way to the cap
    EXPECT_EQ(u.tryTrainNum, 99999);
}

TEST_F(UserDataTest, PortLookupsCreateOnlyWhatTheirNamesSay) {
    UserData& u = User();
    // This lookup only reads: for an unknown section it returns null and leaves the dictionary
    // empty.
    EXPECT_FALSE(u.GetPortInfoByMapId("1002", "32223"));
    EXPECT_TRUE(u.mapDataDictionary.empty());

    // The similarly named GetPortByMapId does add the section, but no port in it, and so still
    // returns null.
    EXPECT_FALSE(u.GetPortByMapId("1002", "32223"));
    ASSERT_EQ(u.mapDataDictionary.size(), 1u);
    EXPECT_EQ(u.mapDataDictionary.at("1002")->mapNum, "1002");
    EXPECT_TRUE(u.mapDataDictionary.at("1002")->portList.empty());

    // A port of a section never visited: section and port are made, the owner is the row's.
    EXPECT_EQ(UserData::GetPortBelong("1003", "32229"), CountryType::Country_NewCountry);
    auto port = u.GetPortInfoByMapId("1003", "32229");
    ASSERT_TRUE(port);
    // Asking for the owner made the entry but must not count as discovering the port.
    EXPECT_FALSE(port->isFind);
    EXPECT_EQ(u.mapDataDictionary.at("1003")->mapNum, "1003");

    // The owner is changed before the port is found, so a FindPort that built a new entry or
    // reloaded the owner from the table would bring back Country_NewCountry and fail below. Both
    // static calls work on the running state, the one u refers to.
    UserData::ChangePortBelong("1003", "32229", CountryType::Country_Ice);
    UserData::FindPort("1003", "32229", "32229");
    EXPECT_EQ(u.GetPortInfoByMapId("1003", "32229"), port);  // the same entry, found, owner kept
    EXPECT_TRUE(port->isFind);
    EXPECT_EQ(UserData::GetPortBelong("1003", "32229"), CountryType::Country_Ice);

    // Sections keep the order they were first met in.
    std::vector<std::string> order;
    // Iteration follows insertion: 1002 came in through the first lookups, 1003 through the
    // question about its owner.
    for (const auto& [id, s] : u.mapDataDictionary) order.push_back(id);
    EXPECT_EQ(order, (std::vector<std::string>{"1002", "1003"}));
}

TEST_F(UserDataTest, VillagesAndSupplyPortsAreMarkedFoundAndExplored) {
    UserData& u = User();
    // Looking up an unmet village gives null and does not mark it as found.
    EXPECT_FALSE(u.GetCityInfo("1001", "village_1"));

    UserData::findCity("1001", "village_1");
    auto city = u.GetCityInfo("1001", "village_1");
    ASSERT_TRUE(city);
    EXPECT_TRUE(city->isFind);
    // Finding and exploring are separate steps; seeing a village is not yet visiting it.
    EXPECT_FALSE(city->isExplore);
    EXPECT_EQ(city->villageId, "village_1");

    // Works on the entry findCity made. The pointer comparison shows that it was not replaced, so
    // holders of the old pointer see the change.
    u.ExploreCity("1001", "village_1");
    EXPECT_EQ(u.GetCityInfo("1001", "village_1"), city);
    EXPECT_TRUE(city->isExplore);

    u.ExploreCity("1001", "village_2");  // explored before it was marked found
    auto second = u.GetCityInfo("1001", "village_2");
    ASSERT_TRUE(second);
    // Exploring implies finding: the missing entry is created with both flags and its own id, so
    // callers need not call findCity first.
    EXPECT_TRUE(second->isFind && second->isExplore);
    EXPECT_EQ(second->villageId, "village_2");

    UserData::findVillagePort("1001", "35_15");
    // Supply ports live in a list of their own, apart from portList and the villages. at() throws
    // if findVillagePort made no entry.
    auto supply = u.mapDataDictionary.at("1001")->VillagePortList.at("35_15");
    EXPECT_TRUE(supply->isFind);
}

TEST_F(UserDataTest, MainPortsCountOnlyInsideTheAreas) {
    UserData& u = User();
    // 16 is the last valid area and 0 the first; the second call on 0 shows that ports add up.
    u.AddMianPort(16);
    u.AddMianPort(0);
    u.AddMianPort(0);
    // Areas 17 and -1 lie just outside the array. Each is logged by number and dropped, and the
    // full comparison below shows that no neighboring counter moved.
    eng::LogCapture log;
    u.AddMianPort(17);
    u.AddMianPort(-1);
    EXPECT_TRUE(log.Contains("area 17"));
    EXPECT_TRUE(log.Contains("area -1"));
    std::array<int32_t, 17> expected{};
    expected[0] = 2;
    expected[16] = 1;
    EXPECT_EQ(u.mainPortNum, expected);
}

TEST_F(UserDataTest, FogPacksToHexDigitsAndBack) {
    MapSaveData s("1001");
    // The grid has 100 * 100 cells and one hex digit packs four, which makes 2500 digits.
    EXPECT_EQ(s.ArrayToString(), std::string(2500, '0'));

    // The first of the four cells is the highest bit, so a lone [0][0] reads 1000, which is 8.
    s.explore[0][0] = true;
    std::string one = s.ArrayToString();
    EXPECT_EQ(one, "8" + std::string(2499, '0'));
    // ArrayToString also stores its result in mistyInfo, the field a save carries.
    EXPECT_EQ(s.mistyInfo, one);

    MapSaveData t("1001");
    // Cells are numbered row by row: [1][0] is cell 100, and 100 / 4 = 25 is the index of its
    // digit.
    t.explore[1][0] = true;
    t.explore[99][96] = t.explore[99][97] = t.explore[99][99] = true;  // 1101 in the last digit
    std::string packed = t.ArrayToString();
    EXPECT_EQ(packed[25], '8');  // position 26, counted from 1
    // Cells 96, 97 and 99 of the last row are set and 98 is not: 1101 is 13, written in lower case
    // as d.
    EXPECT_EQ(packed.back(), 'd');

    MapSaveData back("1001");
    // StringToArray takes no argument; it unpacks whatever mistyInfo holds.
    back.mistyInfo = packed;
    EXPECT_TRUE(back.StringToArray());
    EXPECT_EQ(back.explore, t.explore);

    // Upper-case digits read as lower-case ones.
    MapSaveData upper("1001"), lower("1001");
    upper.mistyInfo = "F" + std::string(2499, '0');
    lower.mistyInfo = "f" + std::string(2499, '0');
    EXPECT_TRUE(upper.StringToArray() && lower.StringToArray());
    EXPECT_EQ(upper.explore, lower.explore);
    // F is 1111, so it opens cells 0 to 3 and must not spill into cell 4, which belongs to the
    // next digit.
    EXPECT_TRUE(upper.explore[0][0] && upper.explore[0][3] && !upper.explore[0][4]);
}

TEST_F(UserDataTest, MalformedFogIsReportedAndLeavesTheGrid) {
    // One text is a digit short. The other has the right length but a bad character at index 100,
    // after a hundred good digits.
    for (const std::string& bad : {std::string(2499, '0'), std::string(100, 'f') + "x" + std::string(2399, '0')}) {
        MapSaveData s("1002");
        // A cell opened beforehand shows whether a failed read wipes the grid.
        s.explore[5][5] = true;
        s.mistyInfo = bad;
        eng::LogCapture log;
        EXPECT_FALSE(s.StringToArray());
        EXPECT_TRUE(log.Contains("section 1002"));
        EXPECT_TRUE(s.explore[5][5]);
        // The second text starts with f, which would open this cell. It stays closed, so nothing
        // may be written to the grid until the whole text has proved readable.
        EXPECT_FALSE(s.explore[0][0]);
    }
}

TEST_F(UserDataTest, MistOfEverySectionIsPackedForASaveAndUnpackedAfterALoad) {
    UserData& u = User();
    // Opposite corners in two sections, so mixing up sections or cell order would show.
    u.GetMapSaveData("1001")->explore[0][0] = true;
    u.GetMapSaveData("1002")->explore[99][99] = true;
    u.SaveMist();
    // Copies are taken because ResetMistStr drops the packed texts on the next step.
    std::string first = *u.mapDataDictionary.at("1001")->mistyInfo;
    std::string second = *u.mapDataDictionary.at("1002")->mistyInfo;
    u.ResetMistStr();
    EXPECT_FALSE(u.mapDataDictionary.at("1001")->mistyInfo);

    // Stands in for a state read from a save: its sections get the packed text only, and their
    // grids are still closed.
    UserData loaded;
    loaded.GetMapSaveData("1001")->mistyInfo = first;
    loaded.GetMapSaveData("1002")->mistyInfo = second;
    loaded.LoadMist();
    // The text is dropped once it is unpacked; the grid must keep its cells without it.
    loaded.ResetMistStr();
    EXPECT_TRUE(loaded.mapDataDictionary.at("1001")->explore[0][0]);
    EXPECT_TRUE(loaded.mapDataDictionary.at("1002")->explore[99][99]);
    EXPECT_FALSE(loaded.mapDataDictionary.at("1002")->mistyInfo);
}

TEST_F(UserDataTest, NewYearBringsFleetsBackAndPortsToPeace) {
    UserData& u = User();
    auto s = u.GetMapSaveData("1001");
    // Each list gets one entry, so a list the reset forgets is easy to tell.
    s->piratesClear = {"p1"};
    s->monstersClear = {"3_4"};
    s->treasuresClear = {"t1"};
    s->royalsClear = {"r1"};
    s->floatingsClear = {"5_6"};
    // The traders' battle flags are raised to see that the new year lowers them while the entries
    // themselves stay in place.
    s->merchantsState["0"] = std::make_shared<MerchantSaveState>();
    s->merchantsState["0"]->battle = true;
    s->warFleetState["0"] = std::make_shared<MerchantSaveState>();
    s->warFleetState["0"]->battle = true;
    // FindPort has to come first: it creates the port entry that at() reads on the next line.
    UserData::FindPort("1001", "32221", "32221");
    s->portList.at("32221")->portState = PortState::Boom;
    u.allGirls.emplace_back();
    u.allGirls.back().isLoveSupGift = true;
    u.shareOneYear = true;

    u.ReSetDataEachYear();

    EXPECT_TRUE(s->piratesClear.empty() && s->monstersClear.empty() && s->treasuresClear.empty() &&
                s->royalsClear.empty());
    // Floating finds are the exception among these lists: they stay cleared over the new year.
    EXPECT_EQ(s->floatingsClear, std::vector<std::string>{"5_6"});
    EXPECT_FALSE(s->merchantsState.at("0")->battle);
    EXPECT_FALSE(s->warFleetState.at("0")->battle);
    // The port stays known and only its state falls back, from Boom to Peace.
    EXPECT_EQ(s->portList.at("32221")->portState, PortState::Peace);
    EXPECT_FALSE(u.allGirls.back().isLoveSupGift);
    EXPECT_FALSE(u.shareOneYear);
}

TEST_F(UserDataTest, NewYearRefillsTheGateTreasureOnlyOnceOwned) {
    for (bool owned : {true, false}) {
        SCOPED_TRACE(owned ? "owned" : "not owned");
        // A fresh state for each pass, so the refill of the owned pass cannot carry over into the
        // other.
        Grid::userData = std::make_shared<UserData>();
        User().backpack.InitTreasure();
        auto& all = User().backpack.allSecretTreasures;
        auto gate = std::find_if(all.begin(), all.end(), [](const auto& t) { return t.id == "treasure_4"; });
        ASSERT_NE(gate, all.end());
        ASSERT_TRUE(gate->GetConf());
        // With a supply of 0 a refilled treasure would look like an empty one, and the test could
        // not tell the two passes apart.
        ASSERT_GT(gate->GetConf()->avaliableNumber, 0);
        gate->isAcquire = owned;
        // Used up before the reset: an owned treasure must return to its full number, one not
        // owned must stay at 0.
        gate->useNumber = 0;
        User().ReSetDataEachYear();
        EXPECT_EQ(gate->useNumber, owned ? gate->GetConf()->avaliableNumber : 0);
    }
}

TEST_F(UserDataTest, LoadInitRebuildsTheDialogueOwnerAndTheSavedSection) {
    // Gives the load something to replace: a running state, a dialogue owner and a loaded section.
    NewGame();
    // A downloaded state takes the running one's place; the root is then rebuilt around it.
    auto loaded = std::make_shared<UserData>();
    Grid::userData = loaded;
    // As in the new game test, the old objects are held so that their addresses cannot be reused.
    std::shared_ptr<Role> oldRole = Grid::role;
    std::shared_ptr<Map> oldMap = Grid::map;
    Grid::GameLoadInit();
    EXPECT_NE(Grid::role, oldRole);
    ASSERT_TRUE(Grid::map);
    EXPECT_NE(Grid::map, oldMap);
    EXPECT_EQ(Grid::map->mapNum, "1001");
    // Unlike a new game, the load keeps the state it finds in Grid::userData. That is why the
    // loaded state must be put there before the call: the map is built around it.
    EXPECT_EQ(Grid::userData, loaded);
    // The section's saved state belongs to the loaded state, not the one it replaced.
    EXPECT_EQ(Grid::map->mapSaveData, loaded->mapDataDictionary.at("1001"));
}
