// The sea map's tile rules: where a fleet may be, what a touch starts, the battle's return and the
// lookout's verdict.
#include <limits>

#include "data/TimePause.h"
#include "data/rows/npc/Npcbattle.h"
#include "engine/core/Log.h"
#include "explore/fishing/Fish.h"
#include "explore/map/Port.h"
#include "explore/map/TileMapUtil.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/dialogs/JudgeUI.h"
#include "shell/scene/LoadingSceneInitData.h"
#include "story/TaskBag.h"
#include "tests/explore/SeaFixture.h"
#include "world/sections/FishingRank.h"
#include "world/sections/LocationUtil.h"

using TileRulesTest = SeaTest;

// A tile is 0.7 wide and cells run from 0 to 99. So 35.1 / 0.7 = 50.14 gives cell 50, while 75 /
// 0.7 = 107.1 is past the edge and is held at 99. -0.3 lands on cell 0 rather than on a negative
// index.
TEST_F(TileRulesTest, CellsAreTruncatedInSinglePrecisionAndKeptOnTheGrid) {
    struct Case {
        float v;
        int cell;
    };
    // 0.7 is tile 2 for the fleet; in single precision it is cell 1 too (double would give 0).
    for (Case c : {Case{-0.3f, 0}, Case{0.0f, 0}, Case{0.69f, 0}, Case{0.7f, 1}, Case{35.1f, 50}, Case{75.0f, 99}}) {
        // The other coordinate stays at 1, so each axis is checked on its own.
        EXPECT_EQ(TileMapUtil::CellOf(c.v, 1).x, c.cell) << c.v;
        EXPECT_EQ(TileMapUtil::CellOf(1, c.v).y, c.cell) << c.v;
    }
    // FindLocation counts tiles from 1 and CellOf counts from 0, hence the minus one. Both must
    // round alike, or the fleet's tile and the collision cell would differ at a tile border.
    EXPECT_EQ(LocationUtil::FindLocation(0.7f, 0.7f).x - 1, TileMapUtil::CellOf(0.7f, 0.7f).x);
}

TEST_F(TileRulesTest, UnshownCellsAndLandWithinTheFleetsRadiusBlock) {
    auto map = Load("1001");
    ASSERT_TRUE(map);
    const eng::Vec3 p{35.35f, 35.35f, 0};  // centre of cell [50][50]
    EXPECT_TRUE(TileMapUtil::CheckCollide(p)) << "open water not shown yet";
    // TileShow takes the tile number counted from 1, so 51 uncovers cell 50, the one p lies in.
    map->TileShow(51, 51);
    EXPECT_FALSE(TileMapUtil::CheckCollide(p));

    // The radius is 0.06 + 5 / 70 = 0.1314: a box edge 0.125 away blocks, 0.14 away does not.
    eng::GameObject* land = Box("Default", p.x + 0.125f + 0.05f, p.y, 0.1f);
    EXPECT_TRUE(TileMapUtil::CheckCollide(p));
    // Each box is 0.1 wide, so its centre is placed half a width, 0.05, beyond the wanted edge
    // distance. Only the edge distance changes between the two checks.
    land->transform()->SetPosition({p.x + 0.14f + 0.05f, p.y, 0});
    EXPECT_FALSE(TileMapUtil::CheckCollide(p));
    // The land box now stands out of reach, so the block that follows comes from the \"Wall\"
    // layer alone, with its edge 0.12 below the fleet.
    Box("Wall", p.x, p.y - 0.12f - 0.05f, 0.1f);
    EXPECT_TRUE(TileMapUtil::CheckCollide(p));

    eng::LogCapture log;
    // A position that is not a number has no cell; it counts as blocked and is logged instead of
    // being used as an index.
    EXPECT_TRUE(TileMapUtil::CheckCollide({std::numeric_limits<float>::quiet_NaN(), 1, 0}));
    EXPECT_TRUE(log.Contains("no finite position")) << log.text();
}

