// How NPC fleets move: the clamped step along an axis or a diagonal, the detour around land, the
// record twin of the war fleets, and the route step of the path fleets with its port stays.
#include "data/TimePause.h"
#include "engine/render/SpriteRenderer.h"
#include "explore/fleets/IntelligentlyNpcMove1.h"
#include "explore/fleets/Merchant.h"
#include "explore/fleets/PathMoveObject.h"
#include "tests/explore/NpcFixture.h"

using NpcSteeringTest = NpcTest;

namespace {
constexpr float kRoot2 = 1.41421356f;
}

TEST_F(NpcSteeringTest, AStepRunsAlongTheSignVectorAndTakesShortOffsetsWhole) {
    // sp 20: s = 20 x 16 / 60 x 0.7 = 3.7333 scaled units a frame.
    const double s = 20 * 16 / 60.0 * static_cast<double>(0.7f);
    struct Case {
        float offX, offY, wantX, wantY;
    };
    const Case cases[] = {
        {100, 100, static_cast<float>(s) / kRoot2, static_cast<float>(s) / kRoot2},  // far up-right
        {3, 100, 3, static_cast<float>(s) / kRoot2},  // the short side whole, the long one on the diagonal
        {0, 100, 0, static_cast<float>(s)},           // straight up
        {-100, 0, -static_cast<float>(s), 0},
        {2, -1, 2, -1},  // both shorter than a step: the offset itself
    };
    for (const Case& c : cases) {
        IntelligentlyNpcMove* m = Mover(20, 20, 20);
        EXPECT_DOUBLE_EQ(m->StepLength(), s);
        m->IntelligentlyMoveBy(c.offX, c.offY);
        EXPECT_NEAR((At(m).x - 20) * 70, c.wantX, 2e-3) << c.offX << "," << c.offY;
        EXPECT_NEAR((At(m).y - 20) * 70, c.wantY, 2e-3) << c.offX << "," << c.offY;
        EXPECT_FALSE(m->m_windMoving);
    }
    // No offset, or one that is no number: no move, no detour.
    IntelligentlyNpcMove* m = Mover(20, 20, 20);
    m->IntelligentlyMoveBy(0, 0);
    m->IntelligentlyMoveBy(std::nanf(""), 5);
    EXPECT_EQ(At(m).x, 20);
    EXPECT_EQ(At(m).y, 20);
    EXPECT_FALSE(m->m_windMoving);
}

TEST_F(NpcSteeringTest, AWallStartsADetourThatTurnsAgainWhenBlockedAndEndsAfterSixtyFrames) {
    // The step east is blocked; the detour takes the next direction (7: up).
    EastWall(20, 20);
    IntelligentlyNpcMove* m = Mover(20, 20, 10, 6);
    m->IntelligentlyMoveBy(100, 0);
    EXPECT_EQ(At(m).x, 20);
    EXPECT_TRUE(m->m_windMoving);
    EXPECT_EQ(m->directionIndex, 7);
    EXPECT_EQ(m->m_windMovingCounter, 60);

    // The detour steps 16 x sp / 60 (no 0.7) up for 60 frames, facing up, whatever the offset.
    const float detour = 16 * 10 / 60.0f;
    for (int i = 0; i < 59; ++i) m->IntelligentlyMoveBy(100, 0);
    EXPECT_TRUE(m->m_windMoving);
    m->IntelligentlyMoveBy(100, 0);
    EXPECT_FALSE(m->m_windMoving);
    EXPECT_EQ(m->frame, "8");
    EXPECT_NEAR((At(m).y - 20) * 70, 60 * detour, 2e-2);
    EXPECT_EQ(At(m).x, 20);

    // A wall on the detour ends it at once and turns one direction further.
    const float y = At(m).y;
    EastWall(20, y);
    Box("Default", 20, y + 0.145f + 0.1f, 0.2f);  // and north
    m->directionIndex = 6;
    m->IntelligentlyMoveBy(100, 0);  // blocked east: detour toward 7 (up)
    ASSERT_TRUE(m->m_windMoving);
    m->IntelligentlyMoveBy(100, 0);  // blocked up
    EXPECT_FALSE(m->m_windMoving);
    EXPECT_EQ(m->directionIndex, 0);
    EXPECT_EQ(At(m).y, y);
}

TEST_F(NpcSteeringTest, TheRecordTwinStepsAtTheRecordsSpeedAndKeepsItsHeadingOnADetour) {
    PathFleetData fleet;
    fleet.sp = 2;  // already scaled units a frame
    fleet.merchantSaveState = std::make_shared<MerchantSaveState>();
    MerchantSaveState& s = *fleet.merchantSaveState;
    s.x = s.y = 20;
    s.frame = "3";
    IntelligentlyNpcMove1::IntelligentlyMoveBy(fleet, 100, 100);
    EXPECT_NEAR((s.x - 20) * 70, 2 / kRoot2, 1e-3);
    EXPECT_NEAR((s.y - 20) * 70, 2 / kRoot2, 1e-3);
    EXPECT_TRUE(s.inScreen);  // the camera looks at (20, 20)

    EastWall(s.x, s.y);
    s.directionIndex = 6;
    const float y = s.y;
    IntelligentlyNpcMove1::IntelligentlyMoveBy(fleet, 100, 0);
    ASSERT_TRUE(s.m_windMoving);
    EXPECT_EQ(s.directionIndex, 7);
    IntelligentlyNpcMove1::IntelligentlyMoveBy(fleet, 100, 0);
    EXPECT_NEAR((s.y - y) * 70, 2, 1e-3);  // the record's sp, no other factor
    EXPECT_EQ(s.frame, "3");
    EXPECT_EQ(s.m_windMovingCounter, 59);
}

