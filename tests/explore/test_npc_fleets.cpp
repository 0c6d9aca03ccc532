// What each NPC fleet does about the player: pirates sight, chase and fight; royal fleets hunt
// outlaws; war fleets stop the ship by standing bands; treasure fleets flee and escape; monsters
// fight on contact; and every start fills the battle's hand-over the same way.
#include "data/TimePause.h"
#include "data/rows/npc/NpcType.h"
#include "data/rows/npc/Npcbattle.h"
#include "data/rows/npc/Pfleet.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "explore/fleets/Merchant.h"
#include "explore/fleets/Monster.h"
#include "explore/fleets/Pirates.h"
#include "explore/fleets/Royalship.h"
#include "explore/fleets/Treasurement.h"
#include "explore/fleets/Warship.h"
#include "explore/map/TileMapUtil.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/dialogs/ReminderUI.h"
#include "shell/ui/UIHelper.h"
#include "shell/util/StringUtil.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Graphic.h"
#include "tests/explore/NpcFixture.h"

// Places NPC fleets at measured distances from the player and checks the state, position, talk,
// pause count and battle hand-over that follow. Distances are in scaled units, 70 to one world
// unit, so tests can stand just inside or just outside a limit. Pirates, royal and treasure fleets
// act as frames are stepped, while war fleets and monsters are driven by direct calls. A talk
// holds a pause level until it is tapped through or cleared. The hand-over and chase counter are
// static, so a test that starts a second battle resets them first.
class NpcFleetsTest : public NpcTest {
protected:
    // Position and sprite renderer are in place before the fleet component is added, so its
    // start-up code can find both.
    template <class T> static T* Made(const char* name, float x, float y) {
        eng::GameObject* g = eng::GameObject::Create(name);
        g->transform()->SetPosition({x, y, 0});
        g->AddComponent<eng::SpriteRenderer>();
        return g->AddComponent<T>();
    }
    // A pirate of row "2712" on tile (30, 30), guarding (21.35, 21.35), after its first frame.
    Pirates* Pirate() {
        auto entry = std::make_shared<MapPirate>();
        entry->id = "2712";
        entry->row = entry->col = 30;
        // 21.35 is 0.7 * 30 + 0.35, the centre of tile 30 counted from 0.
        Pirates* p = Made<Pirates>("pirate30_30", 21.35f, 21.35f);
        p->init(entry);
        h->Step(1);
        return p;
    }
    Royalship* Royal() {
        auto entry = std::make_shared<MapRoyals>();
        entry->id = "3201";
        entry->row = entry->col = 30;
        entry->x = entry->y = 21.35f;
        // The guarded spot is stored apart from the current position, since the fleet may be
        // rebuilt away from home.
        entry->originPos = {21.35f, 21.35f, 0};
        Royalship* r = Made<Royalship>("royal30_30", 21.35f, 21.35f);
        r->Init(entry);
        // Init is not relied on for the key; the battle hand-over is later expected to carry this
        // value.
        r->key = "30_30";
        h->Step(1);
        return r;
    }
    // The view of the section's war fleet on its record.
    Warship* War() {
        // The view works on the section's own record, so a second War() in a test sees what the
        // first one left in it, such as the battle flag. No frame is stepped here; callers run the
        // updates themselves.
        auto fleet = Map::warFleets.at(0);
        Warship* w = Made<Warship>("warFleet", fleet->merchantSaveState->x, fleet->merchantSaveState->y);
        w->Init(JsonDataManager::getData("wfleet"), fleet);
        return w;
    }
    // The requested scene name stays set until something clears it, so it must be emptied before a
    // second battle can be detected.
    static bool BattleAsked() { return LoadingSceneInitData::nextSceneName == "Battle"; }
    // The player `d` scaled units east of `c`.
    ExplorePlayer* ShipEastOf(eng::Component* c, float d) { return Ship(At(c).x + d / 70.0f, At(c).y); }
};

