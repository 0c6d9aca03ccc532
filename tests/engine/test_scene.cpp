// Scene changes: the order of teardown, notices and building; async progress; the kept scene.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/EngineFixture.h"

using namespace eng;

namespace {
// The scene builders, the Marker callbacks and the scene events all append to this one log, so
// their entries stand in the order in which they happened.
std::vector<std::string> g_order;

// Its id goes in front of each entry, which tells the objects of scene A from those of scene B.
struct Marker : Behaviour {
    std::string id;
    explicit Marker(std::string i = "") : id(std::move(i)) {}
    void Awake() override { g_order.push_back(id + ".Awake"); }
    void Start() override { g_order.push_back(id + ".Start"); }
    void OnDestroy() override { g_order.push_back(id + ".OnDestroy"); }
};

class SceneTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_order.clear();
        for (const char* n : {"A", "B"}) {
            std::string name = n;
            // The lambda holds its own copy of the name, because the builder runs in a later
            // frame, long after this loop is over.
            SceneManager::RegisterScene(name, [name](Scene&) {
                g_order.push_back("build " + name);
                GameObject::Create(name + "Root")->AddComponent<Marker>(name);
            });
        }
        SceneManager::sceneLoaded.Add([](Scene& s) { g_order.push_back("loaded " + s.name); });
        SceneManager::sceneUnloaded.Add([](Scene& s) { g_order.push_back("unloaded " + s.name); });
    }
};
}  // namespace

TEST_F(SceneTest, LoadTakesEffectAtTheStartOfTheNextFrameInAFixedOrder) {
    SceneManager::LoadScene("A");
    EXPECT_TRUE(g_order.empty()) << "nothing happens before the next frame";
    Frames(1);
    // Drops what loading A logged, so the list below holds only the change from A to B.
    g_order.clear();
    SceneManager::LoadScene("B");
    EXPECT_TRUE(g_order.empty());
    Frames(1);
    // B.Awake falls inside the build, because the builder adds the Marker there. B.Start waits
    // until the loaded notice is out, so a sceneLoaded handler runs before it.
    EXPECT_EQ(g_order,
              (std::vector<std::string>{"A.OnDestroy", "unloaded A", "build B", "B.Awake", "loaded B", "B.Start"}));
    EXPECT_EQ(SceneManager::GetActiveScene()->name, "B");
    EXPECT_EQ(GameObject::Find("ARoot"), nullptr);
}

TEST_F(SceneTest, AShutDownEngineKnowsNoSceneOfAnEarlierBoot) {
    // Without this check the test would also pass if A had not been registered at all.
    ASSERT_TRUE(SceneManager::HasScene("A"));
    Engine::Shutdown();
    EXPECT_FALSE(SceneManager::HasScene("A"));
    EXPECT_TRUE(SceneManager::RegisteredScenes().empty());
}

TEST_F(SceneTest, UnknownSceneIsAnErrorAndNoChange) {
    SceneManager::LoadScene("A");
    Frames(1);
    LogCapture cap;
    SceneManager::LoadScene("Nowhere");
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    Frames(1);
    EXPECT_TRUE(cap.Contains("no scene named \"Nowhere\""));
    EXPECT_EQ(SceneManager::GetActiveScene()->name, "A");
    EXPECT_NE(GameObject::Find("ARoot"), nullptr);
}

TEST_F(SceneTest, AsyncLoadReportsProgressOverFramesAndCanWait) {
    SceneManager::LoadScene("A");
    Frames(1);
    auto op = SceneManager::LoadSceneAsync("B");
    ASSERT_TRUE(op);
    // Set before the first frame runs, so the loop below can't activate the scene.
    op->allowSceneActivation = false;
    std::vector<float> seen;
    for (int i = 0; i < 8; ++i) {
        Frames(1);
        seen.push_back(op->progress);
    }
    EXPECT_FLOAT_EQ(seen.back(), 0.9f) << "held at 0.9 while activation is not allowed";
    EXPECT_LT(seen.front(), 0.9f);
    // Progress may stand still between two frames but must not fall.
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(SceneManager::GetActiveScene()->name, "A");
    bool completed = false;
    op->completed.Add([&] { completed = true; });
    op->allowSceneActivation = true;
    Frames(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(op->progress, 1.0f);
    EXPECT_EQ(SceneManager::GetActiveScene()->name, "B");
}

TEST_F(SceneTest, KeptObjectsSurviveLoadsAndHandlersMayUnsubscribeDuringNotice) {
    SceneManager::LoadScene("A");
    Frames(1);
    GameObject* keep = GameObject::Create("uiMask");
    keep->AddComponent<Marker>("keep");
    Object::DontDestroyOnLoad(keep);
    // The Ref tells whether the object outlived the loads; the raw pointer is only compared after
    // them.
    Ref<GameObject> rk(keep);
    int calls = 0;
    int id = 0;
    // The handler takes id by reference, since Add returns the value only after the lambda is
    // made.
    id = SceneManager::sceneLoaded.Add([&](Scene&) {
        ++calls;
        SceneManager::sceneLoaded.Remove(id);
    });
    SceneManager::LoadScene("B");
    Frames(1);
    // A second load gives the handler another chance to run, so calls would be 2 if Remove had no
    // effect.
    SceneManager::LoadScene("A");
    Frames(1);
    EXPECT_TRUE(rk);
    EXPECT_EQ(rk->scene()->name, "DontDestroyOnLoad");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(GameObject::Find("uiMask"), keep);
}
