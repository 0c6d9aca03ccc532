// The developer's cheat panel: only the flag puts it in the Login scene, once; its buttons; what
// they do with and without a game; and the test battle they start.
#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "data/rows/npc/Npcfleet.h"
#include "data/rows/npc/Npcbattle.h"
#include "engine/core/Log.h"
#include "engine/platform/DebugGui.h"
#include "shell/dev/ChaosBanTool.h"
#include "shell/dialogs/PopBox.h"
#include "shell/scene/BattleSceneInitData.h"
#include "shell/scene/LoadingSceneInitData.h"
#include "tests/shell/SlotsFixture.h"
#include "world/Map.h"

namespace {

// Drives the cheat panel through its button labels and checks the game state, toasts, log lines
// and scene that result. The fixture raises the static developerFlag before the base set-up, then
// steps two frames so that the panel is there when a test begins. Each press is followed by one
// more frame, after which the tests read the shared state in Grid and BattleSceneInitData. The
// flag outlives a test, so it is lowered again at the end; the last fixture runs on the same base
// without it.
class CheatsTest : public SlotsTest {
protected:
    void SetUp() override {
        ChaosBanTool::developerFlag = true;
        SlotsTest::SetUp();
        h->Step(2);
    }
    void TearDown() override {
        SlotsTest::TearDown();
        ChaosBanTool::developerFlag = false;
    }
    void Press(const std::string& label) {
        std::string error;
        // A failed assertion here returns from Press alone: the test is marked failed, but its
        // body carries on after the call.
        ASSERT_TRUE(eng::DebugGui::Press(label, &error)) << error;
        h->Step(1);
    }
    // A PopBox that does not exist yet counts as 0 toasts.
    static int Toasts() { return PopBox::HasInstance() ? PopBox::GetInstance()->count : 0; }
};

TEST_F(CheatsTest, TheFlagPutsOneKeptPanelOfTenButtonsInLogin) {
    std::vector<std::string> labels;
    for (const auto& w : eng::DebugGui::widgets()) {
        ASSERT_EQ(w.kind, eng::DebugGui::Kind::Button);
        EXPECT_EQ(w.rect.x, 30);
        EXPECT_EQ(w.rect.width, 150);
        EXPECT_EQ(w.rect.height, 50);
        // The number of labels already collected is the button's index, so the first sits at y 50,
        // the second at 120 and the tenth at 50 + 70 * 9 = 680.
        EXPECT_EQ(w.rect.y, 50 + 70 * static_cast<float>(labels.size()));
        labels.push_back(w.label);
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"加钱:100", "减钱:100", "加荣誉100", "减荣誉100", "加0材料100",
                                                "我需要材料ID", "加战斗声望:100", "开始测试战斗", "来艘荷兰人！",
                                                "加冒险声望:100"}));
    // Leaving Login and coming back would double the panel if each visit added one; one window
    // with ten widgets shows that it was kept.
    Go("Port");
    Go("Login");
    EXPECT_EQ(eng::DebugGui::windowCount(), 1u);
    EXPECT_EQ(eng::DebugGui::widgets().size(), 10u);
}

TEST_F(CheatsTest, WithoutAGameTheButtonsOnlySaySo) {
    eng::LogCapture log;
    for (const char* label : {"加钱:100", "减荣誉100", "加战斗声望:100", "来艘荷兰人！"}) Press(label);
    // A press must not create a game as a side effect.
    EXPECT_FALSE(Grid::userData);
    EXPECT_TRUE(log.Contains("no game is loaded"));
}

TEST_F(CheatsTest, MoneyHonourAndShipsGoThroughThePlayerState) {
    Grid::GameStartInit();
    // The reference stays good only while Grid::userData holds this same game, so nothing below
    // may start another.
    UserData& ud = *Grid::userData;
    ud.money = 50;
    // Taking 100 from 50 is refused as a whole: the money is neither cut to 0 nor made negative,
    // and no toast appears.
    Press("减钱:100");
    EXPECT_EQ(ud.money, 50);
    EXPECT_EQ(Toasts(), 0);
    Press("加钱:100");
    EXPECT_EQ(ud.money, 150);
    EXPECT_EQ(Toasts(), 1);

    // Straight writes pass the cap; the next honour change caps them again.
    ud.battleHonor = Global::maxHonor - 50;
    Press("加战斗声望:100");
    EXPECT_EQ(ud.battleHonor, Global::maxHonor + 50);
    // The change starts at maxHonor + 50, so adding 1 ends at maxHonor and not at maxHonor + 51.
    ud.ChangeBattleHonor(1, true);
    EXPECT_EQ(ud.battleHonor, Global::maxHonor);
    // Only 10 is left below the int32 limit, so adding 100 has to stop at the limit instead of
    // wrapping to a negative number.
    ud.exploreHonor = std::numeric_limits<int32_t>::max() - 10;
    Press("加冒险声望:100");
    EXPECT_EQ(ud.exploreHonor, std::numeric_limits<int32_t>::max());

    while (ud.shipBag.size() < static_cast<size_t>(Global::shipBagSpace)) ud.shipBag.push_back(Ship::Create("2104"));
    // With the bag filled to shipBagSpace, the new ship must not slip into the fleet either, so
    // the fleet's size is noted before the press.
    const size_t fleet = ud.team.ships.size();
    eng::LogCapture log;
    Press("来艘荷兰人！");
    EXPECT_EQ(ud.shipBag.size(), static_cast<size_t>(Global::shipBagSpace));
    EXPECT_EQ(ud.team.ships.size(), fleet);
    EXPECT_TRUE(log.Contains("太多船啦！！！！"));
}

