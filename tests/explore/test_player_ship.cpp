// The player's fleet at sea: headings from taps, the cooldown and panel taps, the speed with the
// wind, sliding and anchoring, the port nudge and the port counter, tile tracking with views and
// fog, and the battle bookkeeping of the next arrival.
#include <cmath>

#include "data/TimePause.h"
#include "data/rows/npc/Npcfleet.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "explore/map/Port.h"
#include "explore/map/TileMapUtil.h"
#include "explore/ship/HeadingUtil.h"
#include "tests/explore/ShipFixture.h"
#include "world/PortUtil.h"
#include "world/Rank.h"
#include "world/events/JShip.h"
#include "world/sections/LocationUtil.h"

namespace {

int Explored() {
    int n = 0;
    for (auto& col : Grid::map->tiles)
        for (auto& t : col) n += t.explore;
    return n;
}

}  // namespace

using PlayerShipTest = ShipTest;

TEST(HeadingTest, BearingsSnapToEightHeadingsWithHalvesToEven) {
    struct Case {
        float bearing;
        int heading;
    };
    for (Case c : {Case{0, 8}, Case{22.5f, 8}, Case{22.6f, 1}, Case{45, 1}, Case{67.5f, 2}, Case{112.5f, 2},
                   Case{157.5f, 4}, Case{180, 4}, Case{202.5f, 4}, Case{247.5f, 6}, Case{337.5f, 8}, Case{359.9f, 8}})
        EXPECT_EQ(HeadingUtil::FromBearing(c.bearing), c.heading) << c.bearing;
    // Heading n's velocity points n x 45 degrees clockwise from north.
    const eng::Vec2 east = ExplorePlayer::getPointOnCircle(2, 90);
    EXPECT_NEAR(east.x, 2, 1e-6);
    EXPECT_NEAR(east.y, 0, 1e-6);
    const eng::Vec2 southWest = ExplorePlayer::getPointOnCircle(1, 225);
    EXPECT_NEAR(southWest.x, -std::sqrt(0.5), 1e-6);
    EXPECT_NEAR(southWest.y, -std::sqrt(0.5), 1e-6);
}

TEST_F(PlayerShipTest, ATapSteersTheSnappedHeadingAfterTheCooldownAndAPanelTapOnlyCostsItsFrame) {
    ExplorePlayer* p = Enter();
    ASSERT_TRUE(p);
    Wind("0", "0");
    Grid::userData->team.speed = 10;
    // 30 degrees east of north is heading 1: the fleet sails at 45 degrees, not toward the tap.
    Press(Toward(p, 30));
    EXPECT_EQ(p->forward, "1");
    const eng::Vec3 from = p->gameObject()->transform()->position();
    h->Step(5);
    const eng::Vec3 to = p->gameObject()->transform()->position();
    EXPECT_GT(to.x - from.x, 0.05f);
    EXPECT_NEAR(to.x - from.x, to.y - from.y, 1e-4);

    // The tap was taken in the frame of its press; 8 frames later another is ignored, 10 taken.
    h->Step(2);
    Press(Toward(p, 180));  // frame 8 after the accepted one
    EXPECT_EQ(p->forward, "1");
    h->Step(1);
    Press(Toward(p, 180));  // frame 10
    EXPECT_EQ(p->forward, "4");

    // A press on a panel: the fleet stands still for that frame, and the cooldown is not restarted,
    // so a sea tap right after it is taken.
    eng::GameObject* panel = eng::GameObject::CreateUI("panel");
    panel->AddComponent<eng::Canvas>()->sortingOrder = 50;
    eng::GameObject* box = eng::GameObject::CreateUI("box", panel);
    box->rectTransform()->sizeDelta = {200, 200};
    box->AddComponent<eng::Image>();
    h->Step(12);
    const eng::Vec3 before = p->gameObject()->transform()->position();
    PressScreen({320, 568});  // the middle of the screen, under the box
    EXPECT_EQ(p->gameObject()->transform()->position(), before);
    EXPECT_EQ(p->forward, "4");
    Press(Toward(p, 90));
    EXPECT_EQ(p->forward, "2");
}

