// The ship interior: entry, the ten panels of the main view, paging, zoom, the drawing's rooms, the
// header, crew averaging and the side bar's flagship panel.
#include <limits>

#include "data/fleet/Team.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "fleet/drawing/DragShip.h"
#include "fleet/drawing/MoveShip.h"
#include "fleet/figures/ShipBodyAvatar.h"
#include "port/dock/DockUI.h"
#include "port/dock/PortdockFormationUI.h"
#include "tests/fleet/ShipBodyFixture.h"

// Enters the ship interior from a named scene, acts on it by taps, scripted touches or direct
// calls, and reads the outcome from three places: the state in M() (index, ship, pan and zoom),
// the objects of the drawing and header, and the panel stack, compared with kMainView. Tests that
// change ship data by hand must rebuild the drawing or refresh the header before they look. The
// zoom and slide tests run without the fixture.
TEST_F(ShipBodyTest, FromThePortTheFirstShipShowsUnpannedAtTheDefaultZoomInTenPanels) {
    AddShips({"2106"});
    // Emptied so that the story found below comes from this entry and not from the setup.
    stories.clear();
    ASSERT_TRUE(Enter("Port"));
    EXPECT_EQ(M().index, 0);
    EXPECT_EQ(M().ship, User().team.ships[0]);
    EXPECT_FLOAT_EQ(M().currentScale, 0.8f);
    EXPECT_EQ(M().shipPos.x, 0);
    EXPECT_EQ(Stack(), kMainView);
    EXPECT_NE(std::find(stories.begin(), stories.end(), "5:32221:"), stories.end());
    EXPECT_EQ(HeaderText("Text_2"), "lv.1");
    EXPECT_EQ(HeaderText("Text_1"), Tx(User().team.ships[0]->GetConf()->name));

    // One world unit is one screen pixel with the origin at the lower left.
    eng::GameObject* content = Body("content");
    ASSERT_TRUE(content);
    // The drag test relies on this equality: it passes the drawing's world position as a touch
    // point without converting it.
    const eng::Vec3 screen = eng::Camera::main()->WorldToScreenPoint(content->transform()->position());
    EXPECT_NEAR(screen.x, content->transform()->position().x, 0.01);
    EXPECT_NEAR(screen.y, content->transform()->position().y, 0.01);

    stories.clear();
    // Only the way in from the port starts a story here; from "Main" none may be recorded.
    ASSERT_TRUE(Enter("Main"));
    EXPECT_TRUE(stories.empty()) << stories.front();
}

TEST_F(ShipBodyTest, ThePreloadListsEachCrewedRoomsFigureAndTheTenWarehouseEntriesInOrder) {
    ASSERT_TRUE(Enter());
    std::vector<std::string> files = M().InitPreloadFiles();
    ASSERT_GE(files.size(), 10u);
    // The entries for crewed rooms come first and their number depends on the crew, so the
    // warehouse's ten are counted from the end.
    const std::vector<std::string> tail(files.end() - 10, files.end());
    EXPECT_EQ(tail.front(), "UI/ShipBody/ShipAnim/short/2602/anim");
    EXPECT_EQ(tail[1], "UI/ShipBody/ShipAnim/short/2602/short_SkeletonData");
    EXPECT_EQ(tail.back(), "UI/ShipBody/ShipAnim/soldier/2602/soldier_SkeletonData");
    // The engine room tells its engine families apart.
    Equip steam, sail, plain;
    steam.equipId = "1703";
    sail.equipId = "1701";
    plain.equipId = "1601";
    EXPECT_EQ(ShipBodyAvatar::RoomKey(RoomTypeId::engineroom, &steam), "2604_1");
    EXPECT_EQ(ShipBodyAvatar::RoomKey(RoomTypeId::engineroom, &sail), "2604_2");
    EXPECT_EQ(ShipBodyAvatar::RoomKey(RoomTypeId::engineroom, &plain), "2604");
    // The equipment alters the key of the engine room only: the same "1703" that gave "_1" there
    // leaves the captain's key bare.
    EXPECT_EQ(ShipBodyAvatar::RoomKey(RoomTypeId::captain, &steam), "2601");
}

