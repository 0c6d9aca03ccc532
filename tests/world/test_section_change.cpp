// The section grid, tile conversions, the wall test, the entry needs and the crossing.
#include <gtest/gtest.h>

#include "data/player/SeaHudHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneManager.h"
#include "explore/ship/ExplorePlayer.h"
#include "shell/dialogs/JudgeUI.h"
#include "shell/ui/UIManager.h"
#include "shell/core/Grid.h"
#include "explore/ExploreSceneManager.h"
#include "explore/ExploreSceneUI.h"
#include "tests/world/SectionsFixture.h"
#include "world/sections/LocationUtil.h"

namespace {

// Puts a ship and a wall into section 1001 and follows a crossing from the wall test to the next
// sea map. JudgeMapWall finds the side from the ship's position, keeps it in mapMoveForward, and
// opens either the question or the end-of-world chat, each of which holds one level of TimePause.
// MapPopNeed tests the honour the target section asks for, and MoveMap writes the new section and
// entry point to ExploreSceneInitData. These steps share static state, with Grid::player as the
// ship, so tests that start at a later step set the side themselves.
class SectionChangeTest : public SectionsTest {
protected:
    void SetUp() override {
        SectionsTest::SetUp();
        ExploreSceneInitData::mapNum = "1001";
        ASSERT_TRUE(Load("1001"));
        // As the sea HUD does when it opens.
        SeaHudHooks::createMapChange = [] { ExploreSceneUI::CreateMapChangeUI(); };
    }
    // The ship at (x, y) and, unless `wall` is false, a wall under it.
    eng::GameObject* Ship(float x, float y, bool wall = true) {
        eng::GameObject* ship = eng::GameObject::Create("PlayerShip");
        // Only its heading and probe point: the fleet's own wall check would ask on its own.
        auto* fleet = ship->AddComponent<ExplorePlayer>();
        fleet->forward = "3";
        fleet->SetEnabled(false);
        ship->transform()->SetPosition({x, y, 0});
        Grid::player = ship;
        if (wall) {
            eng::GameObject* w = eng::GameObject::Create("wall");
            w->layer = eng::LayerMask::NameToLayer("Wall");
            w->transform()->SetPosition({x, y, 0});
            w->AddComponent<eng::BoxCollider2D>()->SetSize({0.5f, 0.5f});
        }
        return ship;
    }
    bool Shows(const std::string& text) { return h->FindByText(text) != nullptr; }
    // Taps the NPC box until it is gone.
    void ReadThrough() {
        for (int i = 0; i < 10 && h->Find("UI/NpcChat(Clone)"); ++i) {
            h->Step(60);
            h->Tap("UI/NpcChat(Clone)/background_btn");
            h->Step(2);
        }
        EXPECT_FALSE(h->Find("UI/NpcChat(Clone)"));
    }
    // The crossing question, opened by the wall at the right border of 1001.
    void AskToCross() {
        Ship(69.5f, 30.2f);
        ASSERT_TRUE(MapChangeUtil::JudgeMapWall(Grid::player.get()));
        h->Step(1);
        ASSERT_TRUE(Shows("前方是另一片海域，要驶入吗？"));
        ASSERT_EQ(TimePause::GetCount(), 1);
    }
};

TEST(LocationUtilTest, TilesFromWorldPositionsRoundDown) {
    struct Case {
        float x, y;
        int row, col;
    };
    const Case cases[] = {{0.1f, 0.1f, 1, 1},   {0.75f, 1.5f, 2, 3}, {69.9f, 69.9f, 100, 100},
                          {-0.1f, -0.8f, 0, -1}, {70.0f, 34.9f, 101, 50}};
    for (const Case& c : cases) {
        X_Y t = LocationUtil::FindLocation(c.x, c.y);
        EXPECT_EQ(t.x, c.row) << c.x;
        EXPECT_EQ(t.y, c.col) << c.y;
    }
    X_Y p = LocationUtil::FindPosition(1.5f, -1.0f);
    EXPECT_EQ(p.x, 2);
    EXPECT_EQ(p.y, 0);
}

// Sections 1001 to 1003 sit at x 3, 4 and 5 of one row, so right adds one to x. A side without a
// section and an unknown section both give nullopt and not an empty name.
TEST_F(SectionChangeTest, TheGridKnowsEachSectionsNeighbours) {
    EXPECT_EQ(MapChangeUtil::getMapNumByXY(4, 0), "1002");
    EXPECT_EQ(MapChangeUtil::getXYByMapNum("1003"), "5,0");
    EXPECT_EQ(MapChangeUtil::MoveToOtherMap("1001", MapMoveForward::right), "1002");
    EXPECT_EQ(MapChangeUtil::MoveToOtherMap("1002", MapMoveForward::left), "1001");
    for (MapMoveForward side : {MapMoveForward::left, MapMoveForward::up, MapMoveForward::down})
        EXPECT_EQ(MapChangeUtil::MoveToOtherMap("1001", side), std::nullopt) << int(side);
    EXPECT_EQ(MapChangeUtil::MoveToOtherMap("9999", MapMoveForward::right), std::nullopt);
}

TEST_F(SectionChangeTest, TheFirstRowKeepsACellAndABadPartGivesNone) {
    std::string text;
    ASSERT_TRUE(eng::Files::ReadFile(std::string(TIDEMARK_SOURCE_DIR) + "/assets/JsonData/map.json", text));
    Json table = Json::parse(text);
    Json twin = table["1003"];
    twin["id"] = "1004";
    twin["part"] = "3,0";
    table["1004"] = twin;
    twin["id"] = "1005";
    twin["part"] = "4";
    table["1005"] = twin;
    const std::string path = assets_->path() + "/JsonData/map.json";
    std::filesystem::remove(path);
    ASSERT_TRUE(eng::Files::WriteFileAtomic(path, table.dump()));
    // Both the files read and the grid built from them have to be dropped, or the rows read before
    // the edit could still answer. The log is captured before the first lookup because that is
    // when the grid is built again.
    ForgetReadAssets();
    MapChangeUtil::Forget();
    eng::LogCapture log;
    EXPECT_EQ(MapChangeUtil::getMapNumByXY(3, 0), "1001");
    EXPECT_TRUE(log.Contains("table \"map\" row \"1005\" column \"part\"")) << log.text();
    EXPECT_EQ(MapChangeUtil::mapConfig().size(), 3u);
}

// The diagonals y = x and x + y = 70 cut the section into four sides. At (10, 40) y is over x and
// the sum is 50, so left; (30, 45) sums to 75, so up. Ties are settled too: the centre (35, 35) is
// right, and raising y by 0.01 turns it to up.
TEST_F(SectionChangeTest, TheWallSideFollowsTheDiagonals) {
    struct Case {
        float x, y;
        MapMoveForward side;
    };
    const Case cases[] = {{10, 40, MapMoveForward::left},  {40, 35, MapMoveForward::right}, {35, 35, MapMoveForward::right},
                          {20, 20, MapMoveForward::down},  {30, 45, MapMoveForward::up},    {35, 35.01f, MapMoveForward::up}};
    for (const Case& c : cases) EXPECT_EQ(MapChangeUtil::SideOf(c.x, c.y), c.side) << c.x << "," << c.y;
}

TEST_F(SectionChangeTest, NoWallNoQuestion) {
    Ship(20, 20, false);
    EXPECT_FALSE(MapChangeUtil::JudgeMapWall(Grid::player.get()));
    h->Step(1);
    EXPECT_FALSE(JudgeUI::HasInstance() && JudgeUI::GetInstance()->GetJudgeUI());
    EXPECT_EQ(TimePause::GetCount(), 0);
}

// No section lies left of 1001, so the wall is still reported with true, but a chat takes the
// place of the question.
TEST_F(SectionChangeTest, TheWorldsEndIsSaidAndTheShipStays) {
    Ship(0.3f, 30);
    ASSERT_TRUE(MapChangeUtil::JudgeMapWall(Grid::player.get()));
    EXPECT_EQ(MapChangeUtil::mapMoveForward, MapMoveForward::left);
    h->Step(120);
    EXPECT_TRUE(Shows("船长，前方已是世界的尽头，再往前就没有航路了。"));
    EXPECT_EQ(TimePause::GetCount(), 1);
    ReadThrough();
    EXPECT_EQ(TimePause::GetCount(), 0);
    EXPECT_EQ(ExploreSceneInitData::mapNum, "1001");
}

TEST_F(SectionChangeTest, NoClosesTheQuestionAndGivesItsLevelBack) {
    AskToCross();
    ASSERT_TRUE(h->TapText("取消"));
    h->Step(2);
    EXPECT_FALSE(Shows("前方是另一片海域，要驶入吗？"));
    EXPECT_EQ(TimePause::GetCount(), 0);
}

// The question opened here takes no pause level itself, so a count of 0 at the end shows that the
// wall test took none either. It still returns true, because true means a wall was met.
TEST_F(SectionChangeTest, WhileAnotherQuestionIsOpenNoneIsAskedAndNoLevelTaken) {
    ASSERT_TRUE(JudgeUI::GetInstance()->InitJudgeUI(nullptr, "别的问题"));
    Ship(69.5f, 30.2f);
    EXPECT_TRUE(MapChangeUtil::JudgeMapWall(Grid::player.get()));
    h->Step(1);
    EXPECT_FALSE(Shows("前方是另一片海域，要驶入吗？"));
    EXPECT_EQ(TimePause::GetCount(), 0);
}

// Kind 1 asks for explore honour and kind 3 for explore and battle honour together. 400 and 1100
// fail both entries, and the later one is named; 300 and 5000 make 5300, so only the 500 is
// missing. Exactly 500 and 2000 are enough.
TEST_F(SectionChangeTest, EntryNeedsTheLastFailingEntryAndNamesItsAmount) {
    struct Case {
        const char* from;
        MapMoveForward side;
        int explore, battle;
        const char* line;  // "" when the crossing is allowed
    };
    const Case cases[] = {
        {"1002", MapMoveForward::right, 400, 1100, "看来要等总声望达到2000再来了。"},  // 1003: "1,500;3,2000"
        {"1002", MapMoveForward::right, 600, 1300, "看来要等总声望达到2000再来了。"},
        {"1002", MapMoveForward::right, 300, 5000, "看来要等探险声望达到500再来了。"},
        {"1002", MapMoveForward::right, 500, 1500, ""},
        {"1002", MapMoveForward::left, 0, 0, ""},  // 1001: ""
    };
    for (const Case& c : cases) {
        Grid::userData->exploreHonor = c.explore;
        Grid::userData->battleHonor = c.battle;
        ExploreSceneInitData::mapNum = c.from;
        MapChangeUtil::mapMoveForward = c.side;
        TimePause::Clear();
        // Opens the question and takes its level by hand, as the wall test would, because a
        // refusal closes the question and the level is given back once its chat is read.
        ASSERT_TRUE(JudgeUI::GetInstance()->InitJudgeUI(nullptr, "问"));
        TimePause::Add();
        h->Step(1);
        eng::LogCapture log;
        const bool pass = MapChangeUtil::MapPopNeed();
        EXPECT_TRUE(log.Contains("切换海域需求：")) << c.line;
        EXPECT_EQ(pass, *c.line == 0) << c.line;
        // Passing leaves the question open for the crossing, so the test closes it before the next
        // case.
        if (pass) {
            JudgeUI::GetInstance()->DestroyJudgeUI();
            h->Step(1);
            continue;
        }
        h->Step(2);
        EXPECT_FALSE(Shows("问")) << c.line;
        h->Step(120);
        h->Tap("UI/NpcChat(Clone)/background_btn");
        h->Step(60);
        EXPECT_TRUE(Shows(c.line)) << c.line;
        ReadThrough();
        EXPECT_EQ(TimePause::GetCount(), 0) << c.line;
    }
}

TEST_F(SectionChangeTest, ANeedThatIsNoNumberIsSkippedWithAnErrorLine) {
    std::string text;
    ASSERT_TRUE(eng::Files::ReadFile(std::string(TIDEMARK_SOURCE_DIR) + "/assets/JsonData/map.json", text));
    Json table = Json::parse(text);
    // Only the broken entry is dropped. The second still counts, and battle honour of exactly 10
    // meets it.
    table["1002"]["popneed"] = "1,lots;2,10";
    const std::string path = assets_->path() + "/JsonData/map.json";
    std::filesystem::remove(path);
    ASSERT_TRUE(eng::Files::WriteFileAtomic(path, table.dump()));
    ForgetReadAssets();
    Grid::userData->battleHonor = 10;
    MapChangeUtil::mapMoveForward = MapMoveForward::right;
    eng::LogCapture log;
    EXPECT_TRUE(MapChangeUtil::MapPopNeed());
    EXPECT_TRUE(log.Contains("entry \"1,lots\"")) << log.text();
}

// With the reminder on top, popping the top of the stack would remove the wrong panel; the
// question has to be closed by itself from underneath.
TEST_F(SectionChangeTest, ARefusalClosesTheQuestionEvenUnderAnotherPanel) {
    Grid::userData->exploreHonor = 50;
    AskToCross();
    ASSERT_TRUE(UIManager::PushUI("Common/ReminderUI"));
    h->Step(1);
    EXPECT_FALSE(MapChangeUtil::MapPopNeed());
    h->Step(2);
    EXPECT_FALSE(Shows("前方是另一片海域，要驶入吗？"));
    EXPECT_EQ(UIManager::StackNames(), (std::vector<std::string>{"ReminderUI", "NpcChat"}));
    UIManager::PopSpecifiedUI(std::string("ReminderUI"));
    h->Step(1);
    ReadThrough();
    EXPECT_EQ(TimePause::GetCount(), 0);
}

TEST_F(SectionChangeTest, YesCrossesToTheOppositeBorderAndLoadsTheSeaMap) {
    Grid::userData->exploreHonor = 500;
    AskToCross();
    const auto pirate = Map::pirates.begin()->second;
    ASSERT_TRUE(h->TapText("确定"));
    h->Step(1);
    EXPECT_EQ(ExploreSceneInitData::mapNum, "1002");
    // Crossing right enters 1 unit from the left border and keeps the ship's y; the heading stays
    // the "3" set in Ship.
    EXPECT_EQ(ExploreSceneInitData::player_x, 1.0f);
    EXPECT_FLOAT_EQ(ExploreSceneInitData::player_y, 30.2f);
    EXPECT_EQ(ExploreSceneInitData::forward, "3");
    EXPECT_TRUE(Map::pirates.empty());
    ASSERT_TRUE(h->StepUntil([] { return eng::SceneManager::GetActiveScene()->name == "Main"; }, 600));
    // Once the sea map has built itself behind its loading panel, nothing holds game time.
    ASSERT_TRUE(h->StepUntil([] { return static_cast<bool>(Grid::exploreSceneManager); }, 600));
    EXPECT_EQ(Grid::map->mapNum, "1002");
    EXPECT_EQ(TimePause::GetCount(), 0);
    (void)pirate;
}

TEST_F(SectionChangeTest, EveryCrossingSideEntersOnTheOppositeBorder) {
    struct Case {
        MapMoveForward side;
        float x, y;
    };
    for (const Case& c : {Case{MapMoveForward::left, 69, 30.2f}, Case{MapMoveForward::up, 69.5f, 1},
                          Case{MapMoveForward::right, 1, 30.2f}, Case{MapMoveForward::down, 69.5f, 69}}) {
        // MoveMap changes mapNum when it succeeds, so each case starts again from 1002, which has
        // neighbours on both left and right.
        ExploreSceneInitData::mapNum = "1002";
        Ship(69.5f, 30.2f, false);
        MapChangeUtil::mapMoveForward = c.side;
        const bool beyond = c.side == MapMoveForward::left || c.side == MapMoveForward::right;
        EXPECT_EQ(MapChangeUtil::MoveMap(), beyond) << int(c.side);
        if (!beyond) {
            EXPECT_EQ(ExploreSceneInitData::mapNum, "1002");  // nothing up or down: no change
            continue;
        }
        EXPECT_EQ(ExploreSceneInitData::player_x, c.x) << int(c.side);
        EXPECT_FLOAT_EQ(ExploreSceneInitData::player_y, c.y) << int(c.side);
    }
}

// A refused crossing has to leave everything as it was: 5 is a mark that would be overwritten if
// the entry point were written before the ship is checked.
TEST_F(SectionChangeTest, NoShipNoCrossing) {
    Grid::player = nullptr;
    MapChangeUtil::mapMoveForward = MapMoveForward::right;
    ExploreSceneInitData::player_x = 5;
    eng::LogCapture log;
    EXPECT_FALSE(MapChangeUtil::MoveMap());
    EXPECT_TRUE(log.Contains("no ship")) << log.text();
    EXPECT_EQ(ExploreSceneInitData::mapNum, "1001");
    EXPECT_EQ(ExploreSceneInitData::player_x, 5.0f);
    EXPECT_FALSE(Map::pirates.empty());
}

}  // namespace