TEST_F(PlayerShipTest, TheSpeedShownIsTheFleetsOwnWithTheWind) {
    ExplorePlayer* p = Enter();
    ASSERT_TRUE(p);
    Grid::userData->team.speed = 10;
    p->speed = 16.0f * 10 / 70;
    struct Case {
        const char* d;
        const char* force;
        int64_t shown;
    };
    const float t = 1.0f / 60;
    for (Case c : {Case{"0", "0", 10}, Case{"2", "5", 15}, Case{"6", "5", 5}, Case{"0", "5", 11}, Case{"3", "5", 14}}) {
        Wind(c.d, c.force);
        p->gameObject()->transform()->SetPosition(Centre(53, 55));
        p->curMoveSpeed = ExplorePlayer::getPointOnCircle(p->speed, 90);
        const eng::Vec3 from = p->gameObject()->transform()->position();
        ASSERT_TRUE(p->MoveAndJudgeCollision(t)) << c.d << "/" << c.force;
        EXPECT_EQ(WindUtil::buffspeed(), c.shown) << c.d << "/" << c.force;
        if (std::string(c.d) == "2") {
            EXPECT_NEAR(p->gameObject()->transform()->position().x - from.x, 0.04f, 1e-4);
        }
    }
    // A frame of no time moves nothing and keeps the speed shown.
    const eng::Vec3 at = p->gameObject()->transform()->position();
    EXPECT_TRUE(p->MoveAndJudgeCollision(0));
    EXPECT_EQ(WindUtil::buffspeed(), 14);
    EXPECT_EQ(p->gameObject()->transform()->position(), at);
}

TEST_F(PlayerShipTest, ACoastSlidesTheFleetBlockedBothWaysItAnchorsAndAPauseAnchorsForGood) {
    ExplorePlayer* p = Enter();
    ASSERT_TRUE(p);
    Wind("0", "0");
    Grid::userData->team.speed = 10;
    eng::Transform* tr = p->gameObject()->transform();
    tr->SetPosition(Centre(53, 55));
    const eng::Vec3 start = tr->position();
    // Land just east: heading 1 keeps only its northward half.
    eng::GameObject* east = Box("Default", start.x + 0.2f, start.y, 0.1f);
    Press(Toward(p, 45));
    ASSERT_EQ(p->forward, "1");
    h->Step(3);
    EXPECT_EQ(tr->position().x, start.x);
    EXPECT_GT(tr->position().y, start.y);

    // Land closer east and north as well: no slide, the fleet anchors and the bar shows its own speed.
    eng::GameObject* north = Box("Default", tr->position().x, tr->position().y + 0.17f, 0.1f);
    east->transform()->SetPosition({tr->position().x + 0.17f, tr->position().y, 0});
    h->Step(2);
    EXPECT_EQ(p->curMoveSpeed, (eng::Vec2{0, 0}));
    EXPECT_EQ(p->playerForward, PlayerForward::rest);
    EXPECT_EQ(WindUtil::buffspeed(), 10);

    // A pause anchors, and the fleet lies at anchor after it until the next tap.
    eng::Object::Destroy(east);
    eng::Object::Destroy(north);
    h->Step(10);
    // Close by: two units south-west is the sea HUD's menu.
    Press(Toward(p, 225, 1.0f));
    h->Step(12);
    ASSERT_NE(p->curMoveSpeed, (eng::Vec2{0, 0}));
    TimePause::Add();
    h->Step(1);
    EXPECT_EQ(p->curMoveSpeed, (eng::Vec2{0, 0}));
    TimePause::Reduce();
    const eng::Vec3 anchored = tr->position();
    h->Step(10);
    EXPECT_EQ(tr->position(), anchored);
}