TEST_F(CheatsTest, TheMaterialListIsOnePanelShownAgainAfterHiding) {
    Press("我需要材料ID");
    auto* tool = eng::GameObject::Find("ChaosBanTool")->GetComponent<ChaosBanTool>();
    eng::GameObject* panel = tool->idPanel();
    ASSERT_TRUE(panel);
    EXPECT_NE(h->ReadText(panel->path() + "/frame/list").find("6091"), std::string::npos);
    ASSERT_TRUE(h->Tap(panel->path() + "/frame/hide"));
    EXPECT_FALSE(panel->activeSelf());
    Press("我需要材料ID");
    // Hiding only deactivates the panel, so the second press must show the same object and not
    // build another.
    EXPECT_EQ(tool->idPanel(), panel);
    EXPECT_TRUE(panel->activeSelf());
    int panels = 0;
    // The count takes in the root objects of all loaded scenes, so a second copy is found
    // whichever scene holds it.
    for (eng::Scene* s : eng::SceneManager::loadedScenes())
        for (eng::GameObject* root : s->GetRootGameObjects())
            if (root->name == "MatIdShow(Clone)") ++panels;
    EXPECT_EQ(panels, 1);
}

TEST_F(CheatsTest, TheTestBattleIsAFreshGameWithNineShipsAgainstFleet2712) {
    // This value is a marker: it is still "Port" after the battle has started only if nobody wrote
    // a new target for the Loading scene.
    LoadingSceneInitData::nextSceneName = "Port";
    Press("开始测试战斗");
    ASSERT_TRUE(h->StepUntil([&] { return h->sceneName() == "Battle"; }));
    EXPECT_EQ(ChaosBanTool::nextSceneName, "Port");
    EXPECT_EQ(LoadingSceneInitData::nextSceneName, "Port") << "no trip through the Loading scene";

    ASSERT_TRUE(Grid::userData);
    const UserData& ud = *Grid::userData;
    for (int id = 1; id <= 24; ++id) EXPECT_TRUE(ud.characterSkill.GetLearnSkillState(id)) << id;
    // The Battle scene's entry finds a recorded next scene ("Port"), so it leaves the test mode and
    // takes the fleets' own formations (the set-up had asked for the test mode, rosefinch and tortoise).
    EXPECT_FALSE(BattleSceneInitData::testFlag);
    EXPECT_EQ(ud.team.ships.size(), 9u);
    int withSkill = 0;
    // Ships with a test skill may be in the fleet or in the bag, so both lists are counted; each
    // ship adds 0 or 1.
    for (const auto& list : {ud.team.ships, ud.shipBag})
        for (const ShipPtr& s : list) withSkill += s->testSkill.has_value();
    EXPECT_EQ(withSkill, 5) << "the test skills need the test mode set first";
    EXPECT_EQ(BattleSceneInitData::ourFormation, ud.team.formation);
    ASSERT_TRUE(BattleSceneInitData::npcFleet);
    EXPECT_EQ(BattleSceneInitData::enemyFormation, BattleSceneInitData::npcFleet->formation);
    EXPECT_TRUE(BattleSceneInitData::isReal);
    EXPECT_FALSE(BattleSceneInitData::isStoryBattle);
    EXPECT_EQ(BattleSceneInitData::enemyShipType, NpcTypeName_TypeId::merchantFleet);
    ASSERT_TRUE(BattleSceneInitData::npcFleet);
    EXPECT_EQ(BattleSceneInitData::npcFleet->id, "2712");
    ASSERT_TRUE(BattleSceneInitData::npcType);
    EXPECT_EQ(BattleSceneInitData::key, std::string());
    ASSERT_TRUE(BattleSceneInitData::npcbattle);
    ASSERT_TRUE(Grid::map);
    // The battle row follows the higher of the fleet's minimum level and the map's battle level:
    // levels 3 and 5 would give id "5".
    EXPECT_EQ(BattleSceneInitData::npcbattle->id,
              std::to_string(std::max(BattleSceneInitData::npcFleet->minlevel, Grid::map->mapConf.battlelv)));
}

// Adds nothing to the base fixture, so the flag must be down already; CheatsTest keeps to this by
// lowering it in TearDown.
class NoCheatsTest : public SlotsTest {};

TEST_F(NoCheatsTest, WithoutTheFlagThereIsNoPanel) {
    // A few frames pass first, so that a panel added late would still be caught.
    h->Step(3);
    EXPECT_FALSE(eng::GameObject::Find("ChaosBanTool"));
    EXPECT_EQ(eng::DebugGui::windowCount(), 0u);
}

}  // namespace
