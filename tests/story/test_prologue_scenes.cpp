// The prologue's and the ending's scenes on the shipped sample world: the timed steps, the story
// battles fought with no player state, the skip, the run on real time and the flagship picture.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GameRegistry.h"
#include "battle/BattleSceneManager.h"
#include "battle/ship/BattleShipController.h"
#include "data/TimePause.h"
#include "data/fleet/Team.h"
#include "data/player/UserData.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/LogCount.h"
#include "engine/testing/Harness.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "shell/core/Grid.h"
#include "shell/scene/BattleSceneInitData.h"
#include "shell/scene/LoadingSceneInitData.h"
#include "shell/scene/LoadingSceneManager.h"
#include "shell/scene/PortSceneInitData.h"
#include "story/FourthForewordController.h"
#include "story/TaskBag.h"
#include "story/ThirdEndController.h"
#include "tests/engine/EngineFixture.h"
#include "tests/shell/UseAssets.h"

namespace {

constexpr const char* kChat = "UI/NpcChat(Clone)/background_btn";

class StoryScenes : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        UseAssetsAt(std::string(TIDEMARK_SOURCE_DIR) + "/assets");
        BattleSceneInitData::Refresh();
        Grid::userData.reset();
        Grid::map.reset();
        TimePause::Clear();
    }
    void TearDown() override {
        h.reset();
        eng::testing::Harness::SetGame(nullptr, "");
        eng::Time::SetTimeScale(1);
        Grid::userData.reset();
        Grid::map.reset();
        BattleSceneInitData::Refresh();
        LoadingSceneInitData::preSceneName.clear();
        LoadingSceneInitData::nextSceneName.clear();
        TimePause::Clear();
        EngineTest::TearDown();
        ForgetReadAssets();
    }

    // The game booted on the title, then `scene` loaded as the title's new game loads it.
    void Boot(const std::string& scene) {
        eng::testing::Harness::SetGame(tidemark::RegisterGame, "Login");
        eng::testing::BootOptions o;
        o.assetsDir = std::string(TIDEMARK_SOURCE_DIR) + "/assets";
        o.startScene = "Login";
        o.logLevel = "error";
        h = std::make_unique<eng::testing::Harness>(o);
        h->Step(3);
        LoadingSceneManager::LoadingScene(scene);
        ASSERT_TRUE(h->StepUntil([&] { return h->sceneName() == scene; }, 600)) << scene;
    }
    bool ChatOpen() const {
        eng::GameObject* b = h->Find(kChat);
        return b && b->activeInHierarchy();
    }
    // Taps the chat box until it closes (its last line runs its callback); the next scene's box is
    // left alone.
    void CloseChat() {
        const std::string scene = h->sceneName();
        for (int i = 0; i < 12 && ChatOpen() && h->sceneName() == scene; ++i) {
            h->Tap(kChat);
            h->Step(40);
        }
    }
    BattleSceneManager* Battle() const { return Grid::battleSceneManager.get(); }
    // The story battle up and fighting, its opening talk closed.
    void Fought() {
        ASSERT_TRUE(h->StepUntil([&] { return h->sceneName() == "Battle" && Battle() && Battle()->initDataDone; }, 900));
        ASSERT_TRUE(h->StepUntil([&] { return ChatOpen(); }, 300)) << "the battle's opening talk";
        CloseChat();
    }
    // Ends the fight with the side's captain sunk.
    void Sink(bool enemy) {
        BattleSceneManager* m = Battle();
        ASSERT_TRUE(m);
        BattleShipController* c = enemy ? m->enemyCaptain.get() : m->myCaptain.get();
        ASSERT_TRUE(c);
        c->m_hp = 0;
        h->Step(3);
        ASSERT_TRUE(m->battleOver);
    }
    // From the first chat of "Foreword_1" to the first battle won or lost.
    void FirstBattle(bool won) {
        Boot("Foreword_1");
        ASSERT_TRUE(h->StepUntil([&] { return ChatOpen(); }, 60 * 13));
        CloseChat();
        Fought();
        EXPECT_FALSE(Grid::userData) << "the prologue runs before any player state";
        EXPECT_FALSE(Battle()->ourShips.empty());
        Sink(!won);
        ASSERT_TRUE(h->StepUntil([&] { return ChatOpen(); }, 300)) << "pre_3";
        CloseChat();
    }

    std::unique_ptr<eng::testing::Harness> h;
};