TEST_F(PlayerShipTest, OutOfAPortTheFleetIsNudgedToTheFirstFreeSideInItsOrder) {
    // Blocked where it lies and 0.71 east and west: the first free probe is 0.71 south.
    ASSERT_TRUE(Load("1001"));
    MapView::GetInstance()->CreateParent();
    const eng::Vec3 at = Centre(50, 50);
    for (int x = 45; x <= 55; ++x)
        for (int y = 45; y <= 55; ++y) Grid::map->TileShow(x, y);
    for (float dx : {0.0f, 0.71f, -0.71f}) Box("Default", at.x + dx, at.y, 0.1f);
    LoadingSceneInitData::preSceneName = "Port";
    ExplorePlayer* p = Ship(at.x, at.y, true);
    h->Step(1);
    EXPECT_NEAR(p->gameObject()->transform()->position().x, at.x, 1e-5);
    EXPECT_NEAR(p->gameObject()->transform()->position().y, at.y - 0.71f, 1e-5);

    // From anywhere else the fleet stays where it was put, blocked or not.
    LoadingSceneInitData::preSceneName = "Battle";
    ExplorePlayer* q = Ship(at.x, at.y, true);
    h->Step(1);
    EXPECT_EQ(q->gameObject()->transform()->position(), at);
}

TEST_F(PlayerShipTest, OutOfAPortTheFirstPortCheckWaitsForTheFleetToMove) {
    ExplorePlayer* p = Enter();
    ASSERT_TRUE(p);
    Wind("0", "0");
    Grid::userData->team.speed = 1;
    // A port the fleet lies beside.
    Port* port = Touchable<Port>("Port", p->GetPlayerPosition().x + 0.1f, p->GetPlayerPosition().y);
    port->portTypeId = "32222";
    PortSceneInitData::portTypeId.reset();
    h->Step(100);
    EXPECT_EQ(p->portCounter, 70) << "no check while anchored";
    EXPECT_FALSE(PortSceneInitData::portTypeId);
    Press(Toward(p, 90));
    int moving = 1;
    while (!PortSceneInitData::portTypeId && moving < 80) {
        h->Step(1);
        ++moving;
    }
    EXPECT_EQ(PortSceneInitData::portTypeId, "32222") << TimePause::GetCount() << h->DumpTree();
    EXPECT_LE(moving, 71);
    EXPECT_GE(moving, 69);
    EXPECT_EQ(p->portCounter, 70);
}

TEST_F(PlayerShipTest, AfterABattleTheFirstPortCheckComesSeventyFramesOn) {
    ASSERT_TRUE(Load("1001"));
    MapView::GetInstance()->CreateParent();
    LoadingSceneInitData::preSceneName = "Battle";
    const eng::Vec3 at = Centre(50, 50);
    Touchable<Port>("Port", at.x + 0.1f, at.y)->portTypeId = "32222";
    PortSceneInitData::portTypeId.reset();
    ExplorePlayer* p = Ship(at.x, at.y, true);
    int frames = 0;  // the first runs the start and the first step
    while (!PortSceneInitData::portTypeId && frames < 100) {
        h->Step(1);
        ++frames;
    }
    EXPECT_EQ(frames, 70);
    EXPECT_EQ(p->portCounter, 70);
}

TEST_F(PlayerShipTest, ADiagonalStepBringsTheLeadingColumnAndRowAndAJumpRebuilds) {
    ExplorePlayer* p = Bare("1001", Centre(50, 50).x, Centre(50, 50).y);
    ASSERT_TRUE(p);
    // The diamond, and the four tiles under the home port (found at the start), which is in view.
    EXPECT_EQ(Explored(), 41 + 4);
    ASSERT_FALSE(Grid::map->tiles[55][57].show);  // tile (56, 58): a column and a row ahead
    p->gameObject()->transform()->SetPosition(Centre(51, 51));
    h->Step(1);
    // The new rims reach three of the port's four tiles, cleared already; the fourth is one more.
    EXPECT_EQ(Explored(), 52 + 1);
    EXPECT_TRUE(Grid::map->tiles[55][50].show) << "the new column x + 5";
    EXPECT_TRUE(Grid::map->tiles[50][57].show) << "the new row y + 7";
    EXPECT_EQ(p->coordinateXold, 51);
    EXPECT_EQ(p->coordinateYold, 51);

    eng::LogCapture log;
    p->gameObject()->transform()->SetPosition(Centre(54, 51));
    h->Step(1);
    EXPECT_TRUE(log.Contains("移动加载tile时，不止一个单位！")) << log.text();
    // The whole diamond round the new tile is clear, the window round it made.
    EXPECT_TRUE(Grid::map->tiles[53][54].explore);
    EXPECT_TRUE(Grid::map->tiles[58][50].show);
    EXPECT_EQ(p->coordinateXold, 54);
}