TEST_F(TileRulesTest, AVillagePromptHoldsOneLevelAndARefusedOneNone) {
    ExplorePlayer* ship = Ship(10, 10);
    Port* village = Touchable<Port>("Port", 10.2f, 10);
    village->portTypeId = "village_1";
    village->PortGroupTypeName_TypeId = PortGroupTypeName_TypeId::city;

    // Another question is open: the landing offer is not asked and takes no level.
    ASSERT_TRUE(JudgeUI::GetInstance()->InitJudgeUI([] {}, "chatId_275"));
    // The plain question box takes no pause level itself, so the zero after the contact shows that
    // the refused offer took none either.
    ASSERT_EQ(TimePause::GetCount(), 0);
    // True means a port was in reach, not that a question was asked: the result is the same with
    // the offer refused.
    EXPECT_TRUE(TileMapUtil::JudgePortAndEnter(ship, false));
    EXPECT_EQ(TimePause::GetCount(), 0);
    JudgeUI::GetInstance()->DestroyJudgeUI();
    // One frame lets the closed box go before the same contact is tried again; this time the offer
    // is made and holds one level.
    h->Step(1);

    EXPECT_TRUE(TileMapUtil::JudgePortAndEnter(ship, false));
    EXPECT_EQ(TimePause::GetCount(), 1);
    EXPECT_TRUE(h->HasVisibleText("要靠岸登上村庄吗？")) << h->DumpTree();

    // An ordinary port hands over to the enter-port confirmation.
    Port* port = Touchable<Port>("Port", 20.2f, 20);
    // The kind is left at its default here, unlike the village above. This pair stands at 20, well
    // away from the village at 10, so each ship has just one port in reach.
    port->portTypeId = "32222";
    ExplorePlayer* far = Ship(20, 20);
    EXPECT_TRUE(TileMapUtil::JudgePortAndEnter(far, false));
    EXPECT_EQ(PortSceneInitData::portTypeId, "32222");
    // Nothing lies near 40, so the contact reports false.
    EXPECT_FALSE(TileMapUtil::JudgePortAndEnter(Ship(40, 40), false));
}