TEST_F(StoryScenes, TheFirstChatOpensAfterTheLinesAndTheCameraAndTheFirstBattleIsFoughtWithNoPlayerState) {
    Boot("Foreword_1");
    // 4 x 2.2 + 1.5 + 0.75 + 0.45 + 0.15 = 11.65 s from the scene's start.
    h->Wait(11.3f);
    EXPECT_FALSE(ChatOpen());
    EXPECT_FALSE(BattleSceneInitData::isForeword);
    h->Wait(0.8f);
    EXPECT_TRUE(ChatOpen());
    EXPECT_TRUE(BattleSceneInitData::isForeword);
    EXPECT_EQ(BattleSceneInitData::forewordNum, 1);
    eng::GameObject* cam = h->Find("Foreword_1(Clone)/Main Camera");
    ASSERT_TRUE(cam);
    EXPECT_NEAR(cam->transform()->position().y, -2.6f, 1e-3f);
    EXPECT_TRUE(h->HasVisibleText("船长，东边海面上有一支挂黑旗的船队，正冲着我们来！") ||
                h->StepUntil([&] { return h->HasVisibleText("船长，东边海面上有一支挂黑旗的船队，正冲着我们来！"); }, 200));
    CloseChat();
    Fought();
    EXPECT_FALSE(Grid::userData);
    EXPECT_TRUE(BattleSceneInitData::isStoryBattle);
    EXPECT_FALSE(BattleSceneInitData::isReal) << "the scripted fleet of our side";
}

// Won as the story wants it, or lost (the mend): either way "pre_3" and then "Foreword_2".
TEST_F(StoryScenes, TheFirstPrologueBattleGoesOnToTheStormWonOrLost) {
    for (bool won : {true, false}) {
        SCOPED_TRACE(won ? "won" : "lost");
        FirstBattle(won);
        ASSERT_TRUE(h->StepUntil([&] { return h->sceneName() == "Foreword_2"; }, 600));
        EXPECT_FALSE(BattleSceneInitData::isForeword) << "the flags are cleared on the way";
        EXPECT_FALSE(BattleSceneInitData::isStoryBattle);
        h.reset();
        eng::testing::Harness::SetGame(nullptr, "");
        BattleSceneInitData::Refresh();
        TimePause::Clear();
    }
}

// Lost as the story wants it, or won (the mend): either way "m_pre_1", "pre_7" and "Foreword_4".
TEST_F(StoryScenes, TheSecondPrologueBattleGoesOnToTheClosingLinesLostOrWon) {
    for (bool won : {false, true}) {
        SCOPED_TRACE(won ? "won" : "lost");
        Boot("Foreword_2");
        // Where the sky fleet's talk ends.
        BattleSceneInitData::isForeword = true;
        BattleSceneInitData::forewordNum = 3;
        TaskBag::StoryBattle("10004");
        Fought();
        EXPECT_FALSE(Grid::userData);
        Sink(won);
        ASSERT_TRUE(h->StepUntil([&] { return ChatOpen(); }, 300)) << "pre_7";
        EXPECT_TRUE(h->StepUntil([&] { return h->HasVisibleText("船长……船要沉了，我们只能弃船了……"); }, 200));
        CloseChat();
        ASSERT_TRUE(h->StepUntil([&] { return h->sceneName() == "Foreword_4"; }, 600));
        EXPECT_FALSE(BattleSceneInitData::isForeword);
        EXPECT_FALSE(Grid::userData) << "the game starts only at the prologue's end";
        h.reset();
        eng::testing::Harness::SetGame(nullptr, "");
        BattleSceneInitData::Refresh();
        TimePause::Clear();
    }
}