TEST_F(ShipBodyTest, StepsNeverLeaveTheFleetAndANewShipStartsUnpanned) {
    ASSERT_TRUE(Enter());
    ShipBodyManager& m = M();
    // A fleet of one: no step moves.
    for (int step : {1, -1, 2}) {
        // The 5 is a marker: a step that moves resets the pan to 0, so a pan still at 5 shows the
        // step was refused.
        m.shipPos = {5, 0, 0};
        m.ChangeIndex(step);
        EXPECT_EQ(m.index, 0) << step;
        EXPECT_EQ(m.shipPos.x, 5) << step;
    }
    AddShips({"2106", "2107"});
    // The fleet now has three ships, so index 2 exists and the step is refused for its size, not
    // for its target.
    m.ChangeIndex(2);
    EXPECT_EQ(m.index, 0) << "only single steps";
    m.ChangeIndex(1);
    m.ChangeIndex(1);
    EXPECT_EQ(m.index, 2);
    m.ChangeIndex(1);
    EXPECT_EQ(m.index, 2) << "no wrap at the last ship";
    // The marker 5 from the loop is gone, cleared by the two steps that did move.
    EXPECT_EQ(m.shipPos.x, 0);
    eng::LogCapture log;
    // Set away from the default 0.8, so that a reset by the failed lookup below would show.
    m.currentScale = 1.2f;
    m.GetShipByIndex(7);
    EXPECT_EQ(m.index, 2);
    EXPECT_FLOAT_EQ(m.currentScale, 1.2f);
    EXPECT_NE(log.text().find("no ship 7"), std::string::npos);
}

TEST(ShipBodyZoom, StepsStayWithinTheLimitsAndTwoStepsReachThem) {
    struct Case {
        const char* modes;
        float want;
    };
    // Up adds 0.2 and down takes 0.15, so the two do not cancel: "ud" goes 0.8, 1.0, 0.85. A third
    // step in one direction stays on the limit, and an unknown mode leaves the scale alone.
    for (const Case& c : {Case{"uu", 1.2f}, Case{"uuu", 1.2f}, Case{"dd", 0.5f}, Case{"ddd", 0.5f}, Case{"u", 1.0f},
                          Case{"d", 0.65f}, Case{"ud", 0.85f}, Case{"x", 0.8f}}) {
        float s = 0.8f;
        for (const char* p = c.modes; *p; ++p) s = ShipBodyUI::StepScale(s, *p == 'u' ? "up" : *p == 'd' ? "down" : "side");
        EXPECT_FLOAT_EQ(s, c.want) << c.modes;
    }
    // The comparisons above tolerate float rounding; this one does not, so taking 0.15 twice from
    // 0.8 has to end on 0.5 itself.
    EXPECT_EQ(ShipBodyUI::StepScale(ShipBodyUI::StepScale(0.8f, "down"), "down"), 0.5f) << "exactly the minimum";
}

TEST_F(ShipBodyTest, AZoomedAndPannedDrawingKeepsBothAcrossARebuildAndStillTakesTaps) {
    ASSERT_TRUE(Enter());
    Tap(Header("Button_8"));
    Tap(Header("Button_8"));
    EXPECT_FLOAT_EQ(M().currentScale, 1.2f);
    // The zoom leaves the drawing with a z scale of 0, so the tap on a room further down also
    // proves that a flattened object can be hit.
    EXPECT_EQ(Body("content")->transform()->localScale().z, 0);
    // Written to the manager and not to the drawing: the rebuild has to fetch pan and zoom from
    // there.
    M().shipPos = {-40, 12, 0};
    ShipBodySceneUI::GetInstance()->InitShipBodySceneUI();
    h->Step(1);
    EXPECT_EQ(Body("content")->transform()->localPosition().x, -40);
    EXPECT_FLOAT_EQ(Body("content")->transform()->localScale().x, 1.2f);
    // A tap at zoom 1.2 still reaches a room: the room view replaces the main view.
    eng::GameObject* room = Body("room_1");
    ASSERT_TRUE(room);
    eng::Vec2 at;
    // The point is worked out after the rebuild, because pan and zoom decide where the room lies
    // on screen.
    ASSERT_TRUE(eng::testing::Harness::ScreenPointOf(room, at));
    ASSERT_TRUE(h->TapAt(at));
    h->Step(2);
    EXPECT_FALSE(UIManager::GetSpecifiedUI("ShipMainUI"));
    EXPECT_TRUE(UIManager::GetSpecifiedUI("CoverUI"));
    // Its back button leads to the main view, pan and zoom as they were.
    Tap(UIManager::GetSpecifiedUI("BackBtn")->FindDeep("backBtn"));
    h->Step(2);
    EXPECT_EQ(Stack(), kMainView);
    EXPECT_EQ(Body("content")->transform()->localPosition().x, -40);
}