TEST_F(NpcFleetsTest, APirateChasesOnlyAPlayerNoStrongerThanAboutAHundredAndElevenPercent) {
    struct Case {
        int64_t enemy, player, ratio;
        bool chases;
    };
    // The ratio is enemy * 100 / player in whole numbers, rounded down: 899 * 100 / 1000 is 89 and
    // just misses the limit of 90. A player strength of 0 gives 0 instead of a division by zero.
    // The last case needs 64 bits, since neither strength fits in 32.
    for (Case c : {Case{900, 1000, 90, true}, Case{899, 1000, 89, false}, Case{5, 0, 0, false},
                   Case{4'000'000'000LL, 3'000'000'000LL, 133, true}}) {
        EXPECT_EQ(Pirates::StrengthRatio(c.enemy, c.player), c.ratio) << c.enemy << "/" << c.player;
        EXPECT_EQ(Pirates::StrengthRatio(c.enemy, c.player) >= 90, c.chases);
    }
    Pirates* p = Pirate();
    ASSERT_TRUE(p->pfleet);
    const int64_t e = TileMapUtil::GetEnemyFightNum(*p->pfleet);
    ASSERT_GT(e, 0);
    // With no strength of its own the player is not chased, although any pirate is stronger; the
    // zero ratio falls below 90.
    Grid::userData->team.totalFightNum = 0;
    eng::LogCapture log;
    EXPECT_FALSE(p->IsCanFight());
    EXPECT_TRUE(log.Contains("瞭望敌人战斗力：" + std::to_string(e))) << log.text();
    EXPECT_TRUE(log.Contains("瞭望自己方战斗力：0"));
    // Rounding the player's strength down keeps the ratio at 90 or above. For e = 900 this is
    // 1000, giving exactly 90.
    Grid::userData->team.totalFightNum = e * 100 / 90;
    EXPECT_TRUE(p->IsCanFight());
    // For e = 900 this is 1011, and 90000 / 1011 rounds down to 89, one below the limit.
    Grid::userData->team.totalFightNum = e * 100 / 89;
    EXPECT_FALSE(p->IsCanFight());
}

TEST_F(NpcFleetsTest, APirateTestsItsSightEveryThirtyOneFramesFromAnExploredTileOnly) {
    Pirates* p = Pirate();
    Grid::userData->team.totalFightNum = 1;  // anything sails weaker than a pirate
    ShipEastOf(p, 200);
    // Under fog it never chases, however near the player is.
    h->Step(100);
    EXPECT_EQ(p->m_state, MoveState::guard);
    // Facing is updated under fog as well: frame "2" looks east, where the ship stands.
    EXPECT_EQ(p->npcMove->frame, "2");  // it faces the ship
    EXPECT_EQ(At(p).x, 21.35f);

    // Explored: the next test, 31 frames after the last, starts the chase.
    map_->RemoveMist(30, 30);
    // The counter ran on during the 100 frames, so it is reset to make the next test fall exactly
    // 31 frames from here.
    p->durationTime = 0;
    h->Step(30);
    EXPECT_EQ(p->m_state, MoveState::guard);
    h->Step(1);
    EXPECT_EQ(p->m_state, MoveState::chase);
    EXPECT_EQ(BattleSceneInitData::chaseNumber, 1);
    // The warning talk holds the game until it is tapped through.
    EXPECT_EQ(TimePause::GetCount(), 1);
    const std::vector<std::string> lines = ChatLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], LanguageUtil::get("elsetalk_pursuit_1_1"));
    TapThrough();
    EXPECT_EQ(TimePause::GetCount(), 0);

    // Outside the 300 box the counter keeps counting, so coming inside tests at once.
    Pirates* q = Pirate();
    q->m_state = MoveState::guard;
    ShipEastOf(q, 400);
    h->Step(100);
    EXPECT_EQ(q->m_state, MoveState::guard);
    // A counter past 30 with the state still on guard shows that the distance, not the interval,
    // held the chase back.
    EXPECT_GT(q->durationTime, 30);
    ShipEastOf(q, 250);
    h->Step(1);
    EXPECT_EQ(q->m_state, MoveState::chase);
}