TEST_F(StoryScenes, TheSkipDuringTheFirstChatStartsAFreshGameInPortWithNoPrologueStepLeft) {
    Boot("Foreword_1");
    ASSERT_TRUE(h->StepUntil([&] { return ChatOpen(); }, 60 * 13));
    ASSERT_TRUE(BattleSceneInitData::isForeword);
    ASSERT_TRUE(h->Tap("Foreword_1(Clone)/SkipCanvas/skipBtn"));
    ASSERT_TRUE(h->StepUntil([&] { return h->sceneName() == "Port"; }, 600));
    h->Step(30);
    ASSERT_TRUE(Grid::userData);
    EXPECT_FALSE(BattleSceneInitData::isForeword);
    EXPECT_EQ(BattleSceneInitData::forewordNum, 0);
    EXPECT_FALSE(BattleSceneInitData::isStoryBattle);
    EXPECT_EQ(LoadingSceneInitData::preSceneName, "Foreword_1") << "so the port makes no first-arrival autosave";
    EXPECT_EQ(PortSceneInitData::portTypeId.value_or(""), "32221");
    // Nothing of the prologue comes after: no battle starts however long the port stands.
    h->Wait(5);
    EXPECT_EQ(h->sceneName(), "Port");
}

TEST_F(StoryScenes, ThePlayersRunEndsAtTimeScaleZeroWhileTheOtherStepsWait) {
    Boot("Foreword_2");
    eng::GameObject* player = h->Find("Foreword_2(Clone)/player");
    ASSERT_TRUE(player);
    // The black canvas fades on game time; then the run starts, and the time stands still.
    ASSERT_TRUE(h->StepUntil([&] { return player->transform()->position().x < -50.01f; }, 200));
    eng::Time::SetTimeScale(0);
    h->Wait(2);
    EXPECT_NEAR(player->transform()->position().x, -57.89f, 1e-3f);
    EXPECT_NEAR(player->transform()->position().y, 2.09f, 1e-3f);
    eng::Time::SetTimeScale(1);
    ASSERT_TRUE(h->StepUntil([&] { return ChatOpen(); }, 120)) << "pre_4";
    CloseChat();
    // The lightning, the shake and the zoom run on game time: at scale 0 the history event waits.
    eng::Time::SetTimeScale(0);
    h->Wait(3);
    EXPECT_FALSE(ChatOpen());
    EXPECT_EQ(BattleSceneInitData::forewordNum, 0);
}

TEST_F(StoryScenes, ClosingLinesBreakAtEachLetterT) {
    EXPECT_EQ(FourthForewordController::BreakLines("第一行t第二行t第三行"), "第一行\n第二行\n第三行");
    EXPECT_EQ(FourthForewordController::BreakLines("无"), "无");
    EXPECT_EQ(FourthForewordController::BreakLines("tt"), "\n\n");
}

TEST_F(StoryScenes, TheEndingPictureIsTheFlagshipsFifthPicture) {
    Grid::GameStartInit();
    ASSERT_TRUE(Grid::userData && !Grid::userData->team.ships.empty());
    ShipPtr flagship = Grid::userData->team.GetUltimateShip();
    ASSERT_TRUE(flagship && flagship->GetConf());
    EXPECT_EQ(ThirdEndController::FlagshipPicture(), "Ships/" + flagship->GetConf()->logoid + "/5");
    Grid::userData->team.ships.clear();
    const uint64_t errors = eng::LogCount::Lines(eng::LogLevel::Error);
    EXPECT_EQ(ThirdEndController::FlagshipPicture(), "");
    EXPECT_GT(eng::LogCount::Lines(eng::LogLevel::Error), errors);
}

}  // namespace
