// Prefabs: building a tree with its components and properties, every kind of error, and path refusal.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/res/PropertyReader.h"
#include "engine/res/Resources.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/EngineFixture.h"

using namespace eng;

namespace {
// Labels in the order their Awake ran, across all instances. It is global because the probes are
// created by the prefab loader, out of the test's reach.
std::vector<std::string> g_awakes;

class TestProbe : public Behaviour {
    ENG_COMPONENT(TestProbe)
public:
    std::string label;
    int count = 0;
    // Copy of `linked` taken during Awake. By the time a test looks, `linked` is true whichever
    // came first, so only this copy shows the order.
    bool linkedBeforeAwake = false;
    bool linked = false;
    // A property that is missing or of the wrong type leaves the member at its default, which the
    // broken prefab test relies on.
    void ReadProperties(PropertyReader& r) override {
        r.Read("label", label);
        r.Read("count", count);
    }
    void OnPrefabLinked() override { linked = true; }
    void Awake() override {
        linkedBeforeAwake = linked;
        g_awakes.push_back(label);
    }
    // Points into the component itself, so it is valid only as long as the probe lives; an empty
    // label counts as no text.
    const std::string* VisibleText() const override { return label.empty() ? nullptr : &label; }
};
// Lets a prefab name this class in a component's "type" string.
REGISTER_COMPONENT(TestProbe);

class PrefabTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The list outlives each test, so labels from an earlier one would upset the exact
        // comparisons.
        g_awakes.clear();
    }
};
}  // namespace

TEST_F(PrefabTest, BuildsTheTreeWithPropertiesAndActivatesAfterLinking) {
    GameObject* p = Resources::Instantiate("core/Panel");
    ASSERT_NE(p, nullptr);
    auto* probe = p->GetComponent<TestProbe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->label, "root");
    EXPECT_EQ(probe->count, 3);
    // Linking has to finish before any Awake, so that an Awake can already use references to other
    // parts of the prefab.
    EXPECT_TRUE(probe->linkedBeforeAwake);
    GameObject* title = p->FindChild("Title");
    ASSERT_NE(title, nullptr);
    auto* rt = title->rectTransform();
    ASSERT_NE(rt, nullptr);
    EXPECT_EQ(rt->anchorMin, (Vec2{0.5f, 1}));
    EXPECT_EQ(rt->anchoredPosition, (Vec2{0, -20}));
    EXPECT_EQ(rt->sizeDelta, (Vec2{300, 60}));
    GameObject* hidden = p->FindChild("Hidden");
    EXPECT_FALSE(hidden->activeSelf());
    EXPECT_EQ(hidden->tag, "Secret");
    EXPECT_EQ(hidden->layer, LayerMask::NameToLayer("UI"));
    EXPECT_NE(p->FindChild("Hidden/Deep")->rectTransform(), nullptr) << "a child of UI is UI";
    // The inactive branch waits with Awake until it is shown.
    EXPECT_EQ(g_awakes, (std::vector<std::string>{"root", "天下大势"}));
    hidden->SetActive(true);
    // Showing the branch runs the one Awake that was held back, taking the count from 2 to 3.
    EXPECT_EQ(g_awakes.size(), 3u);
    // A second instance shares the cached prefab and builds its own tree.
    GameObject* q = Resources::Instantiate("core/Panel");
    EXPECT_NE(q, p);
    // Compares pointers: both loads must return the same cached prefab, not two equal ones.
    EXPECT_EQ(Resources::LoadPrefab("core/Panel"), Resources::LoadPrefab("core/Panel"));
}