TEST_F(NpcFleetsTest, TheLeashSendsAChaserHomeAndLosingSightLeavesItGuardingWhereItIs) {
    Pirates* p = Pirate();
    // The chase is set up by hand, so the counter has to be raised too, as the sighting would have
    // done; otherwise its lowering could not be seen.
    p->m_state = MoveState::chase;
    BattleSceneInitData::chaseNumber = 1;
    // Beyond 1200 from its spot: back, the counter lowered once, then it steers home.
    p->transform()->SetPosition({21.35f + 1201 / 70.0f, 21.35f, 0});
    // At 300 the ship is well within the 800 at which a chase loses it, so the leash alone ends
    // this chase.
    ShipEastOf(p, 300);
    h->Step(1);
    EXPECT_EQ(p->m_state, MoveState::back);
    EXPECT_EQ(BattleSceneInitData::chaseNumber, 0);
    const float x = At(p).x;
    h->Step(5);
    EXPECT_LT(At(p).x, x);
    // The counter drops at the change of state and not on each frame of the way back, or it would
    // now stand at -5.
    EXPECT_EQ(BattleSceneInitData::chaseNumber, 0);
    EXPECT_EQ(p->npcMove->frame, "6");

    // Home again it guards.
    p->transform()->SetPosition({21.35f, 21.35f, 0});
    h->Step(1);
    EXPECT_EQ(p->m_state, MoveState::guard);

    // A chase that loses the ship beyond 800 guards where it stands.
    p->m_state = MoveState::chase;
    BattleSceneInitData::chaseNumber = 1;
    p->transform()->SetPosition({23, 21.35f, 0});
    // At x = 23 the pirate is 1.65 * 70 = 115.5 from its spot, far inside the leash, so losing
    // sight is what ends this chase.
    ShipEastOf(p, 801);
    h->Step(1);
    EXPECT_EQ(p->m_state, MoveState::guard);
    EXPECT_EQ(BattleSceneInitData::chaseNumber, 0);
    EXPECT_EQ(At(p).x, 23);
    // The guarded spot does not move with the pirate, so the next leash is still measured from the
    // old place.
    EXPECT_EQ(p->m_originalPos.x, 21.35f);
    // Its placement keeps the position in hundredths and the state.
    EXPECT_EQ(p->priateData->x, 2300);
    EXPECT_EQ(p->priateData->state, MoveState::guard);
}

TEST_F(NpcFleetsTest, TouchingAGuardingPirateStartsItsBattleAndLeavesTheDefenceFlag) {
    Pirates* p = Pirate();
    // Set beforehand as a marker: contact with a pirate must neither set nor clear it.
    BattleSceneInitData::isDefense = true;
    // The fog on this tile was not removed, so contact starts the battle where sighting would be
    // refused.
    ShipEastOf(p, 49);
    h->Step(1);
    ASSERT_TRUE(BattleAsked());
    EXPECT_EQ(BattleSceneInitData::enemyShipType, NpcTypeName_TypeId::pirateFleet);
    EXPECT_EQ(BattleSceneInitData::key, "30_30");
    EXPECT_TRUE(BattleSceneInitData::isDefense);
    EXPECT_TRUE(BattleSceneInitData::isReal);
    EXPECT_FALSE(BattleSceneInitData::isStoryBattle);
    ASSERT_TRUE(BattleSceneInitData::npcFleet);
    EXPECT_EQ(BattleSceneInitData::npcFleet->id, "2712");
    ASSERT_TRUE(BattleSceneInitData::npcbattle);
    // The battle row is the higher of the fleet's minimum level and the section's battle level,
    // and its id is that number as text.
    EXPECT_EQ(BattleSceneInitData::npcbattle->id,
              std::to_string(std::max(p->pfleet->minlevel, map_->mapConf.battlelv)));
    ASSERT_TRUE(BattleSceneInitData::npcType);
    EXPECT_EQ(BattleSceneInitData::npcType->id, p->pfleet->npctype);
    // Where the ship stood goes with it.
    EXPECT_EQ(ExploreSceneInitData::mapNum, "1001");
    EXPECT_EQ(ExploreSceneInitData::player_x, Grid::player->transform()->position().x);
}