TEST_F(PlayerShipTest, TheFightJustFoughtIsSettledOnceOnTheNextArrival) {
    struct Case {
        const char* what;
        NpcTypeName_TypeId type;
        bool lose;
        bool licence;
        CountryType nation;
        bool settled;
    };
    const CountryType own = CountryType::Country_PengLai, other = CountryType::Country_Ice;
    for (Case c : {
             Case{"merchant", NpcTypeName_TypeId::merchantFleet, false, false, other, true},
             Case{"merchant, lost", NpcTypeName_TypeId::merchantFleet, true, false, other, true},
             Case{"merchant with the licence", NpcTypeName_TypeId::merchantFleet, false, true, other, true},
             Case{"own nation's merchant", NpcTypeName_TypeId::merchantFleet, false, false, own, true},
             Case{"war won", NpcTypeName_TypeId::warFleet, false, false, other, true},
             Case{"war lost", NpcTypeName_TypeId::warFleet, true, false, other, false},
             Case{"royal won", NpcTypeName_TypeId::royalFleet, false, false, other, true},
             Case{"royal lost", NpcTypeName_TypeId::royalFleet, true, false, other, false},
             Case{"pirate", NpcTypeName_TypeId::pirateFleet, false, false, other, false},
         }) {
        SCOPED_TRACE(c.what);
        Grid::GameStartInit();
        UserData& ud = *Grid::userData;
        Rank& rank = ud.rank;
        ASSERT_EQ(rank.countryType, own);
        rank.ChangeContribution(10000);
        if (c.licence) ud.backpack.SecretTreasure("treasure_1");
        ASSERT_EQ(ud.backpack.HasLicence("treasure_1"), c.licence);
        auto fleet = std::make_shared<Npcfleet>();
        fleet->rank = "B";
        fleet->nation = c.nation;
        BattleSceneInitData::npcFleet = fleet;
        BattleSceneInitData::enemyShipType = c.type;
        BattleSceneInitData::isLose = c.lose;
        const int32_t ownBefore = rank.GetContribution(own), otherBefore = rank.GetContribution(other);
        const int32_t a = PortUtil::GetAcquireContribution("B");
        const bool merchant = c.type == NpcTypeName_TypeId::merchantFleet;

        eng::GameObject* g = eng::GameObject::Create("fleet");
        auto* p = g->AddComponent<ExplorePlayer>();
        for (int arrival = 0; arrival < 2; ++arrival) p->ShowContributyAndArrestNumber();
        eng::Object::Destroy(g);

        EXPECT_EQ(rank.arrestNumber, merchant && !c.licence ? JShip::GetRobNum("B") : 0);
        const int32_t gain = !c.settled ? 0 : merchant ? a / 5 : a;
        if (c.nation == own) {
            EXPECT_EQ(rank.GetContribution(own), ownBefore - a + gain);
        } else {
            EXPECT_EQ(rank.GetContribution(own), ownBefore + gain);
            EXPECT_EQ(rank.GetContribution(other), otherBefore - (c.settled ? a : 0));
        }
        EXPECT_EQ(BattleSceneInitData::enemyShipType, c.settled ? NpcTypeName_TypeId::none : c.type);
    }

    // A fight that left no fleet: said, nothing settled, and not tried again.
    BattleSceneInitData::npcFleet.reset();
    BattleSceneInitData::enemyShipType = NpcTypeName_TypeId::warFleet;
    BattleSceneInitData::isLose = false;
    eng::LogCapture log;
    eng::GameObject* g = eng::GameObject::Create("fleet");
    g->AddComponent<ExplorePlayer>()->ShowContributyAndArrestNumber();
    EXPECT_TRUE(log.Contains("left no fleet")) << log.text();
    EXPECT_EQ(BattleSceneInitData::enemyShipType, NpcTypeName_TypeId::none);
}