namespace {

// A two-point route from tile (10, 10) to (12, 10), its record on the first point's target.
PathFleetData Route(float sp) {
    PathFleetData f;
    f.id = "3101";
    f.key = "0";
    f.sp = sp;
    f.path = nlohmann::ordered_json::parse(R"([{"row": "10", "col": "10"}, {"row": "12", "col": "10"}])");
    f.merchantSaveState = std::make_shared<MerchantSaveState>();
    f.merchantSaveState->x = 7.35f;  // (10 x 70 + 35) / 100
    f.merchantSaveState->y = 7.35f;
    f.merchantSaveState->merchantFleetState = MoveState::onTheWay;
    return f;
}

}  // namespace

TEST_F(NpcSteeringTest, ARouteEndWaitsFourHundredEightyFramesInPortThenTurnsBack) {
    PathFleetData f = Route(10);
    MerchantSaveState& s = *f.merchantSaveState;
    ASSERT_EQ(s.m_pathTileIndexCounter, 1);
    PathMoveObject::MoveOnPath(f);
    EXPECT_NEAR(s.x, 7.35f + 10 / 70.0f, 1e-5);
    EXPECT_EQ(s.frame, "2");  // east
    EXPECT_EQ(s.merchantFleetState, MoveState::onTheWay);

    int frames = 1;
    while (s.merchantFleetState == MoveState::onTheWay && frames < 100) {
        Merchant::UpdateAI(f);
        ++frames;
    }
    ASSERT_EQ(s.merchantFleetState, MoveState::inPort);
    // Arrival is judged before the step: the fleet came within 0.06 of 8.75 and turned.
    EXPECT_GT(s.x, 8.75f - 0.06f - 10 / 70.0f);
    EXPECT_EQ(s.m_pathDirectionId, -1);
    EXPECT_EQ(s.m_pathTileIndexCounter, 0);
    EXPECT_EQ(s.m_stayInPortCounter, 480);

    const float x = s.x;
    for (int i = 0; i < 480; ++i) Merchant::UpdateAI(f);
    EXPECT_EQ(s.merchantFleetState, MoveState::inPort);
    EXPECT_EQ(s.x, x);
    Merchant::UpdateAI(f);
    EXPECT_EQ(s.merchantFleetState, MoveState::onTheWay);
    Merchant::UpdateAI(f);
    EXPECT_LT(s.x, x);
    EXPECT_EQ(s.frame, "6");  // west, back along the route
}

TEST_F(NpcSteeringTest, AFleetOnTheFirstPointTurnsForwardAndAnEmptyRouteStaysPut) {
    PathFleetData f = Route(10);
    MerchantSaveState& s = *f.merchantSaveState;
    s.m_pathTileIndexCounter = 0;
    s.m_pathDirectionId = -1;
    PathMoveObject::MoveOnPath(f);
    EXPECT_EQ(s.m_pathDirectionId, 1);
    EXPECT_EQ(s.m_pathTileIndexCounter, 1);
    EXPECT_EQ(s.merchantFleetState, MoveState::inPort);

    PathFleetData empty = Route(10);
    empty.path = nlohmann::ordered_json::array();
    eng::LogCapture log;
    PathMoveObject::MoveOnPath(empty);
    EXPECT_EQ(empty.merchantSaveState->x, 7.35f);
    EXPECT_TRUE(log.Contains("the route has no points")) << log.text();
}

TEST_F(NpcSteeringTest, MerchantsStandStillWhilePausedAndTheirViewFollowsTheRecord) {
    PathFleetData f = Route(10);
    MerchantSaveState& s = *f.merchantSaveState;
    s.merchantFleetState = MoveState::inPort;
    s.m_stayInPortCounter = 5;
    TimePause::Add();
    for (int i = 0; i < 10; ++i) Merchant::UpdateAI(f);
    EXPECT_EQ(s.m_stayInPortCounter, 5);
    s.merchantFleetState = MoveState::onTheWay;
    Merchant::UpdateAI(f);
    EXPECT_EQ(s.x, 7.35f);
    TimePause::Reduce();

    auto fleet = std::make_shared<PathFleetData>(f);
    eng::GameObject* g = eng::GameObject::Create("merchant0");
    g->AddComponent<eng::SpriteRenderer>();
    auto* view = g->AddComponent<::Merchant>();
    view->Init(JsonDataManager::getData("mfleet"), fleet);
    ASSERT_TRUE(view->fleet);
    EXPECT_EQ(s.logoid, "fleet_3101");
    EXPECT_FALSE(view->JudgeFight());
    Merchant::UpdateAI(*fleet);
    view->UpdateView();
    EXPECT_EQ(At(view).x, s.x);
    EXPECT_EQ(view->oldFrame, "2");
    ASSERT_TRUE(view->wave);
    EXPECT_EQ(view->wave->name, "wave_2(Clone)");
    // In port the wake goes.
    s.merchantFleetState = MoveState::inPort;
    view->UpdateView();
    EXPECT_FALSE(view->wave);

    // Touching never fights; the observe panel's attack reaches 150.
    Ship(s.x + 149 / 70.0f, s.y);
    EXPECT_TRUE(view->CanAttack());
    Ship(s.x + 151 / 70.0f, s.y);
    EXPECT_FALSE(view->CanAttack());
    Ship(s.x, s.y);
    view->UpdateView();
    EXPECT_TRUE(LoadingSceneInitData::nextSceneName.empty());
}