TEST_F(NpcFleetsTest, ARoyalFleetHuntsBelowMinusThreeThousandAndAttacksWithItsDefenceTalk) {
    Royalship* r = Royal();
    ASSERT_TRUE(r->fleet);
    const CountryType nation = r->fleet->nation;
    // The limit itself does not count as outlawed: -3000 is left alone and -3001 is hunted.
    Standing(nation, -3000);
    ShipEastOf(r, 200);
    // Forty frames cover a whole sight interval of 31, so a test of the player must have come up
    // and been refused.
    h->Step(40);
    EXPECT_EQ(r->m_state, MoveState::guard);
    ShipEastOf(r, 40);
    h->Step(2);
    EXPECT_FALSE(BattleAsked());
    EXPECT_TRUE(ChatLines().empty());

    Standing(nation, -3001);
    ShipEastOf(r, 200);
    eng::LogCapture log;
    h->Step(31);
    ASSERT_EQ(r->m_state, MoveState::chase);
    EXPECT_EQ(BattleSceneInitData::chaseNumber, 1);
    EXPECT_TRUE(log.Contains("chaseNumber1:1")) << log.text();
    // The warning names the nation and the fleet as the player reads them.
    const std::vector<std::string> warning = ChatLines();
    ASSERT_EQ(warning.size(), 1u);
    EXPECT_NE(warning[0].find(Rank::GetCountryName(nation)), std::string::npos) << warning[0];
    EXPECT_NE(warning[0].find(LanguageUtil::get(r->fleet->name)), std::string::npos) << warning[0];
    // A leftover "%}" would mean that a placeholder of the talk was not filled in.
    EXPECT_EQ(warning[0].find("%}"), std::string::npos);
    TapThrough();
    EXPECT_EQ(TimePause::GetCount(), 0);

    // Contact: the attack talk, then the battle opening with the fleet's defence line.
    ShipEastOf(r, 40);
    h->Step(1);
    ASSERT_FALSE(ChatLines().empty());
    EXPECT_NE(ChatLines()[0].find(Rank::GetCountryName(nation)), std::string::npos);
    EXPECT_EQ(TimePause::GetCount(), 1);
    // Lines are advanced one by one until the battle is asked for; the bound keeps a talk that
    // leads nowhere from looping forever.
    for (int i = 0; i < 10 && !BattleAsked(); ++i) NpcChatUI::GetInstance()->Next();
    ASSERT_TRUE(BattleAsked());
    EXPECT_EQ(BattleSceneInitData::enemyShipType, NpcTypeName_TypeId::royalFleet);
    EXPECT_TRUE(BattleSceneInitData::isDefense);
    EXPECT_EQ(BattleSceneInitData::key, "30_30");
}

TEST_F(NpcFleetsTest, ARoyalFleetKeepsItsExactPositionForTheNextBuildOfTheSea) {
    Royalship* r = Royal();
    // With neutral standing and the ship far off, the fleet has no reason to move, so the stored
    // position must be the one set below.
    Standing(r->fleet->nation, 0);
    Ship(5, 5);
    r->transform()->SetPosition({21.83f, 22.61f, 0});
    h->Step(1);
    // Compared exactly on purpose: the royal's record keeps the float itself, unlike a pirate's,
    // which keeps hundredths.
    EXPECT_EQ(r->mapRoyal->x, 21.83f);
    EXPECT_EQ(r->mapRoyal->y, 22.61f);
    // The map view builds the royal where its placement stands.
    Map::royals.clear();
    // The list is reduced to this one record, so the view found below was built from it.
    Map::royals["30_30"] = r->mapRoyal;
    auto view = MapView::GetInstance();
    view->CreateParent();
    eng::GameObject* built = eng::GameObject::Find("map/royals/royal30_30");
    ASSERT_TRUE(built);
    EXPECT_EQ(built->transform()->position().x, 21.83f);
    EXPECT_EQ(built->transform()->position().y, 22.61f);
}

