#pragma once
// A booted game shell on the test assets, with test scenes under the names the rules care about.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Harness.h"
#include "shell/scene/LoadingSceneManager.h"
#include "shell/scene/SceneManagerWithLoading.h"
#include "tests/engine/EngineFixture.h"

// A scene manager whose preload list and entry work the tests choose.
class TestSceneManager : public SceneManagerWithLoading {
    ENG_COMPONENT_NOCOPY(TestSceneManager)
public:
    inline static std::map<std::string, std::vector<std::string>> preloads;
    inline static std::function<void(const std::string&)> onEntry;
    inline static std::vector<std::string> events;
    std::string scene;
    void Start() override {
        events.push_back("entry " + scene);
        SceneManagerWithLoading::Start();
        if (onEntry) onEntry(scene);
    }
    std::vector<std::string> InitPreloadFiles() override { return preloads[scene]; }
    void PreloadOver() override {
        events.push_back("preloadOver " + scene);
        SceneManagerWithLoading::PreloadOver();
    }
};

// The ten "zh" language tables the text dictionary reads. Fixture folders hold the ones they need;
// the others go in empty (TestAssets::AddMissing), so filling the dictionary is quiet.
inline const std::vector<std::string> kLanguageTables = {"chatId_zh", "cmsg_zh", "zh", "Name_Tid_zh", "TaskTalk_zh",
                                                         "StoryTalk_zh", "storyconfiginfo_zh", "storytalkTID_zh",
                                                         "talk_zh", "girltalktid_zh"};

class ShellTest : public EngineTest {
protected:
    // The assets the shell boots on; fixtures with their own folder override it.
    virtual std::string AssetsDir() const { return std::string(TIDEMARK_SOURCE_DIR) + "/tests/shell/assets"; }
    // Process-wide state that outlives an engine shutdown, reset before and after each test.
    virtual void ResetShared() {}

    void SetUp() override {
        EngineTest::SetUp();
        ResetShared();
        TestSceneManager::preloads.clear();
        TestSceneManager::onEntry = nullptr;
        TestSceneManager::events.clear();
        eng::testing::Harness::SetGame(
            [](const eng::testing::BootOptions&) {
                LoadingSceneManager::Register();
                for (const char* n : {"Login", "Port", "Main", "Card"}) {
                    std::string name = n;
                    eng::SceneManager::RegisterScene(name, [name](eng::Scene&) {
                        eng::GameObject::Create(name + "Manager")->AddComponent<TestSceneManager>()->scene = name;
                    });
                }
                eng::testing::Harness::sceneLoader() = [](const std::string& s) { LoadingSceneManager::LoadingScene(s); };
            },
            "Port");
        eng::testing::BootOptions o;
        o.assetsDir = AssetsDir();
        h = std::make_unique<eng::testing::Harness>(o);
        h->Step(2);
    }
    void TearDown() override {
        h.reset();
        eng::testing::Harness::SetGame(nullptr, "");
        ResetShared();
        EngineTest::TearDown();
    }
    // Changes scene the game's way and steps until the target's entry has run.
    void Change(const std::string& scene) {
        LoadingSceneManager::LoadingScene(scene);
        size_t before = TestSceneManager::events.size();
        ASSERT_TRUE(h->StepUntil([&] {
            for (size_t i = before; i < TestSceneManager::events.size(); ++i)
                if (TestSceneManager::events[i] == "entry " + scene) return true;
            return false;
        }));
        h->Step(1);
    }
    std::unique_ptr<eng::testing::Harness> h;
};
