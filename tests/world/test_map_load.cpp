// Loading a section: the sample layouts whole, the fleets kept across loads and bound to the saved
// states, the clear lists, the tile bounds and the faults that leave everything as it was.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "shell/core/Global.h"
#include "tests/world/SectionsFixture.h"

namespace {

// Loads sections through Load(), which runs InitMap on a new Map and keeps it as Grid::map only on
// success. Tiles, ports, floatings and monsters belong to that Map, but pirates, merchants, royals
// and war fleets are static and outlive it until ResetMoveObjects. Progress lives in the user data
// per section, and a fleet shares its state object with that save. Tests therefore set up saved
// data and layouts before Load(), and reset the fleets when they need them built anew.
TEST_F(SectionsTest, TheStartSectionLoadsWholeFromItsLayout) {
    auto map = Load("1001");
    ASSERT_TRUE(map);
    EXPECT_EQ(map->landforms, "sea_a");
    ASSERT_EQ(map->tiles.size(), 100u);
    ASSERT_EQ(map->tiles[99].size(), 100u);
    EXPECT_EQ(map->tiles[52][54].id, "sea_a0");  // the start tile is open sea
    EXPECT_TRUE(map->tiles[52][51].hasPort);      // "32221"
    EXPECT_TRUE(map->tiles[19][79].hasCity);
    EXPECT_EQ(map->ports.size(), 3u);
    EXPECT_EQ(map->floatings.size(), 8u);
    EXPECT_EQ(map->floatings[0].quality, NpcQualityTypeName_TypeId::D);
    EXPECT_EQ(map->monsters.size(), 1u);
    ASSERT_EQ(Map::pirates.size(), 2u);
    // The iteration order is checked along with the keys.
    EXPECT_EQ(Map::pirates.begin()->first, "40_75");
    EXPECT_EQ(std::next(Map::pirates.begin())->first, "57_58");
    ASSERT_EQ(Map::royals.size(), 1u);
    const MapRoyals& royal = *Map::royals.begin()->second;
    EXPECT_FLOAT_EQ(royal.x, 61.255f);
    // The starting position is kept apart from x and y, with a third coordinate of 0.
    EXPECT_EQ(royal.originPos, (std::array<float, 3>{royal.x, royal.y, 0.0f}));
    // Three spots: only the first is the section's, the reader lists all three.
    EXPECT_EQ(map->mapFish.row, 50);
    EXPECT_EQ(map->mapFish.fishingRank, FishingRank::A);
    EXPECT_FLOAT_EQ(map->mapFish.x, 34.655f);
    EXPECT_EQ(Map::GetFishs(SampleLayout("1001")).size(), 3u);
    ASSERT_EQ(Map::merchants.size(), 1u);
    const PathFleetData& m = *Map::merchants[0];
    // Compared exactly, so the expected value repeats the float operations in this order; another
    // order could differ in the last bit.
    EXPECT_EQ(m.sp, 1.8f * Global::SPEED_TO_PIXEL / 60.0f * 0.7f);
    EXPECT_FLOAT_EQ(m.x, 36.75f);
    EXPECT_EQ(m.key, "0");
    EXPECT_EQ(m.path.size(), 7u);
    EXPECT_EQ(Map::warFleets.size(), 1u);
    // One state object for the fleet and the save.
    EXPECT_EQ(m.merchantSaveState.get(), Saved("1001").merchantsState.at("0").get());
    // The map points at the user's own save entry, so what is changed through it is what gets
    // saved.
    EXPECT_EQ(map->mapSaveData.get(), &Saved("1001"));
}

TEST_F(SectionsTest, ASectionWithoutOptionalKeysHasEmptyCollectionsAndNoFishingSpot) {
    Map::ResetMoveObjects();
    auto map = Load("1003");
    ASSERT_TRUE(map);
    EXPECT_TRUE(Map::treasures.empty());
    EXPECT_TRUE(Map::royals.empty());
    EXPECT_TRUE(Map::warFleets.empty());
    EXPECT_TRUE(Saved("1003").warFleetState.empty());
    // SS is what an unset rank reads as, so the rank alone can't tell that a section has no
    // fishing spot; row 0 and the empty type go with it.
    EXPECT_EQ(map->mapFish.fishingRank, FishingRank::SS);  // zero
    EXPECT_EQ(map->mapFish.row, 0);
    EXPECT_EQ(map->mapFish.x, 0.0f);
    EXPECT_EQ(map->mapFish.type, "");
    EXPECT_TRUE(Map::GetFishs(SampleLayout("1003")).empty());
}

TEST_F(SectionsTest, ClearListsMatchTheLayoutKeyAsWritten) {
    Json layout = Small();
    layout["floatings"]["6_8"] = {{"quality", "1"}, {"type", "1"}, {"row", "6"}, {"col", "8"}, {"x", "385"}, {"y", "525"}};
    layout["monsters"]["6_8"] = {{"quality", "1"}, {"type", "1"}, {"row", "6"}, {"col", "8"}, {"x", "385"}, {"y", "525"}, {"id", "9504"}};
    // This key is not made of row and column, and the layout must still load.
    layout["pirates"]["lair"] = {{"type", "1"}, {"id", "2712"}, {"quality", "1"}, {"x", "385"}, {"y", "525"}, {"row", "6"}, {"col", "8"}};
    WriteLayout("1001", layout);
    struct Case {
        const char* cleared;
        bool matched;
    };
    // "06_08" means the same tile as "6_8" in numbers, but keys are compared as text, so it clears
    // nothing.
    for (const Case& c : {Case{"6_8", true}, Case{"06_08", false}}) {
        // New user data for each case, or the clear list of the case before would still count.
        Grid::userData = std::make_shared<UserData>();
        Saved("1001").floatingsClear = {c.cleared};
        Saved("1001").monstersClear = {c.cleared};
        auto map = Load("1001");
        ASSERT_TRUE(map);
        // A cleared floating stays in the list and is only flagged.
        EXPECT_EQ(map->floatings.at(0).pickup, c.matched) << c.cleared;
        EXPECT_EQ(map->monsters.at(0).battle, c.matched) << c.cleared;
        // Layout rows and columns count from 1 and the tile array from 0, so "6_8" is tiles[5][7].
        // Clearing does not take the mark off the tile.
        EXPECT_TRUE(map->tiles[5][7].hasFloating);
        // GetMonsters leaves a cleared monster out, while map->monsters keeps it with its battle
        // flag set.
        EXPECT_EQ(Map::GetMonsters(layout, "1001").size(), c.matched ? 0u : 1u) << c.cleared;
    }
}

TEST_F(SectionsTest, ReloadingWithoutAResetKeepsTheFleetObjectsAndRefreshesTheirFlags) {
    ASSERT_TRUE(Load("1001"));
    // Copies of the pointers, so that the checks after the second load compare object identity and
    // not equal contents.
    const auto pirate = Map::pirates.at("40_75");
    const auto merchant = Map::merchants.at(0);
    const auto state = merchant->merchantSaveState;
    state->x = 50;  // moved by the sea map
    Saved("1001").piratesClear.push_back("40_75");

    ASSERT_TRUE(Load("1001"));
    EXPECT_EQ(Map::pirates.at("40_75"), pirate);
    // The kept object must still pick up the clear list, which gained this key after the first
    // load.
    EXPECT_TRUE(pirate->battle);
    EXPECT_EQ(Map::merchants.at(0), merchant);
    EXPECT_EQ(merchant->merchantSaveState, state);
    // A state filled again from the layout would be back at 36.75.
    EXPECT_EQ(state->x, 50.0f);
    EXPECT_EQ(Saved("1001").merchantsState.at("0"), state);
}

TEST_F(SectionsTest, PathFleetsTakeTheSavedStateAsTheSceneLeftBeforeSays) {
    Json layout = Small();
    layout["merchants"].push_back(Merchant("3101", 10));
    WriteLayout("1001", layout);
    struct Case {
        const char* left;
        bool adopted;
    };
    for (const Case& c : {Case{"Battle", false}, Case{"ShipBody", true}}) {
        // Without this the second case would find fleets already kept for section 1001 and never
        // reach the choice between saved and new state.
        Map::ResetMoveObjects();
        Grid::userData = std::make_shared<UserData>();
        auto saved = std::make_shared<MerchantSaveState>();
        saved->battle = true;
        saved->m_chaseCounter = 7;
        // Beyond a path of ten points, whose last index is 9.
        saved->m_pathTileIndexCounter = 12;
        Saved("1001").merchantsState["0"] = saved;
        LoadingSceneInitData::preSceneName = c.left;
        ASSERT_TRUE(Load("1001"));
        const auto& now = Map::merchants.at(0)->merchantSaveState;
        EXPECT_EQ(now == saved, c.adopted) << c.left;
        // Adopted or new, the state in the save and the one on the fleet must be the same object,
        // or later moves would not be saved.
        EXPECT_EQ(Saved("1001").merchantsState.at("0"), now) << c.left;
        // The battle flag carries over even when the rest of the saved state is dropped.
        EXPECT_TRUE(now->battle) << c.left;
        EXPECT_EQ(now->m_chaseCounter, c.adopted ? 7 : 0) << c.left;
        // Past the path's end the fleet goes on from its last point.
        EXPECT_EQ(now->m_pathTileIndexCounter, c.adopted ? 9 : 1) << c.left;
        // A new state starts at the layout's x of 105, scaled to 1.05. The adopted one keeps its
        // own x, which this test left at 0.
        EXPECT_EQ(now->x, c.adopted ? 0.0f : 1.05f) << c.left;
    }
}

TEST_F(SectionsTest, AnotherSectionsLoadNeverTakesTheKeptFleets) {
    ASSERT_TRUE(Load("1001"));
    const auto first = Map::merchants.at(0);
    // Begun after the first load, so only messages of the second are searched.
    eng::LogCapture log;
    ASSERT_TRUE(Load("1002"));
    EXPECT_TRUE(log.Contains("section 1001's; section 1002 builds its own")) << log.text();
    EXPECT_EQ(Map::merchants.size(), 2u);
    EXPECT_NE(Map::merchants.at(0), first);
    EXPECT_EQ(Map::merchants.at(0)->id, "3102");
    EXPECT_EQ(Saved("1002").merchantsState.at("0"), Map::merchants.at(0)->merchantSaveState);
    // Both sections use the key "0" for their first merchant, so the states must be kept apart by
    // section.
    EXPECT_NE(Saved("1002").merchantsState.at("0"), first->merchantSaveState);
    EXPECT_EQ(Saved("1001").merchantsState.at("0"), first->merchantSaveState);
    EXPECT_EQ(Map::FleetsSection(), "1002");
}

TEST_F(SectionsTest, GetMonstersOfASectionNeverEnteredIsEmpty) {
    const Json layout = SampleLayout("1002");
    // Before the section is entered the user has no saved data for it, and the answer is an empty
    // list, not a failure.
    EXPECT_TRUE(Map::GetMonsters(layout, "1002").empty());
    ASSERT_TRUE(Load("1002"));
    auto monsters = Map::GetMonsters(layout, "1002");
    ASSERT_EQ(monsters.size(), 1u);
    EXPECT_EQ(monsters[0].row, 85);
    EXPECT_EQ(monsters[0].id, "");  // only the tile
}

TEST_F(SectionsTest, TheSavedFogAndShortLayoutsFillTheTiles) {
    Saved("1001").explore[5][7] = true;
    // Saved fog may cover more than the layout does: here the layout has 10 by 10 tiles.
    Saved("1001").explore[50][50] = true;  // past the short layout: stays fogged there
    Json layout = Small();
    layout["tiles"][5][7]["typeId"] = "12";
    WriteLayout("1001", layout);
    auto map = Load("1001");
    ASSERT_TRUE(map);
    // The tile id is the section's landform followed by the typeId: "sea_a" and "12".
    EXPECT_EQ(map->tiles[5][7].id, "sea_a12");
    EXPECT_TRUE(map->tiles[5][7].explore);
    // Tiles the layout does not reach keep their empty id and stay in the array.
    EXPECT_EQ(map->tiles[50][50].id, "");
    EXPECT_FALSE(map->tiles[50][50].explore);
    EXPECT_FALSE(map->tiles[50][50].show);
}

TEST_F(SectionsTest, TilesOffTheSectionAreIgnoredWithAWarning) {
    auto map = Load("1001");
    ASSERT_TRUE(map);
    eng::LogCapture log;
    // RemoveMist and TileShow count from 1: (53, 55) is tiles[52][54], and (100, 100) is the last
    // tile, [99][99].
    map->RemoveMist(53, 55);
    map->TileShow(100, 100);
    EXPECT_TRUE(map->tiles[52][54].explore);
    EXPECT_TRUE(map->tiles[99][99].show);
    EXPECT_TRUE(log.text().empty()) << log.text();
    // 0 and 101 are the first values outside on either side, tried for each coordinate in turn.
    for (auto [x, y] : {std::pair{0, 5}, {101, 5}, {5, 0}, {5, 101}}) {
        log.Clear();
        map->RemoveMist(x, y);
        map->TileShow(x, y);
        EXPECT_TRUE(log.Contains("off the section")) << x << "," << y;
    }
    const Json tiles = SampleLayout("1001")["tiles"];
    EXPECT_NE(Map::GetTileTypeByRow(tiles, 52, 51), "0");  // the home port's coast
    EXPECT_EQ(Map::GetTileTypeByRow(tiles, 52, 54), "0");
    // This lookup counts from 0, so -1 and 100 are the first values outside. The empty answer
    // stays distinct from "0", which is open sea.
    for (auto [r, c] : {std::pair{-1, 0}, {100, 0}, {0, 100}}) EXPECT_EQ(Map::GetTileTypeByRow(tiles, r, c), "") << r << "," << c;
}

TEST_F(SectionsTest, AMalformedLayoutChangesNothingAndNamesTheFault) {
    ASSERT_TRUE(Load("1001"));
    const auto kept = Grid::map;
    const auto pirate = Map::pirates.at("40_75");
    // The number of saved sections shows whether a failed load left an entry behind for the
    // section it tried.
    const size_t sections = Grid::userData->mapDataDictionary.size();
    struct Case {
        const char* what;
        void (*breakIt)(Json&);
        const char* line;
    };
    // Each case breaks one thing in an otherwise good layout. The limit is 100 rows and 100
    // columns, so 101 is the first to fail, and the message counts rows from 1: index 3 is
    // reported as row 4.
    const Case cases[] = {
        {"no tiles", [](Json& j) { j.erase("tiles"); }, "\"tiles\" is missing"},
        {"101 rows", [](Json& j) { j["tiles"] = Json::array(); for (int i = 0; i < 101; ++i) j["tiles"].push_back(Json::array()); },
         "\"tiles\" has 101 rows"},
        {"101 columns", [](Json& j) { j["tiles"][3].push_back({{"typeId", "0"}}); }, "\"tiles\" row 4: has 101 columns"},
        {"a bad number", [](Json& j) { j["pirates"]["40_75"]["x"] = "abc"; }, "\"pirates\" entry \"40_75\": \"x\" \"abc\""},
        {"no such fleet", [](Json& j) { j["merchants"][0]["id"] = "9999"; },
         "\"merchants\" entry \"0\": fleet \"9999\" is no row of table \"mfleet\""},
        {"an empty path", [](Json& j) { j["warFleet"][0]["path"] = Json::array(); }, "\"warFleet\" entry \"0\": \"path\" is empty"},
    };
    for (const Case& c : cases) {
        Json layout = SampleLayout("1001");
        c.breakIt(layout);
        // Written under an id other than the loaded one, so any trace of the attempt in the
        // fleets, the save or the section name would differ from what was there.
        WriteLayout("1003", layout);
        eng::LogCapture log;
        // InitMap is called directly to keep hold of the failed Map, which Load() would drop.
        Map fresh;
        EXPECT_FALSE(fresh.InitMap("1003")) << c.what;
        EXPECT_TRUE(log.Contains("MapData/1003: " + std::string(c.line))) << c.what << "\n" << log.text();
        // Still empty, so the layout is checked before the map takes on the section's number.
        EXPECT_EQ(fresh.mapNum, "") << c.what;
        EXPECT_EQ(Grid::map, kept) << c.what;
        EXPECT_EQ(Map::pirates.at("40_75"), pirate) << c.what;
        EXPECT_EQ(Map::FleetsSection(), "1001") << c.what;
        EXPECT_EQ(Grid::userData->mapDataDictionary.size(), sections) << c.what;
    }
}

}  // namespace