TEST_F(NpcFleetsTest, AWarFleetsTalkFollowsTheStandingBands) {
    struct Case {
        int32_t standing;
        const char* talk;  // none: no talk at all
    };
    // The values sit on both sides of each border: nothing above -1000, the first talk from -1000
    // to -1500, the second from -1501 to -3000.
    const Case cases[] = {{-999, nullptr}, {-1000, "elsetalk_wfleet_1_1"}, {-1500, "elsetalk_wfleet_1_1"},
                          {-1501, "elsetalk_wfleet_2_1"}, {-3000, "elsetalk_wfleet_2_1"}};
    Grid::userData->team.totalFightNum = 4321;
    for (const Case& c : cases) {
        auto state = Map::warFleets.at(0)->merchantSaveState;
        // The cases share one record, and a fleet marked as fought would not speak again.
        state->battle = false;
        Warship* w = War();
        Standing(w->fleet->nation, c.standing);
        ShipEastOf(w, 40);
        w->UpdateView();
        w->UpdateView();  // once per object
        const std::vector<std::string> lines = ChatLines();
        if (!c.talk) {
            EXPECT_TRUE(lines.empty()) << c.standing;
            EXPECT_FALSE(w->isDialog);
            continue;
        }
        ASSERT_FALSE(lines.empty()) << c.standing;
        std::string want = LanguageUtil::get(c.talk);
        StringUtil::ReplaceAll(want, "{%a}", Rank::GetCountryName(w->fleet->nation));
        // The amount named in the talk is the player's own total strength; a text without this
        // placeholder is left as it is.
        StringUtil::ReplaceAll(want, "{%d}", "4321");
        EXPECT_EQ(lines[0], want) << c.standing;
        EXPECT_EQ(TimePause::GetCount(), 1) << c.standing;
        // Popping the box instead of tapping it through skips the talk's outcome, which would
        // remove the fleet; the pause level then has to be cleared by hand.
        UIManager::PopSpecifiedUI("NpcChat");
        TimePause::Clear();
        h->Step(1);
    }
}

TEST_F(NpcFleetsTest, BeggingOffOrPayingRemovesTheWarFleetForTheYearWithThePauseBalanced) {
    auto state = Map::warFleets.at(0)->merchantSaveState;
    Warship* w = War();
    Standing(w->fleet->nation, -1200);
    // Raised beforehand so that the removal of the fleet has a chase to take off the counter.
    BattleSceneInitData::chaseNumber = 1;
    ShipEastOf(w, 40);
    w->UpdateView();
    EXPECT_EQ(TimePause::GetCount(), 1);
    eng::LogCapture log;
    TapThrough();
    EXPECT_EQ(TimePause::GetCount(), 0);
    // The flag on the record is what keeps the fleet away; the view is destroyed apart from it.
    EXPECT_TRUE(state->battle);
    EXPECT_EQ(BattleSceneInitData::chaseNumber, 0);
    EXPECT_TRUE(log.Contains("chaseNumber2:0")) << log.text();
    EXPECT_FALSE(eng::GameObject::Find("warFleet"));

    // The bribe: short money shows the reminder and keeps the choice open.
    state->battle = false;
    w = War();
    Standing(w->fleet->nation, -2000);
    Grid::userData->team.totalFightNum = 500;
    // The price equals the strength of 500, so the player is one coin short.
    Grid::userData->money = 499;
    ShipEastOf(w, 40);
    w->UpdateView();
    TapThrough();
    ASSERT_TRUE(NpcChatUI::GetInstance()->npcChatData) << "the box stays for the answer";
    eng::GameObject* yes = UIHelper::Get(NpcChatUI::GetInstance()->NpcChatDecendantsBag, "YesBtn_Text");
    ASSERT_TRUE(yes);
    EXPECT_EQ(yes->GetComponent<eng::Text>()->text(), LanguageUtil::get("Tid_119"));
    // Called directly in place of the button. A refusal must leave the money, the open question
    // and its pause level unchanged.
    w->GiveMoney();
    ASSERT_TRUE(ReminderUI::GetInstance()->reminderUI);
    EXPECT_EQ(Grid::userData->money, 499);
    EXPECT_TRUE(NpcChatUI::GetInstance()->npcChatData);
    EXPECT_EQ(TimePause::GetCount(), 1);
    // The reminder is removed by hand so that it does not lie over the payment that follows.
    ReminderUI::GetInstance()->DestroyReminderUI();

    // Paying all the money leaves 0, thanks the player and removes the fleet.
    Grid::userData->money = 500;
    w->GiveMoney();
    EXPECT_EQ(Grid::userData->money, 0);
    h->Step(1);
    // One level is still held by the question and one by the thanks, and tapping through has to
    // give back both.
    EXPECT_EQ(TimePause::GetCount(), 2) << "the payment's thanks take a level of their own";
    ASSERT_FALSE(ChatLines().empty());
    EXPECT_EQ(ChatLines()[0], LanguageUtil::get("elsetalk_wfleet_4_1"));
    TapThrough();
    EXPECT_EQ(TimePause::GetCount(), 0);
    EXPECT_TRUE(state->battle);
}