TEST_F(ShipBodyTest, RoomsShowTheirKind) {
    ASSERT_TRUE(Enter());
    Ship& ship = *M().ship;
    ASSERT_GE(ship.rooms.size(), 2u);
    Room& captain = *ship.rooms[0];
    ASSERT_EQ(captain.roomTypeId, RoomTypeId::captain);
    captain.sailorId.clear();
    // Puts the room exactly one level behind whatever level the ship has: with a ship at 1, the
    // room is set to 1 and the ship goes to 2.
    captain.lv = ship.lv;
    ship.lv = captain.lv + 1;
    ShipBodySceneUI::GetInstance()->InitShipBodySceneUI();
    EXPECT_TRUE(Body("Empty_1")->activeSelf());
    EXPECT_FALSE(Body("room_1_anim")->activeSelf());
    // A room without a figure shows its own image at full alpha. Once a figure is drawn the image
    // goes to alpha 0, as the warehouse shows below.
    EXPECT_EQ(Body("room_1")->GetComponent<eng::Image>()->color.a, 1.0f);
    EXPECT_TRUE(Body("UpArrow_1")->activeSelf()) << "one level below the ship";
    Room& store = *ship.rooms[1];
    ASSERT_EQ(store.roomTypeId, RoomTypeId::warehouse);
    EXPECT_TRUE(Body("room_2_anim")->activeSelf()) << "the warehouse always has its hand";
    EXPECT_EQ(Body("room_2")->GetComponent<eng::Image>()->color.a, 0.0f);

    // A sailor the save does not know: drawn empty, one error line.
    eng::LogCapture log;
    captain.sailorId = "nobody";
    // With both levels equal the arrow has to disappear, so this rebuild checks the level rule
    // along with the unknown sailor.
    ship.lv = captain.lv;
    ShipBodySceneUI::GetInstance()->InitShipBodySceneUI();
    EXPECT_TRUE(Body("Empty_1")->activeSelf());
    EXPECT_FALSE(Body("UpArrow_1")->activeSelf());
    EXPECT_NE(log.text().find("names sailor nobody"), std::string::npos);
}

TEST_F(ShipBodyTest, TheHeaderShowsTheLossAsAPercentAndHidesAveragingForOneShip) {
    ASSERT_TRUE(Enter());
    // 0.125 is 12.5 percent, and the header is expected to show 12, not 13.
    M().ship->lossPer = 0.125f;
    // The header shows six times this value. 2400000000 is above 2147483647, the largest 32-bit
    // int, so the product has to be formed in a wider type.
    M().ship->fightAtk = 400000000;
    ShipMainUI::Refresh();
    EXPECT_EQ(HeaderText("Text_12"), "12%");
    EXPECT_EQ(HeaderText("Text_10"), "2400000000");
    EXPECT_FALSE(Header("Button_6")->activeSelf());
    // With one ship in the fleet the first marker is lit and the second shows its empty form.
    EXPECT_TRUE(Header("item_1_light")->activeSelf());
    EXPECT_TRUE(Header("item_2_none")->activeSelf());
    EXPECT_FALSE(Header("item_1_none")->activeSelf());
}

TEST_F(ShipBodyTest, AveragingAsksOnlyWhenTheFleetHasHandsEnough) {
    AddShips({"2106"});
    ASSERT_TRUE(Enter());
    Team& team = User().team;
    // One hand short of the need gives the refusal, talk 35011; below, a total equal to the need
    // is already enough for the question, talk 35009.
    team.totalSailorNum = team.sailorNeed - 1;
    ShipMainUI::GetInstance()->averageSailor();
    h->Step(2);
    EXPECT_TRUE(Said("talk_35011_1"));
    EXPECT_FALSE(Said("talk_35009_1"));
    // The refusal is taken down first, so the second call starts with no chat on view.
    NpcChatUI::GetInstance()->DestroyNpcChat();
    h->Step(2);
    team.totalSailorNum = team.sailorNeed;
    ShipMainUI::GetInstance()->averageSailor();
    h->Step(2);
    EXPECT_TRUE(Said("talk_35009_1"));
}