TEST_F(TileRulesTest, TheFishingLicenceLevelDecidesWhichSpotsMayBeFished) {
    // Level 1 fishes A, B and C (lv > 2 - rank); S and SS need more. Without the licence: "fish_1".
    const std::string kFish = "船长，这里鱼群密集，要撒网捕鱼吗？";
    const std::string kTooHard = "这片渔场的鱼太难捕了，我们的执照等级还不够。";
    const std::string kNoLicence = "船长，这里鱼群密集，可惜我们没有捕鱼执照。";
    struct Case {
        FishingRank rank;
        bool licence;
        // Kept as a reference, not a copy: the loop tells the fishing case apart by comparing this
        // address with that of kFish.
        const std::string& line;
    };
    // With lv = 1 the rule 1 > 2 - rank holds for rank numbers above 1, so a higher number means
    // an easier spot. The case without the licence has to come last because the loop takes the
    // licence away and does not give it back.
    const Case cases[] = {{FishingRank::C, true, kFish},     {FishingRank::B, true, kFish},
                          {FishingRank::A, true, kFish},     {FishingRank::S, true, kTooHard},
                          {FishingRank::SS, true, kTooHard}, {FishingRank::C, false, kNoLicence}};  // no licence last
    Backpack& pack = Grid::userData->backpack;
    // Grants the licence; its level is then set by hand so that the cases do not depend on the
    // level it arrives with.
    pack.SecretTreasure("treasure_5");
    ASSERT_TRUE(pack.GetSecretTreasure("treasure_5"));
    pack.GetSecretTreasure("treasure_5")->lv = 1;
    Ship(10, 10);
    // Checked before a spot exists, so the true results in the loop can only come from the spot
    // each case places.
    EXPECT_FALSE(TileMapUtil::JudgeFishContact()) << "no spot in reach";
    for (const Case& c : cases) {
        const auto what = std::to_string(static_cast<int>(c.rank)) + (c.licence ? " with the licence" : " without");
        if (!c.licence)
            for (SecretTreasure& t : pack.GetAllSecretTreasures())
                if (t.id == "treasure_5") t.isAcquire = false;
        Fish* spot = Touchable<Fish>("fish", 10.15f, 10);
        spot->fishingRank = c.rank;
        ASSERT_TRUE(TileMapUtil::JudgeFishContact()) << what;
        h->Step(90);
        EXPECT_TRUE(h->HasVisibleText(c.line)) << what << "\n" << h->DumpTree();
        EXPECT_EQ(TimePause::GetCount(), 1) << what;
        std::string why;
        // For the refusals this tap closes the box. For the fishing question it leads on to the
        // yes/no choice handled below.
        ASSERT_TRUE(h->Tap("UI/NpcChat(Clone)/background_btn", &why)) << what << ": " << why;
        h->Step(2);
        if (&c.line == &kFish) {
            // The box stays with the choice to cast the net; declining gives the level back.
            eng::GameObject* choice = h->Find("UI/NpcChat(Clone)/yesornotalk");
            ASSERT_TRUE(choice && choice->activeSelf()) << what;
            ASSERT_TRUE(h->Tap("UI/NpcChat(Clone)/yesornotalk/NoBtn", &why)) << what << ": " << why;
            h->Step(2);
        }
        EXPECT_FALSE(h->Find("UI/NpcChat(Clone)")) << what;
        EXPECT_EQ(TimePause::GetCount(), 0) << what;
        // The spot is removed and a frame passes, or the next case could touch this one's rank
        // instead of its own.
        eng::Object::Destroy(spot->gameObject());
        h->Step(1);
    }
}

TEST_F(TileRulesTest, LookoutVerdictsByRatio) {
    struct Case {
        int64_t npc, player;
        const char* id;
    };
    // The verdict follows npc * 100 / player, with steps at 60, 90, 120 and 150. Each step is
    // tested on both sides: 89 against 100 still gives chatId_255 and 90 gives chatId_256. The
    // products need 64 bits, since 21,474,837 * 100 = 2,147,483,700 is just above the 32-bit limit
    // of 2,147,483,647.
    const Case cases[] = {
        {59, 100, "chatId_254"},  {60, 100, "chatId_255"},  {89, 100, "chatId_255"},  {90, 100, "chatId_256"},
        {119, 100, "chatId_256"}, {120, 100, "chatId_257"}, {149, 100, "chatId_257"}, {150, 100, "chatId_258"},
        {5000, 0, "chatId_254"},  // no fleet of our own to compare: the weakest verdict
        // 100 x 21,474,837 overflows 32 bits; the strongest fleet still gets the strongest verdict.
        {21474837, 100, "chatId_258"}, {2147483647, 1000000, "chatId_258"},
    };
    for (const Case& c : cases) EXPECT_STREQ(TileMapUtil::AssessmentId(c.npc, c.player), c.id) << c.npc << "/" << c.player;

    eng::LogCapture log;
    // The message is the language text of the same verdict id, and asking for it also logs both
    // strengths, the enemy's first.
    EXPECT_EQ(TileMapUtil::GetAssessmentMsg(90, 100), LanguageUtil::get("chatId_256"));
    EXPECT_TRUE(log.Contains("瞭望敌人战斗力：90")) << log.text();
    EXPECT_TRUE(log.Contains("瞭望自己方战斗力：100")) << log.text();
}