TEST_F(NpcFleetsTest, RefusingTheBribeFightsAndTheLowestBandAttacksAtOnce) {
    Warship* w = War();
    // This lies in the band from -1501 to -3000, where the fleet asks for money and a refusal
    // leads to the fight.
    Standing(w->fleet->nation, -2500);
    ShipEastOf(w, 40);
    w->UpdateView();
    TapThrough();
    eng::GameObject* no = UIHelper::Get(NpcChatUI::GetInstance()->NpcChatDecendantsBag, "NoBtn");
    ASSERT_TRUE(no);
    no->GetComponent<eng::Button>()->onClick.Invoke();
    ASSERT_TRUE(BattleAsked());
    EXPECT_TRUE(BattleSceneInitData::isBribery);
    EXPECT_TRUE(BattleSceneInitData::isDefense);
    EXPECT_EQ(BattleSceneInitData::enemyShipType, NpcTypeName_TypeId::warFleet);
    // The war fleet's key is not a pair of tile numbers, unlike the "30_30" of a pirate or royal
    // fleet.
    EXPECT_EQ(BattleSceneInitData::key, "0");

    // The first battle's values are wiped, or the checks on the second would pass without it.
    LoadingSceneInitData::nextSceneName.clear();
    BattleSceneInitData::isBribery = false;
    BattleSceneInitData::isDefense = false;
    Warship* hostile = War();
    Standing(hostile->fleet->nation, -3001);
    // The ship still stands beside the shared record from the first half, so the new view is in
    // contact at its first update.
    hostile->UpdateView();
    std::string want = LanguageUtil::get("elsetalk_wfleet_5_1");
    StringUtil::ReplaceAll(want, "{%a}", Rank::GetCountryName(hostile->fleet->nation));
    ASSERT_FALSE(ChatLines().empty());
    EXPECT_EQ(ChatLines()[0], want);
    for (int i = 0; i < 10 && !BattleAsked(); ++i) NpcChatUI::GetInstance()->Next();
    ASSERT_TRUE(BattleAsked());
    EXPECT_TRUE(BattleSceneInitData::isDefense);
    EXPECT_FALSE(BattleSceneInitData::isBribery);
}