TEST_F(PrefabTest, EveryErrorNamesPrefabAndNodeAndTheRestStillLoads) {
    LogCapture cap;
    GameObject* b = Resources::Instantiate("core/Broken");
    ASSERT_NE(b, nullptr);
    // Each message gives the prefab, the node's path and, for a property, the component in
    // brackets. A node that has no usable name is given by its index among the children, counted
    // from 0, as in Broken[2] after BadRect and BadLayer.
    const char* expected[] = {
        "core/Broken: node Broken: unknown node key \"colour\"",
        "core/Broken: node Broken: unknown component type \"NoSuchComponent\"",
        "core/Broken: node Broken [TestProbe]: property \"label\": expected a string",
        "core/Broken: node Broken [TestProbe]: property \"cuont\": unknown property",
        "core/Broken: node Broken: component 2 needs a \"type\" string",
        "core/Broken: node Broken/BadRect: \"pos\" must be [x, y] or [x, y, z]",
        "core/Broken: node Broken/BadRect: unknown rect key \"wobble\"",
        "core/Broken: node Broken/BadLayer: \"layer\" \"Nope\" is not a known layer",
        "core/Broken: node Broken/BadLayer: \"active\" must be true or false",
        "core/Broken: node Broken[2]: a node must be an object",
    };
    for (const char* e : expected) EXPECT_TRUE(cap.Contains(e)) << e << "\n--- log:\n" << cap.text();
    // The good parts are there: the probe (with its count) and both named children.
    ASSERT_NE(b->GetComponent<TestProbe>(), nullptr);
    // The file misspells the key as "cuont", so count keeps its default of 0 while the probe
    // itself is still built.
    EXPECT_EQ(b->GetComponent<TestProbe>()->count, 0);
    EXPECT_NE(b->FindChild("BadRect"), nullptr);
    EXPECT_NE(b->FindChild("BadLayer"), nullptr);
    // The check-only reader finds the same errors without building anything.
    size_t before = SceneManager::GetActiveScene()->rootCount();
    auto errors = PrefabReader::Validate("core/Broken");
    // The search above would let extra messages pass; the equal count of 10 rules out additional
    // or repeated ones.
    EXPECT_EQ(errors.size(), std::size(expected));
    EXPECT_EQ(SceneManager::GetActiveScene()->rootCount(), before);
    EXPECT_TRUE(PrefabReader::Validate("core/Panel").empty());
}

TEST_F(PrefabTest, UnreadableOrMissingPrefabGivesNullWithAReason) {
    LogCapture cap;
    EXPECT_EQ(Resources::Instantiate("core/NotJson"), nullptr);
    EXPECT_TRUE(cap.Contains("core/NotJson")) << cap.text();
    EXPECT_TRUE(cap.Contains("line 1")) << "the parse error says where";
    EXPECT_EQ(Resources::Instantiate("core/Nothing"), nullptr);
    EXPECT_TRUE(cap.Contains("no prefab at \"core/Nothing\""));
    // A file that cannot be parsed must count as an error here, since an empty list means the
    // prefab is valid.
    EXPECT_FALSE(PrefabReader::Validate("core/NotJson").empty());
}

TEST_F(PrefabTest, PathsThatCouldLeaveTheAssetsFolderAreRefused) {
    struct Case {
        const char* path;
        bool ok;
    };
    // The check looks at the spelling, not at where the path ends up: "core/../core/Panel" stays
    // inside the folder and is refused all the same, as are a doubled slash and a leading "./".
    Case cases[] = {
        {"core/Panel", true},          {"../assets/core/Panel", false}, {"core/../core/Panel", false},
        {"/etc/passwd", false},        {"core\\Panel", false},          {"", false},
        {"core//Panel", false},        {"./core/Panel", false},
    };
    for (auto& c : cases) {
        EXPECT_EQ(Resources::ValidPath(c.path), c.ok) << c.path;
        // Made anew for each case, so a refusal logged for an earlier path cannot satisfy this
        // one.
        LogCapture cap;
        bool loaded = Resources::LoadPrefab(c.path) != nullptr;
        EXPECT_EQ(loaded, c.ok) << c.path;
        // The empty path is refused too, but its message is not checked; *c.path is the
        // terminating zero there.
        if (!c.ok && *c.path) {
            EXPECT_TRUE(cap.Contains("refused path")) << c.path;
        }
    }
}

TEST_F(PrefabTest, MissingSpriteIsANamedPlaceholderWarnedOnceAndUnusedAssetsUnload) {
    LogCapture cap;
    auto s = Resources::LoadSprite("Sprites/nothing_here");
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->placeholder);
    EXPECT_EQ(s->name(), "nothing_here");
    // Gives up the test's reference so the unload can drop the placeholder. The second load then
    // has to make it again, still without a second warning.
    s.reset();
    Resources::UnloadUnusedAssets();
    auto again = Resources::LoadSprite("Sprites/nothing_here");
    std::string log = cap.text();
    EXPECT_EQ(log.find("nothing_here"), log.rfind("nothing_here")) << "one warning, not one per load";
    size_t held = Resources::cachedCount();
    Resources::UnloadUnusedAssets();
    // `again` still refers to the sprite, so this unload must leave the cache at the same size.
    EXPECT_EQ(Resources::cachedCount(), held) << "a held asset stays";
}