TEST(ShipBodySlide, ADrawingMovesAt1500PixelsASecondAndArrivesPastItsMark) {
    eng::testing::Harness harness;
    // Stands for two drawings still sliding. Each takes one off on arrival, so the two movers here
    // bring it to 0.
    ShipMainUI::GetInstance()->counter = 2;
    eng::GameObject* go = eng::GameObject::Create("content");
    MoveShip* m = go->AddComponent<MoveShip>();
    m->end = {100, 0, 0};
    m->flag = 1;
    // Has to match the gap to the mark, 100 pixels squared, because the test sets up by hand what
    // a real slide would fill in.
    m->sqrRemainingDistance = 100 * 100;
    // 1500 pixels a second for 0.05 s is 75 pixels, which leaves 25. The next step could cover 75
    // again but stops at the mark plus 0.001.
    m->Step(0.05f);
    EXPECT_NEAR(go->transform()->position().x, 75, 1e-3);
    EXPECT_FALSE(m->isOver);
    m->Step(0.05f);
    EXPECT_NEAR(go->transform()->position().x, 100.001, 1e-4) << "overshoots by 0.001 to the right";
    EXPECT_TRUE(m->isOver);
    EXPECT_EQ(ShipMainUI::GetInstance()->counter, 1);
    m->Step(0.05f);
    EXPECT_EQ(ShipMainUI::GetInstance()->counter, 1) << "counted once";

    // Already on its mark: it arrives at once instead of holding the slide forever.
    eng::GameObject* still = eng::GameObject::Create("content");
    MoveShip* s = still->AddComponent<MoveShip>();
    s->end = {0, 0, 0};
    s->sqrRemainingDistance = 0;
    s->Step(0.016f);
    EXPECT_TRUE(s->isOver);
    EXPECT_EQ(ShipMainUI::GetInstance()->counter, 0);
    // The instance is shared by the whole process, so it is removed here before another test can
    // meet its counter.
    ShipMainUI::DestroyInstance();
}

TEST_F(ShipBodyTest, PagingSlidesTheNextShipInAndQuickSwitchJumps) {
    AddShips({"2106", "2107", "2108"});
    ASSERT_TRUE(Enter());
    // A pan left on the first ship, so the check for 0 after the slide shows that it is not handed
    // to the next one.
    M().shipPos = {-30, 0, 0};
    Tap(Header("Button_10"));
    EXPECT_TRUE(ShipMainUI::isMoving);
    Tap(Header("Button_10"));  // refused while sliding
    ASSERT_TRUE(h->StepUntil([] { return !ShipMainUI::isMoving; }, 120));
    h->Step(1);
    // Index 1 and not 2 also proves that the second tap was dropped and not queued.
    EXPECT_EQ(M().index, 1);
    EXPECT_EQ(M().shipPos.x, 0);
    EXPECT_EQ(Stack(), kMainView) << "the old drawing is gone";
    EXPECT_FALSE(PortUtil::moveToLeft || PortUtil::moveToRight);

    // The icons count from 1, so ShipIcon4 means index 3. It jumps two ships at once, which
    // ChangeIndex refuses. A higher index comes in from the right and so moves left.
    Tap(Header("ShipIcon4"));
    EXPECT_TRUE(PortUtil::moveToLeft) << "from the right";
    ASSERT_TRUE(h->StepUntil([] { return !ShipMainUI::isMoving; }, 120));
    EXPECT_EQ(M().index, 3);
    Tap(Header("ShipIcon2"));
    EXPECT_TRUE(PortUtil::moveToRight) << "from the left";
    ASSERT_TRUE(h->StepUntil([] { return !ShipMainUI::isMoving; }, 120));
    EXPECT_EQ(M().index, 1);
    EXPECT_EQ(Stack(), kMainView);
    // The drawing now on view rests where the first one did.
    EXPECT_NEAR(ShipBodyUI::GetInstance()->BodyUI->FindDeep("content")->transform()->position().x, PortUtil::endPos.x, 0.02);
}

TEST_F(ShipBodyTest, TheFlagshipPanelShowsTheCaptainLineAndItsBackLeavesTheMainView) {
    ASSERT_TRUE(Enter());
    Ship& flag = *User().team.GetUltimateShip();
    // Without a captain, both texts checked below fall back to the same line, "chatId_22".
    for (auto& r : flag.rooms)
        if (r->roomTypeId == RoomTypeId::captain) r->sailorId.clear();
    Tap(UIHelper::Get(CoverBtnUI::GetInstance()->CoverBtnUIDecendantsBag, "Button_5"));
    h->Step(2);
    const DecendantsBag& bag = ShipOpinion::GetInstance()->ShipOpinionPanelBag;
    EXPECT_EQ(UIHelper::Get(bag, "headCapTxt")->GetComponent<eng::Text>()->text(), Tx("chatId_22"));
    EXPECT_EQ(UIHelper::Get(bag, "skillTxt")->GetComponent<eng::Text>()->text(), Tx("chatId_22"));
    // The flagship panel's back button; a chooser above it must not be what closes.
    eng::GameObject* flagBack = PortSenceUI::GetInstance()->BackBtn.get();
    ASSERT_TRUE(flagBack);
    ASSERT_EQ(UIManager::StackNames().back(), "BackBtn");
    FormationChooseUI::Init(true);
    h->Step(2);
    Tap(flagBack->FindDeep("backBtn"));
    h->Step(2);
    std::vector<std::string> left = Stack();
    // Only the ten lowest entries are compared, because the chooser may still stand above them.
    ASSERT_GE(left.size(), 10u);
    EXPECT_EQ(std::vector<std::string>(left.begin(), left.begin() + 10), kMainView);
    EXPECT_FALSE(UIManager::GetSpecifiedUI("ShipOpinion"));
}