TEST_F(NpcFleetsTest, AWarFleetChasesWhenSeenAndOffScreenCountsDownTwice) {
    auto fleet = Map::warFleets.at(0);
    MerchantSaveState& s = *fleet->merchantSaveState;
    Warship* w = War();
    Standing(w->fleet->nation, -999);
    s.merchantFleetState = MoveState::onTheWay;
    // The counter is preset to its limit, so a single update runs the sight test instead of 31.
    s.m_chaseCounter = 31;
    Ship(s.x + 200 / 70.0f, s.y);
    w->UpdateAI(*fleet);
    EXPECT_EQ(s.merchantFleetState, MoveState::onTheWay);

    Standing(w->fleet->nation, -1000);
    w->UpdateAI(*fleet);
    ASSERT_EQ(s.merchantFleetState, MoveState::chase);
    EXPECT_EQ(s.m_chaseCounter, 0);
    EXPECT_EQ(BattleSceneInitData::chaseNumber, 1);
    // The state before the chase and the place where it began are both saved, because the way back
    // ends there and the route goes on from it.
    EXPECT_EQ(s.oldFleetState, MoveState::onTheWay);
    EXPECT_EQ(s.originPos[0], s.x);
    EXPECT_FALSE(ChatLines().empty());  // the chase warning
    UIManager::PopSpecifiedUI("NpcChat");
    TimePause::Clear();

    // It steers toward the ship; off screen it stops counting, and turning back lowers it again.
    SeaCamera(s.x + 40, s.y + 40);
    const float x = s.x;
    // The static update needs just the record and no view, so the chase goes on while the fleet is
    // off screen.
    Warship::UpdateAIStatic(*fleet);
    EXPECT_GT(s.x, x);
    EXPECT_EQ(s.frame, "2");
    EXPECT_TRUE(s.firstOutScreen);
    // Leaving the screen takes the counter from 1 to 0 and sets the flag above; with the flag set,
    // the next off-screen update must not lower it again.
    EXPECT_EQ(BattleSceneInitData::chaseNumber, 0);
    Warship::UpdateAIStatic(*fleet);
    EXPECT_EQ(BattleSceneInitData::chaseNumber, 0);
    Ship(s.x + 801 / 70.0f, s.y);
    Warship::UpdateAIStatic(*fleet);
    EXPECT_EQ(s.merchantFleetState, MoveState::back);
    EXPECT_EQ(BattleSceneInitData::chaseNumber, -1);
    // Back at the chase's start the route resumes.
    for (int i = 0; i < 200 && s.merchantFleetState == MoveState::back; ++i) Warship::UpdateAIStatic(*fleet);
    EXPECT_EQ(s.merchantFleetState, MoveState::onTheWay);
    // Exact equality holds because the fleet ends on the saved point itself and not merely near
    // it.
    EXPECT_EQ(s.x, s.originPos[0]);
}

TEST_F(NpcFleetsTest, ATreasureFleetFleesFromOneHundredFiftyAndEscapesAtSevenHundred) {
    auto entry = std::make_shared<MapTreasures>();
    entry->id = "3301";
    entry->row = entry->col = 30;
    Treasurement* t = Made<Treasurement>("treasure30_30", 21.35f, 21.35f);
    t->Init(entry);
    h->Step(1);
    map_->RemoveMist(30, 30);
    ShipEastOf(t, 151);
    h->Step(40);
    EXPECT_EQ(t->m_state, MoveState::guard);
    EXPECT_EQ(t->npcMove->frame, "6");  // its stern to the ship
    // Float rounding can put the ship slightly past 150, so its position is moved down one
    // representable value at a time until the distance is within the limit.
    float px = At(t).x + 150 / 70.0f;
    while ((px - At(t).x) * 70 > 150) px = std::nextafter(px, 0.0f);
    Ship(px, At(t).y);
    h->Step(31);
    ASSERT_EQ(t->m_state, MoveState::chase);
    // The fleeing fleet uses the chase state too, but it is not hunting the player and must not
    // raise the counter.
    EXPECT_EQ(BattleSceneInitData::chaseNumber, 0);
    ASSERT_FALSE(ChatLines().empty());
    EXPECT_EQ(ChatLines()[0], LanguageUtil::get("elsetalk_tfleet_3_1"));
    TapThrough();
    EXPECT_EQ(TimePause::GetCount(), 0);
    h->Step(3);
    EXPECT_LT(At(t).x, 21.35f);  // away from the ship

    // The escape distance is measured from where the fleet was placed, not from the ship: it
    // survives at 699 and is gone at 701, with the ship about 300 away both times.
    t->transform()->SetPosition({21.35f - 699 / 70.0f, 21.35f, 0});
    Ship(At(t).x + 300 / 70.0f, At(t).y);
    h->Step(1);
    EXPECT_TRUE(t->gameObject()->alive());
    t->transform()->SetPosition({21.35f - 701 / 70.0f, 21.35f, 0});
    h->Step(1);
    // The escape is saved in the frame in which it happens; the object is looked up one frame
    // later.
    EXPECT_EQ(Saved("1001").treasuresClear, std::vector<std::string>{"30_30"});
    h->Step(1);
    EXPECT_FALSE(eng::GameObject::Find("treasure30_30"));
}