TEST_F(TileRulesTest, FightPowerCountsEveryShipSlotThatIsNotEmpty) {
    ASSERT_TRUE(Load("1001"));
    // The strength row is picked by the section's battle level, with 1 as the lowest level looked
    // up.
    auto row = Npcbattle::ByLevel(std::max(1, Grid::map->mapConf.battlelv));
    ASSERT_TRUE(row);
    // The expected strength of one ship, widened to 64 bits before multiplying. It comes from the
    // level's row alone, so different ship ids add the same amount.
    const int64_t perShip = row->sn + 79 * static_cast<int64_t>(row->fp) + 474 * static_cast<int64_t>(row->fgt) +
                            static_cast<int64_t>(row->end);
    Npcfleet fleet;
    fleet.id = "test";
    fleet.minlevel = 1;
    // \"0\" marks an empty slot, and gaps may stand between ships: the three filled slots out of
    // nine give 3 * perShip. Counting must therefore not stop at the first \"0\".
    fleet.ships = {"2101", "0", "2102", "0", "2103", "0", "0", "0", "0"};
    EXPECT_EQ(TileMapUtil::GetEnemyFightNum(fleet), 3 * perShip);
    fleet.ships = {"0"};
    EXPECT_EQ(TileMapUtil::GetEnemyFightNum(fleet), 0);
}

TEST_F(TileRulesTest, ClearingTheFleetJustFought) {
    ASSERT_TRUE(Load("1001"));
    // A reference into the live save, so the changes made by EnemyClear show up here without
    // reading it again.
    MapSaveData& saved = Saved("1001");
    // No key: nothing is recorded.
    BattleSceneInitData::enemyShipType = NpcTypeName_TypeId::pirateFleet;
    TileMapUtil::EnemyClear();
    EXPECT_TRUE(saved.piratesClear.empty());

    // A lost royal fight still clears the fleet.
    BattleSceneInitData::key = "88_55";
    BattleSceneInitData::enemyShipType = NpcTypeName_TypeId::royalFleet;
    BattleSceneInitData::isLose = true;
    TileMapUtil::EnemyClear();
    EXPECT_EQ(saved.royalsClear, std::vector<std::string>{"88_55"});

    BattleSceneInitData::key = "40_75";
    // isLose is still true from the royal fight, so this shows that a lost pirate fight is
    // recorded as well. The fleet type picks the list the key goes into.
    BattleSceneInitData::enemyShipType = NpcTypeName_TypeId::pirateFleet;
    TileMapUtil::EnemyClear();
    EXPECT_EQ(saved.piratesClear, std::vector<std::string>{"40_75"});

    // A merchant key the section has no state for: an error, nothing stored.
    BattleSceneInitData::key = "7";
    BattleSceneInitData::enemyShipType = NpcTypeName_TypeId::merchantFleet;
    // The size is compared because a careless map lookup with an unknown key would add an empty
    // entry.
    const auto before = saved.merchantsState.size();
    eng::LogCapture log;
    TileMapUtil::EnemyClear();
    EXPECT_TRUE(log.Contains("has no merchant fleet \"7\"")) << log.text();
    EXPECT_EQ(saved.merchantsState.size(), before);
    BattleSceneInitData::key = "0";
    // Merchants are not added to a list of keys as pirates and royals are; the state already
    // stored for the key is marked as fought.
    TileMapUtil::EnemyClear();
    EXPECT_TRUE(saved.merchantsState.at("0")->battle);
}

