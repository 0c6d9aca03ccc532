// Scene changes through the Loading scene: names, notices, singleton resets, cache clearing and the
// preload behind the loading panel.
#include <algorithm>
#include <string>
#include <vector>

#include "data/TimePause.h"
#include "engine/res/Resources.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/cache/PrefabDataManager.h"
#include "shell/scene/LoadingSceneInitData.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIManager.h"
#include "tests/shell/ShellFixture.h"

namespace {
// Runs scene changes on the harness and checks what is kept, what is emptied and what shows on the
// way. Change is used where only the outcome matters; LoadingScene followed by single steps lets a
// test look in halfway. MarketPanel is a bare singleton whose number tells a kept instance from a
// new one. The static hooks of TestSceneManager supply the preload list and the entry code of the
// target scene and record its events.
class MarketPanel : public SingletonBase<MarketPanel> {
public:
    int state = 0;
};
}  // namespace

using SceneChangeTest = ShellTest;

TEST_F(SceneChangeTest, CardScenesKeepSingletonsOtherChangesResetThemAndCachesAlwaysEmpty) {
    struct Step {
        const char* to;
        bool singletonKept;
    };
    // The steps are a chain, each starting where the last one ended: into Card, back out of it to
    // Port, then Port to Main. Entering and leaving a card scene both keep the singleton, and only
    // the last step drops it.
    Step steps[] = {{"Card", true}, {"Port", true}, {"Main", false}};
    MarketPanel::GetInstance()->state = 7;
    for (auto& s : steps) {
        // Both caches are filled again on each turn, so finding them empty afterwards is the work
        // of this change and not of an earlier one.
        JsonDataManager::getData("tiny");
        PrefabDataManager::getPrefab("UI/A");
        ASSERT_EQ(JsonDataManager::cachedTableCount(), 1u);
        Change(s.to);
        // HasInstance has to be asked first, because GetInstance would create a new instance and
        // hide the reset.
        EXPECT_EQ(MarketPanel::HasInstance(), s.singletonKept) << s.to;
        if (s.singletonKept) {
            EXPECT_EQ(MarketPanel::GetInstance()->state, 7) << s.to;
        }
        EXPECT_EQ(JsonDataManager::cachedTableCount(), 0u) << s.to;
        EXPECT_FALSE(PrefabDataManager::Has("UI/A")) << s.to;
        EXPECT_EQ(LoadingSceneInitData::nextSceneName, s.to);
    }
}

TEST_F(SceneChangeTest, LoginToLoginRecordsBothNamesAndEmptiesEverything) {
    Change("Login");
    // Called only to create the instance that the second change must remove.
    MarketPanel::GetInstance();
    JsonDataManager::getData("tiny");
    Change("Login");
    EXPECT_EQ(LoadingSceneInitData::preSceneName, "Login");
    EXPECT_EQ(LoadingSceneInitData::nextSceneName, "Login");
    EXPECT_FALSE(MarketPanel::HasInstance());
    EXPECT_EQ(JsonDataManager::cachedTableCount(), 0u);
}

TEST_F(SceneChangeTest, TheLoadingSceneShowsItsTipWhileTheTargetLoads) {
    LoadingSceneManager::LoadingScene("Main");
    // Two frames are enough to be inside the Loading scene but not yet in the target, which is
    // when the tip can be seen.
    h->Step(2);
    EXPECT_EQ(h->sceneName(), "Loading");
    eng::GameObject* tip = h->Find("UI/SceneLoading(Clone)/scenechange_text");
    ASSERT_NE(tip, nullptr);
    EXPECT_FALSE(h->ReadText("UI/SceneLoading(Clone)/scenechange_text").empty());
    ASSERT_TRUE(h->StepUntil([&] { return h->sceneName() == "Main"; }));
    // A handler left behind would run again on later scene loads, so both lists must be back to
    // empty.
    EXPECT_EQ(eng::SceneManager::sceneLoaded.size(), 0u) << "the Loading handlers unsubscribed";
    EXPECT_EQ(eng::SceneManager::sceneUnloaded.size(), 0u);
}