TEST_F(NpcFleetsTest, AMonsterFightsAtTheHigherOfItsAndTheSectionsLevelKeyedByItsTile) {
    map_->mapConf.battlelv = 12;
    // With the section at 12, a minimum of 5 gives row 12 and a minimum of 15 gives row 15.
    for (auto [minlevel, row] : {std::pair{5, "12"}, std::pair{15, "15"}}) {
        LoadingSceneInitData::nextSceneName.clear();
        // Set in advance to show that a monster's battle leaves this flag alone.
        BattleSceneInitData::isDefense = true;
        Monster* m = Made<Monster>("monster", 10, 10);
        m->mapMonster.row = 7;
        m->mapMonster.col = 9;
        m->mfleet = MonsterConf::ById("9504");
        ASSERT_TRUE(m->mfleet);
        m->mfleet->minlevel = minlevel;
        m->Fight();
        ASSERT_TRUE(BattleAsked());
        EXPECT_EQ(BattleSceneInitData::npcbattle->id, row);
        EXPECT_EQ(BattleSceneInitData::key, "7_9");
        EXPECT_EQ(BattleSceneInitData::enemyShipType, NpcTypeName_TypeId::monster);
        EXPECT_TRUE(BattleSceneInitData::isDefense);
    }
    // No battle row: an error line once, no battle.
    LoadingSceneInitData::nextSceneName.clear();
    Monster* m = Made<Monster>("monster", 10, 10);
    m->mfleet = MonsterConf::ById("9504");
    // 999 is higher than the section's 12, so the battle asks for a row that the table does not
    // have.
    m->mfleet->minlevel = 999;
    eng::LogCapture log;
    m->Fight();
    // The second call fails the same way but must stay silent, which the second search in the log
    // checks.
    m->Fight();
    EXPECT_FALSE(BattleAsked());
    const std::string& text = log.text();
    const std::string line = "no \"npcbattle\" row 999";
    const size_t first = text.find(line);
    ASSERT_NE(first, std::string::npos) << text;
    EXPECT_EQ(text.find(line, first + 1), std::string::npos) << "once per object";
}

TEST_F(NpcFleetsTest, ClearingAFleetWithoutAKeyChangesNothing) {
    auto fleet = Map::merchants.at(0);
    ::Merchant* m = Made<::Merchant>("merchant", 10, 10);
    m->Init(JsonDataManager::getData("mfleet"), fleet);
    // The key is copied out first, because the reset below destroys the original.
    const std::string key = *m->key;
    m->key.reset();
    m->InTileMapClear();
    EXPECT_FALSE(Saved("1001").merchantsState[key]->battle);
    m->key = key;
    m->InTileMapClear();
    EXPECT_TRUE(Saved("1001").merchantsState[key]->battle);
    // Clearing marks the saved state found by key and the loaded fleet's record alike, so both
    // must agree afterwards.
    EXPECT_TRUE(fleet->merchantSaveState->battle);
}

TEST_F(NpcFleetsTest, TheStartSectionsPirateIsAFairMatchForANewFleet) {
    Grid::GameStartInit();
    ASSERT_TRUE(Grid::map);
    auto found = Map::pirates.find("57_58");
    ASSERT_NE(found, Map::pirates.end()) << "the pirate north of the start's eastward route";
    auto pfleet = Pfleet::ById(found->second->id);
    ASSERT_TRUE(pfleet);
    const int64_t e = TileMapUtil::GetEnemyFightNum(*pfleet);
    const int64_t p = Grid::userData->team.totalFightNum;
    ASSERT_GT(p, 0);
    const int64_t ratio = Pirates::StrengthRatio(e, p);
    // 90 is the ratio from which a pirate chases, so the first pirate does attack a new fleet, and
    // 150 caps it at about one and a half times the player's strength.
    EXPECT_GE(ratio, 90) << e << " against " << p;
    EXPECT_LE(ratio, 150) << e << " against " << p;
}