TEST_F(TileRulesTest, BattleReturnRoutesAndTaskKills) {
    int kills = 0;
    // The three kill hooks share one counter, which is set back to 0 for each row, so a row
    // expects 1 when a kill is reported and 0 otherwise.
    TaskBag::killPirate = [&] { ++kills; };
    TaskBag::killMfleet = [&] { ++kills; };
    TaskBag::killMonster = [&] { ++kills; };
    auto fleet = [](const char* id) {
        auto f = std::make_shared<Npcfleet>();
        f->id = id;
        return f;
    };
    using T = NpcTypeName_TypeId;
    struct Case {
        const char* what;
        T type;
        bool story, lose, enterPort;
        const char* fleetId;
        const char* before;
        const char* scene;
        int kills;
    };
    // Story rows come first. Fleet 20061 leads to End_1 even though the scene before was Main,
    // while other story fights depend on where they began. Among ordinary fights, hfleet returns
    // to the port, bFleet does so only with enterPort set, and the rest go back to sea. Only a win
    // reports a kill: the two rows for fleet 2712 as pirates differ in lose alone, giving 1 and 0.
    const Case cases[] = {
        {"the last story fleet", T::pirateFleet, true, false, false, "20061", "Main", "End_1", 0},
        {"a story battle from the port", T::pirateFleet, true, false, false, "2712", "Port", "Port", 0},
        {"a story battle after End_2", T::pirateFleet, true, false, false, "2712", "End_2", "End_3", 0},
        {"a story battle at sea", T::portFleet, true, false, false, "2712", "Main", "Port", 0},
        {"a won pirate fight", T::pirateFleet, false, false, false, "2712", "Main", "Main", 1},
        {"a lost pirate fight", T::pirateFleet, false, true, false, "2712", "Main", "Main", 0},
        {"a won gift fleet", T::gift, false, false, false, "2712", "Main", "Main", 1},
        {"a won monster", T::monster, false, false, false, "9504", "Main", "Main", 1},
        {"a royal fleet", T::royalFleet, false, false, false, "3201", "Main", "Main", 0},
        {"the port's own fleet", T::hfleet, false, false, false, "2712", "Main", "Port", 0},
        {"an arrest at sea", T::bFleet, false, false, false, "2712", "Main", "Main", 0},
        {"an arrest entering a port", T::bFleet, false, false, true, "2712", "Main", "Port", 0},
    };
    for (const Case& c : cases) {
        // Starts each row from cleared battle data, so nothing from the row before decides the
        // route.
        BattleSceneInitData::Refresh();
        // Cleared by hand for every row, since the hfleet row leaves it true and the rows after it
        // expect false.
        PortSceneInitData::battleEvent = false;
        BattleSceneInitData::enemyShipType = c.type;
        BattleSceneInitData::isStoryBattle = c.story;
        // Set to true so that the check after the call proves EndBattleScene clears it; a flag
        // that was false all along would show nothing.
        BattleSceneInitData::isReal = true;
        BattleSceneInitData::isLose = c.lose;
        BattleSceneInitData::isEnterPort = c.enterPort;
        BattleSceneInitData::npcFleet = fleet(c.fleetId);
        LoadingSceneInitData::preSceneName = c.before;
        // Emptied so that a name left by the previous row cannot pass for this row's result.
        LoadingSceneInitData::nextSceneName.clear();
        kills = 0;
        TileMapUtil::EndBattleScene();
        EXPECT_EQ(LoadingSceneInitData::nextSceneName, c.scene) << c.what;
        EXPECT_EQ(kills, c.kills) << c.what;
        EXPECT_FALSE(BattleSceneInitData::isStoryBattle || BattleSceneInitData::isReal) << c.what;
        EXPECT_EQ(PortSceneInitData::battleEvent, c.type == T::hfleet) << c.what;
        // The next arrival at sea still reads what was fought and how it went.
        EXPECT_EQ(BattleSceneInitData::enemyShipType, c.type) << c.what;
        EXPECT_EQ(BattleSceneInitData::isLose, c.lose) << c.what;
        h->Step(3);
    }
    // Without a fleet a story battle is not the last one.
    BattleSceneInitData::Refresh();
    // The check for fleet 20061 must cope with there being no fleet to read an id from; the route
    // then ends at Main, not End_1.
    BattleSceneInitData::isStoryBattle = true;
    LoadingSceneInitData::preSceneName = "Main";
    TileMapUtil::EndBattleScene();
    EXPECT_EQ(LoadingSceneInitData::nextSceneName, "Main");
}