TEST_F(ShipBodyTest, TheBackButtonReturnsToTheSceneBefore) {
    for (const char* from : {"Port", "Main"}) {
        ASSERT_TRUE(Enter(from));
        eng::GameObject* b = PortSenceUI::GetInstance()->BackBtn->FindDeep("backBtn");
        eng::Vec2 at;
        ASSERT_TRUE(eng::testing::Harness::ScreenPointOf(b, at));
        ASSERT_TRUE(h->TapAt(at));
        EXPECT_EQ(LoadingSceneInitData::nextSceneName, from);
        // The first tap removes the listener, so a second one during the load cannot start another
        // scene change.
        EXPECT_EQ(b->GetComponent<eng::Button>()->onClick.size(), 0u) << "a second tap does nothing";
        ASSERT_TRUE(h->StepUntil([&] { return h->sceneName() == from; }, 1200)) << from;
        h->Step(2);
    }
}

TEST_F(ShipBodyTest, OneFingerPansTheDrawingWithinItsBoundsAndTwoDoNothing) {
    ASSERT_TRUE(Enter());
    eng::GameObject* content = Body("content");
    const eng::Vec3 start = content->transform()->position();
    eng::testing::ScriptRunner run(*h);
    DragShip* drag = content->GetComponent<DragShip>();
    // The two bound markers are used below for the touch height and the left limit, so the test
    // stops here if either is missing.
    ASSERT_TRUE(drag && drag->leftObj && drag->downObj);
    // On the hull below the cabins, inside the bounds: a press there opens no room.
    // Straight left by 3: the drawing follows at 0.8 of the zoom; a level move is no drag.
    const float y = drag->downObj->transform()->position().y + 30;
    const std::string at = std::to_string(static_cast<int>(start.x)) + " " + std::to_string(static_cast<int>(y));
    ASSERT_EQ(run.RunText("touch-drag " + at + " -3 0", "drag"), 0);
    // The first moved frame is where the drag starts: 2.5 of the 3 pixels count.
    EXPECT_NEAR(content->transform()->position().x - start.x, -2.5f * 0.8f * 0.8f, 1e-3);
    EXPECT_FALSE(ShipBodyUI::GetInstance()->isMoving);
    // The drag writes the pan through to the manager, which is where a rebuild reads it from.
    EXPECT_NEAR(M().shipPos.x, content->transform()->localPosition().x, 1e-4);
    // Two fingers: nothing moves.
    const eng::Vec3 before = content->transform()->position();
    ASSERT_EQ(run.RunText("touch-drag " + at + " -40 -20 2", "drag2"), 0);
    EXPECT_EQ(content->transform()->position().x, before.x);
    // Past the left bound a further left move is dropped.
    ShipBodyUI::GetInstance()->currentScale = 0.8f;
    content->transform()->SetPosition({drag->leftObj->transform()->position().x - 1, before.y, before.z});
    const float x = content->transform()->position().x;
    // The argument runs against the movement: a positive x pulls the drawing left, which is
    // refused beyond the left bound, while the negative x below brings it back to the right.
    drag->restrainDragPos({3, 0, 0});
    EXPECT_EQ(content->transform()->position().x, x);
    drag->restrainDragPos({-3, -2, 0});
    EXPECT_NEAR(content->transform()->position().x - x, 2.4f * 0.8f, 1e-3);
    // With a panel above the main view (11 on the root) nothing drags.
    UIManager::PushUI("Port/BackBtn");
    const eng::Vec3 held = content->transform()->position();
    ASSERT_EQ(run.RunText("touch-drag " + at + " -30 -30", "drag3"), 0);
    EXPECT_EQ(content->transform()->position().x, held.x);
}