TEST_F(SceneChangeTest, UnknownTargetIsAnErrorAndTheGameStaysPut) {
    eng::LogCapture cap;
    LoadingSceneManager::LoadingScene("Atlantis");
    h->Step(3);
    EXPECT_EQ(h->sceneName(), "Port");
    EXPECT_TRUE(cap.Contains("Atlantis"));
}

TEST_F(SceneChangeTest, PreloadBehindThePanelWithOnePauseLevel) {
    struct Case {
        const char* what;
        std::vector<std::string> files;
        bool panel;
    };
    // An empty list must skip the panel and the pause altogether, which is why one flag stands for
    // both.
    Case cases[] = {
        {"empty list: no panel, no pause", {}, false},
        {"a missing path is skipped", {"UI/A", "UI/Nope", "UI/B"}, true},
        {"a path twice keeps its first result", {"UI/A", "UI/A"}, true},
    };
    for (auto& c : cases) {
        TestSceneManager::preloads["Main"] = c.files;
        bool sawPanel = false, sawPause = false;
        // Without this the "preloadOver Main" left by the previous case would end the wait below
        // at once.
        TestSceneManager::events.clear();
        LoadingSceneManager::LoadingScene("Main");
        std::shared_ptr<eng::Prefab> firstA;
        ASSERT_TRUE(h->StepUntil([&] {
            // The Loading scene has an object at the same path, so only frames in Main count as
            // the panel being seen.
            if (h->sceneName() == "Main") {
                sawPanel |= h->Find("UI/SceneLoading(Clone)") != nullptr;
                sawPause |= TimePause::GetCount() > 0;
                // Has is asked first because getPrefab would itself load the prefab and fake the
                // result. Holding the pointer keeps the first object alive, so a later load cannot
                // land on its address and pass for it.
                if (!firstA && PrefabDataManager::Has("UI/A")) firstA = PrefabDataManager::getPrefab("UI/A");
            }
            auto& e = TestSceneManager::events;
            return std::find(e.begin(), e.end(), "preloadOver Main") != e.end();
        }))
            << c.what;
        h->Step(2);
        EXPECT_EQ(sawPanel, c.panel) << c.what;
        EXPECT_EQ(sawPause, c.panel) << c.what;
        // Zero shows that each pause taken was given back, also for the list with a missing path.
        EXPECT_EQ(TimePause::GetCount(), 0) << c.what;
        EXPECT_EQ(h->Find("UI/SceneLoading(Clone)"), nullptr) << c.what << ": the panel goes at PreloadOver";
        for (auto& f : c.files) {
            if (f != "UI/Nope") {
                EXPECT_TRUE(PrefabDataManager::Has(f)) << c.what << " " << f;
            }
        }
        EXPECT_FALSE(PrefabDataManager::Has("UI/Nope")) << c.what;
        // The first load of UI/A must be the one kept: seen cached while the list loaded, and the same
        // object afterwards. A cache that forgets fails the first check.
        const bool namesA = std::find(c.files.begin(), c.files.end(), "UI/A") != c.files.end();
        EXPECT_EQ(firstA != nullptr, namesA) << c.what << ": UI/A cached while the list loaded";
        if (namesA) {
            EXPECT_EQ(PrefabDataManager::getPrefab("UI/A"), firstA) << c.what;
        }
    }
}

TEST_F(SceneChangeTest, ATableReadInTheTargetsEntryIsStillCachedAfterTheChange) {
    // Reads a table while the target is being entered. The change must therefore empty the caches
    // before this point; emptying them later would leave a count of 0 below.
    TestSceneManager::onEntry = [](const std::string& scene) {
        if (scene == "Main") JsonDataManager::getData("tiny");
    };
    Change("Main");
    // Extra frames, so that a late clearing would be noticed too.
    h->Step(3);
    EXPECT_EQ(JsonDataManager::cachedTableCount(), 1u);
}
