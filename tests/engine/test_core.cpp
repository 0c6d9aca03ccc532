// Object tree, lifecycle order, deferred destroy and weak handles.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/res/ComponentRegistry.h"
#include "tests/engine/EngineFixture.h"

using namespace eng;

namespace {
// One log shared by all probes, so the order of calls across different objects can be compared.
std::vector<std::string> g_events;

// Records its lifecycle calls as "name.Event".
class Probe : public Behaviour {
public:
    std::string id;
    // Optional hook that runs inside Update, after the event is recorded. Tests use it to change
    // the tree in the middle of a frame.
    std::function<void(Probe&)> onUpdate;
    explicit Probe(std::string i = "p") : id(std::move(i)) {}
    void Awake() override { g_events.push_back(id + ".Awake"); }
    void OnEnable() override { g_events.push_back(id + ".OnEnable"); }
    void Start() override { g_events.push_back(id + ".Start"); }
    void Update() override {
        g_events.push_back(id + ".Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { g_events.push_back(id + ".LateUpdate"); }
    void OnDisable() override { g_events.push_back(id + ".OnDisable"); }
    void OnDestroy() override { g_events.push_back(id + ".OnDestroy"); }
};

class CoreTest : public EngineTest {
protected:
    // The log is cleared after the base set-up, so events left from an earlier test or recorded
    // during that set-up are dropped.
    void SetUp() override {
        EngineTest::SetUp();
        g_events.clear();
    }
    // Hands over the events and leaves the log empty, so each check sees only what happened since
    // the previous call.
    std::vector<std::string> Take() { return std::exchange(g_events, {}); }
};

using V = std::vector<std::string>;
}  // namespace

// Awake and Start run once in the life of a component, while OnEnable and OnDisable follow each
// change of its active state. The last frame shows Update without a second Start, although the
// probe was switched off and on twice.
TEST_F(CoreTest, LifecycleOrderAcrossFramesActivationAndDestroy) {
    struct Step {
        const char* what;
        std::function<void()> act;
        V expected;
    };
    GameObject* go = GameObject::Create("A");
    // Filled in by the first step. The steps capture it by reference, so the later ones see the
    // probe and not this null.
    Probe* p = nullptr;
    // Each step starts from the state the previous one left, so the order of the rows is part of
    // the test.
    std::vector<Step> steps = {
        {"add on an active object", [&] { p = go->AddComponent<Probe>("a"); }, V{"a.Awake", "a.OnEnable"}},
        {"first frame", [] { Frames(1); }, V{"a.Start", "a.Update", "a.LateUpdate"}},
        {"second frame", [] { Frames(1); }, V{"a.Update", "a.LateUpdate"}},
        {"deactivate", [&] { go->SetActive(false); }, V{"a.OnDisable"}},
        {"inactive frame", [] { Frames(1); }, V{}},
        {"reactivate", [&] { go->SetActive(true); }, V{"a.OnEnable"}},
        {"disable the behaviour", [&] { p->SetEnabled(false); }, V{"a.OnDisable"}},
        {"disabled frame", [] { Frames(1); }, V{}},
        {"enable again", [&] { p->SetEnabled(true); }, V{"a.OnEnable"}},
        {"destroy is deferred", [&] { Object::Destroy(go); }, V{}},
        {"end of the frame", [] { Frames(1); }, V{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}},
    };
    for (auto& s : steps) {
        s.act();
        EXPECT_EQ(Take(), s.expected) << s.what;
    }
}

TEST_F(CoreTest, InactiveObjectWaitsWithAwakeUntilActivated) {
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", parent);
    // The child keeps its own active flag, but an inactive parent makes it inactive in the tree,
    // so the probe added next gets no Awake.
    parent->SetActive(false);
    child->AddComponent<Probe>("c");
    Frames(1);
    EXPECT_EQ(Take(), V{});
    parent->SetActive(true);
    // The parentheses around V{...} are needed because the preprocessor would otherwise split the
    // macro arguments at the commas inside the braces.
    EXPECT_EQ(Take(), (V{"c.Awake", "c.OnEnable"}));
    Frames(1);
    EXPECT_EQ(Take(), (V{"c.Start", "c.Update", "c.LateUpdate"}));
}

TEST_F(CoreTest, ComponentAddedDuringUpdateStartsNextFrameAndUpdatesInCreationOrder) {
    GameObject* go = GameObject::Create("A");
    Probe* first = go->AddComponent<Probe>("1");
    go->AddComponent<Probe>("2");
    // Gets the Start calls of both probes out of the way, and Take discards them.
    Frames(1);
    Take();
    // The hook clears itself, so only one component "3" is added.
    first->onUpdate = [go](Probe& self) {
        go->AddComponent<Probe>("3");
        self.onUpdate = nullptr;
    };
    Frames(1);
    // Awake and OnEnable of "3" run inside AddComponent, so they fall between the updates of "1"
    // and "2". The new probe takes no further part in this frame.
    EXPECT_EQ(Take(), (V{"1.Update", "3.Awake", "3.OnEnable", "2.Update", "1.LateUpdate", "2.LateUpdate"}));
    Frames(1);
    // Pending Start calls run before the first Update of the frame, even though "3" was created
    // last.
    EXPECT_EQ(Take(), (V{"3.Start", "1.Update", "2.Update", "3.Update", "1.LateUpdate", "2.LateUpdate", "3.LateUpdate"}));
}

TEST_F(CoreTest, DestroyDuringUpdateOfSelfOrSiblingIsSafeAndRefsGoNull) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    Probe* pa = a->AddComponent<Probe>("a");
    Probe* pb = b->AddComponent<Probe>("b");
    Ref<GameObject> ra(a), rb(b);
    Ref<Probe> rpa(pa);
    Frames(1);
    Take();
    // Destroy only queues the objects, so both probes still finish Update and LateUpdate before
    // the teardown.
    pa->onUpdate = [a, b](Probe&) {
        Object::Destroy(b);  // a later sibling: still updates this frame
        Object::Destroy(a);  // itself
    };
    Frames(1);
    // Destroys run in the order they were asked for.
    EXPECT_EQ(Take(), (V{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate", "b.OnDisable", "b.OnDestroy",
                         "a.OnDisable", "a.OnDestroy"}));
    EXPECT_FALSE(ra);
    EXPECT_FALSE(rb);
    // Destroying the object also empties references to its components.
    EXPECT_FALSE(rpa);
    EXPECT_EQ(rb.get(), nullptr);
    (void)pb;
    // A further frame shows that destroyed probes receive no calls and no second teardown.
    Frames(1);
    EXPECT_EQ(Take(), V{});
}

TEST_F(CoreTest, RefSurvivesSlotReuse) {
    GameObject* a = GameObject::Create("A");
    Ref<GameObject> old(a);
    // Read before the destroy, because the pointer must not be used afterwards.
    uint32_t oldSlot = a->handleSlot();
    Object::DestroyImmediate(a);
    // Its slot may go to the next object (a's transform freed one too); the old handle must not see it.
    GameObject* b = GameObject::Create("B");
    // Either of b's two new objects may take the slot, so both are checked. This makes sure that
    // reuse really happened; without it the checks on the old handle would prove little.
    EXPECT_TRUE(b->handleSlot() == oldSlot || b->transform()->handleSlot() == oldSlot);
    EXPECT_FALSE(old);
    EXPECT_EQ(old.get(), nullptr);
    // The slot number alone cannot tell a from b: the old handle reads as null while a new one to
    // b is valid.
    EXPECT_TRUE(Ref<GameObject>(b));
}

TEST_F(CoreTest, DestroyingAParentTearsDownTheSubtreeAndDelayedDestroyWaitsGameTime) {
    GameObject* p = GameObject::Create("P");
    GameObject* c = GameObject::Create("C", p);
    p->AddComponent<Probe>("p");
    c->AddComponent<Probe>("c");
    Ref<GameObject> rc(c);
    Frames(1);
    Take();
    // At 60 frames a second the delay is 30 frames. After 20 the child is still alive, and after
    // 35 (about 0.58 s) it is gone.
    Object::Destroy(p, 0.5f);
    Frames(20);  // 1/3 s
    EXPECT_TRUE(rc);
    Frames(15);
    EXPECT_FALSE(rc);
    // Holds the updates of all those frames as well, so only the last four events, the teardown,
    // are compared.
    V e = Take();
    // Disable everywhere first, then destroy everywhere.
    V tail(e.end() - 4, e.end());
    EXPECT_EQ(tail, (V{"p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}));
}

TEST_F(CoreTest, FindByPathNameAndTag) {
    GameObject* root = GameObject::Create("UI");
    GameObject* panel = GameObject::Create("Panel", root);
    GameObject* btn = GameObject::Create("Button", panel);
    btn->tag = "Player";
    // The path is relative to the object and leaves out its own name.
    EXPECT_EQ(root->FindChild("Panel/Button"), btn);
    EXPECT_EQ(root->transform()->Find("Panel/Button"), btn->transform());
    EXPECT_EQ(root->FindChild("Panel/Nope"), nullptr);
    EXPECT_EQ(root->FindDeep("Button"), btn);
    // The global search takes a bare name, a full path with a leading slash, or the tail of a
    // path.
    EXPECT_EQ(GameObject::Find("Button"), btn);
    EXPECT_EQ(GameObject::Find("/UI/Panel/Button"), btn);
    EXPECT_EQ(GameObject::Find("Panel/Button"), btn);
    EXPECT_EQ(GameObject::FindWithTag("Player"), btn);
    // The button's own flag is untouched; it becomes inactive through its parent.
    panel->SetActive(false);
    EXPECT_EQ(GameObject::Find("Button"), nullptr) << "Find sees active objects only";
    EXPECT_EQ(root->FindChild("Panel/Button"), btn) << "child lookup sees inactive ones";
    EXPECT_EQ(btn->path(), "UI/Panel/Button");
}

TEST_F(CoreTest, WorldTransformsThroughParentsAndReparenting) {
    GameObject* p = GameObject::Create("P");
    p->transform()->SetLocalPosition({10, 0});
    p->transform()->SetLocalRotation(90);
    p->transform()->SetLocalScale({2, 2, 1});
    GameObject* c = GameObject::Create("C", p);
    c->transform()->SetLocalPosition({1, 0});
    // Scale comes first, then rotation, then the offset: (1, 0) doubles to (2, 0), turns by 90
    // degrees to (0, 2) and moves to (10, 2).
    Vec3 w = c->transform()->position();
    EXPECT_NEAR(w.x, 10, 1e-4);
    EXPECT_NEAR(w.y, 2, 1e-4);
    Vec3 back = p->transform()->InverseTransformPoint(w);
    EXPECT_NEAR(back.x, 1, 1e-4);
    EXPECT_NEAR(back.y, 0, 1e-4);
    // With true the world position is kept and the local one is recomputed. Otherwise the local
    // (1, 0) would become the world position.
    c->transform()->SetParent(nullptr, true);
    EXPECT_NEAR(c->transform()->position().x, 10, 1e-4);
    EXPECT_NEAR(c->transform()->position().y, 2, 1e-4);
    EXPECT_EQ(c->parent(), nullptr);
}

TEST_F(CoreTest, RectTransformAnchorsAgainstTheVirtualScreen) {
    GameObject* root = GameObject::CreateUI("Canvas");
    auto* rt = root->rectTransform();
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->sizeDelta = {0, 0};
    // Anchors at opposite corners stretch the rect over its parent, and sizeDelta is added to
    // that, so zero gives exactly the screen size.
    EXPECT_EQ(rt->rect().size(), RectTransform::rootSize());
    GameObject* corner = GameObject::CreateUI("TopRight", root);
    auto* c = corner->rectTransform();
    c->anchorMin = c->anchorMax = {1, 1};
    // With anchor and pivot both at the upper right, the rect's own corner sits on the parent's
    // corner and the size grows down and to the left.
    c->pivot = {1, 1};
    c->sizeDelta = {100, 50};
    Rect wr = c->worldRect();
    // The world origin is the middle of the screen, so the edges lie at half the size.
    Vec2 half = RectTransform::rootSize() * 0.5f;
    EXPECT_FLOAT_EQ(wr.xMax(), half.x);
    EXPECT_FLOAT_EQ(wr.yMax(), half.y);
    EXPECT_FLOAT_EQ(wr.width, 100);
    // Moving the local position moves the anchored position with it.
    c->SetLocalPosition(c->localPosition() + Vec3{-10, 0, 0});
    EXPECT_FLOAT_EQ(c->anchoredPosition.x, -10);
}

TEST_F(CoreTest, SendMessageReachesRegisteredMethodsOfActiveObjectsOnly) {
    struct Receiver : Behaviour {
        std::string got;
        // Messages are found by the registered string, so a method that is not registered here
        // cannot be reached by SendMessage.
        Receiver() { RegisterMethod("OnLogin", &Receiver::OnLogin); }
        void OnLogin(const std::string& arg) { got = arg; }
    };
    GameObject* go = GameObject::Create("LoginBg");
    auto* r = go->AddComponent<Receiver>();
    EXPECT_TRUE(go->SendMessage("OnLogin", std::string("openid-1")));
    EXPECT_EQ(r->got, "openid-1");
    // The result tells whether a method took the message; an unknown name gives false.
    EXPECT_FALSE(go->SendMessage("NoSuchMethod"));
    go->SetActive(false);
    EXPECT_FALSE(go->SendMessage("OnLogin", std::string("x")));
    EXPECT_EQ(r->got, "openid-1");
}

TEST_F(CoreTest, InstantiateCopiesTreeWithFreshIdentityAndOwnMethods) {
    struct Counter : Behaviour {
        ENG_COMPONENT(Counter)
    public:
        int hits = 0;
        // The registration belongs to the instance under construction. If a clone took over the
        // template's entry, "Hit" on the clone would count on the template.
        Counter() { RegisterMethod("Hit", &Counter::Hit); }
        void Hit() { ++hits; }
    };
    GameObject* tpl = GameObject::Create("Item");
    tpl->AddComponent<Counter>();
    GameObject::Create("Label", tpl);
    // Children are copied too, and the clone's name gets "(Clone)" at the end.
    GameObject* copy = GameObject::Instantiate(tpl);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name, "Item(Clone)");
    ASSERT_NE(copy->FindChild("Label"), nullptr);
    copy->SendMessage("Hit");
    EXPECT_EQ(copy->GetComponent<Counter>()->hits, 1);
    EXPECT_EQ(tpl->GetComponent<Counter>()->hits, 0) << "the copy's method must call the copy";
    EXPECT_NE(copy->GetInstanceID(), tpl->GetInstanceID());
}
