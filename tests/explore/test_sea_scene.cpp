// The sea-map scene: its entry from the port, the preload and background lists, the story hook,
// the frame loop while running and while paused, and the new-area talk.
#include "data/TimePause.h"
#include "explore/ExploreSceneManager.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/scene/LoadingSceneManager.h"
#include "story/TaskBag.h"
#include "tests/explore/SeaFixture.h"

// Drives the real scene loader into the sea map and checks what the scene manager has queued,
// counted and shown at given frames. Enter starts the load and steps the harness until a new
// manager registers itself in Grid. SetUp puts a recorder in place of TaskBag::checkStory, so each
// hook call leaves a snapshot of the background list and frame counter in hooks. The tests then
// step frames and compare the state that Grid and TimePause share, so a baseline has to be read
// before the steps it is compared with.
class SeaSceneTest : public SeaTest {
protected:
    struct Hook {
        std::string event, id;
        size_t background = 0;
        int64_t frameCounter = -1;
    };
    std::vector<Hook> hooks;

    ExploreSceneManager* Enter() {
        // Dropping the old manager first matters on a second entry: otherwise the wait below would
        // end at once on the scene being left.
        Grid::exploreSceneManager.reset();
        LoadingSceneManager::LoadingScene("Main");
        // Gives up after 400 steps and returns null, so callers assert on the result before using
        // it.
        if (!h->StepUntil([] { return static_cast<bool>(Grid::exploreSceneManager); }, 400)) return nullptr;
        return Grid::exploreSceneManager.get();
    }
    void SetUp() override {
        SeaTest::SetUp();
        Grid::GameStartInit();
        TaskBag::checkStory = [this](const std::string& event, const std::string& id, const std::string&,
                                     const std::function<void()>&, CountryType, bool) {
            // The manager may not exist yet when the hook runs; the background size is then
            // recorded as 0.
            auto* m = Grid::exploreSceneManager.get();
            hooks.push_back({event, id, m ? m->preloadInUpdate.size() : 0, Grid::userData->timer.frameCounter});
            return false;
        };
    }
};

TEST_F(SeaSceneTest, PreloadListInOrderAndTheWakesBehindTheChatBox) {
    ASSERT_TRUE(Load("1001"));
    eng::GameObject* go = eng::GameObject::Create("probe");
    auto* m = go->AddComponent<ExploreSceneManager>();
    const std::vector<std::string> files = m->InitPreloadFiles();
    // 12 named files plus the 52 sea tiles sea_a0 to sea_a51, which take indices 12 to 63.
    ASSERT_EQ(files.size(), 64u);
    EXPECT_EQ(files[0], "floating/floating_box_1");
    EXPECT_EQ(files[6], "player");
    EXPECT_EQ(files[11], "floating/FishingPosition3");
    EXPECT_EQ(files[12], "explore/terrain/sea_a0");
    EXPECT_EQ(files[63], "explore/terrain/sea_a51");
    // InitPreloadFiles also fills this second list: 22 ships, 2101 to 2122, with eight wakes each.
    // Ship 2102 therefore starts at index 8, and the last wake sits at 21 * 8 + 7 = 175.
    ASSERT_EQ(m->preloadInUpdate.size(), 176u);
    EXPECT_EQ(m->preloadInUpdate[0], "Wave/2101/wave_1");
    EXPECT_EQ(m->preloadInUpdate[8], "Wave/2102/wave_1");
    EXPECT_EQ(m->preloadInUpdate[175], "Wave/2122/wave_8");
    eng::Object::Destroy(go);
}

TEST_F(SeaSceneTest, FromThePortTheStoryHookFiresOnceTheSceneIsBuilt) {
    ASSERT_TRUE(Enter());
    ASSERT_EQ(hooks.size(), 1u);
    EXPECT_EQ(hooks[0].event, "4");
    EXPECT_EQ(hooks[0].id, "32221");
    // "Common/NpcChat" and the 176 wakes wait; the day's count starts at 0.
    EXPECT_EQ(hooks[0].background, 177u);
    EXPECT_EQ(hooks[0].frameCounter, 0);
    EXPECT_TRUE(Grid::player);
    EXPECT_TRUE(eng::GameObject::Find("map/ports/port32221"));
    EXPECT_EQ(TimePause::GetCount(), 0);

    // Again from the sea (a section change, a battle): no hook, the count starts afresh.
    h->Step(30);
    // The count must have moved, or the restart checked below would prove nothing.
    ASSERT_GT(Grid::userData->timer.frameCounter, 0);
    ASSERT_TRUE(Enter());
    EXPECT_EQ(hooks.size(), 1u);
    EXPECT_LT(Grid::userData->timer.frameCounter, 30);
}

TEST_F(SeaSceneTest, APausedFrameRefreshesOnlyTheHud) {
    ExploreSceneManager* m = Enter();
    ASSERT_TRUE(m);
    h->Step(2);
    // Baselines are taken after the scene has settled for two frames, and both are compared twice:
    // unchanged after 20 paused frames, then moved by exactly 20.
    const int64_t counter = Grid::userData->timer.frameCounter;
    const size_t background = m->preloadInUpdate.size();
    TimePause::Add();
    h->Step(20);
    EXPECT_EQ(Grid::userData->timer.frameCounter, counter);
    EXPECT_EQ(m->preloadInUpdate.size(), background);
    TimePause::Reduce();
    // No fishing manager: the calendar ticks all the same.
    h->Step(20);
    EXPECT_EQ(Grid::userData->timer.frameCounter, counter + 20);
    // One background file is taken per running frame, so the list must still hold at least 20
    // entries here; it began with 177.
    EXPECT_EQ(m->preloadInUpdate.size(), background - 20);
}

TEST_F(SeaSceneTest, TheNewAreaTalkComesOnceAndPaysOnClose) {
    ExploreSceneManager* m = Enter();
    ASSERT_TRUE(m);
    // Marks the section as not yet visited, whatever the save says, so that the talk is due.
    Grid::map->mapSaveData->isFind = false;
    const int64_t honour = Grid::userData->exploreHonor;
    m->CheckNewArea();
    h->Step(90);
    EXPECT_EQ(TimePause::GetCount(), 1);
    // The honour is not paid while the box is open, only once it has closed.
    EXPECT_EQ(Grid::userData->exploreHonor, honour);
    const std::string line = "船长，我们驶入了一片新的海域：" + LanguageUtil::get(Grid::map->mapConf.randomtypename) + "。";
    ASSERT_TRUE(h->HasVisibleText(line)) << h->DumpTree();
    // The number of taps needed is left open; the limit of six keeps a box that never closes from
    // hanging the test.
    for (int tap = 0; tap < 6 && h->Find("UI/NpcChat(Clone)"); ++tap) {
        h->Tap("UI/NpcChat(Clone)/background_btn");
        h->Step(90);
    }
    EXPECT_FALSE(h->Find("UI/NpcChat(Clone)"));
    EXPECT_EQ(TimePause::GetCount(), 0);
    EXPECT_EQ(Grid::userData->exploreHonor, honour + 2000);
    // A later visit says nothing.
    m->CheckNewArea();
    // Waits longer than the 90 frames the first talk was given, so a late line would still be
    // caught.
    h->Step(120);
    EXPECT_FALSE(h->HasVisibleText(line)) << h->DumpTree();
    EXPECT_EQ(Grid::userData->exploreHonor, honour + 2000);
}
