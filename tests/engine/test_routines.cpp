// Waiting routines, timed calls by name, and game time against real time.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "tests/engine/EngineFixture.h"

using namespace eng;

namespace {
// Shared by every Runner and emptied in SetUp. Tests compare it entry by entry, so the order of
// the entries is part of what they check.
std::vector<std::string> g_log;

// A behaviour whose routines and timed methods leave their traces in g_log or ticks, so a test can
// tell what ran and in which frame.
struct Runner : Behaviour {
    int ticks = 0;
    Runner() {
        // Invoke looks methods up by text, so a method has to be registered under its name before
        // it can be called that way.
        RegisterMethod("Tick", &Runner::Tick);
        RegisterMethod("Once", &Runner::Once);
    }
    void Tick() { ++ticks; }
    void Once() { g_log.push_back("once@" + std::to_string(Time::frameCount())); }

    Coroutine Waits(float s) {
        g_log.push_back("begin");
        co_await WaitForSeconds(s);
        g_log.push_back("game@" + std::to_string(Time::frameCount()));
    }
    Coroutine WaitsReal(float s) {
        co_await WaitForSecondsRealtime(s);
        g_log.push_back("real@" + std::to_string(Time::frameCount()));
    }
    Coroutine Child() {
        g_log.push_back("child-begin");
        co_await NextFrame{};
        g_log.push_back("child-end");
    }
    Coroutine Parent() {
        g_log.push_back("parent-begin");
        // Starts the child at once and resumes only after the child's last line.
        co_await Child();
        g_log.push_back("parent-end");
    }
    // Never ends by itself. The first tick comes after the first wait, so n frames after the start
    // make n ticks.
    Coroutine Forever() {
        for (;;) {
            std::string marker(64, 'x');  // a local with a destructor: ASan watches the frame die
            co_await NextFrame{};
            ++ticks;
        }
    }
    Coroutine Awaits(Future<int> f) {
        int v = co_await f;
        g_log.push_back("got " + std::to_string(v));
    }
};

class RoutineTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_log.clear();
        go = GameObject::Create("R");
        r = go->AddComponent<Runner>();
    }
    GameObject* go = nullptr;
    Runner* r = nullptr;
};
}  // namespace

TEST_F(RoutineTest, RunsAtOnceThenResumesWhenGameTimeIsDue) {
    r->StartCoroutine(r->Waits(0.5f));
    EXPECT_EQ(g_log, std::vector<std::string>{"begin"});
    // 29 frames are about 0.483 s, just short of the half second.
    Frames(29);
    EXPECT_EQ(g_log.size(), 1u);
    Frames(1);  // 30 frames of 1/60 s
    EXPECT_EQ(g_log.back(), "game@30");
}

TEST_F(RoutineTest, TimeScaleZeroStallsGameTimeButNotRealTime) {
    r->StartCoroutine(r->Waits(0.25f));
    r->StartCoroutine(r->WaitsReal(0.25f));
    // Invoke counts game time, so this call stalls together with the first routine.
    r->Invoke("Once", 0.25f);
    Time::SetTimeScale(0);
    // Real time goes on: 0.25 s is 15 frames, hence "real@15". The other two have not moved at
    // all.
    Frames(60);
    EXPECT_EQ(g_log, (std::vector<std::string>{"begin", "real@15"}));
    EXPECT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_GT(Time::unscaledDeltaTime(), 0.0f);
    Time::SetTimeScale(1);
    // Another 15 frames give the stalled pair their full 0.25 s of game time, which adds the last
    // two entries.
    Frames(15);
    EXPECT_EQ(g_log.size(), 4u);
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndFirst) {
    r->StartCoroutine(r->Parent());
    EXPECT_EQ(g_log, (std::vector<std::string>{"parent-begin", "child-begin"}));
    Frames(1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"parent-begin", "child-begin", "child-end", "parent-end"}));
}

TEST_F(RoutineTest, RoutinesDieWithDeactivationStopAndDestroy) {
    // One way of ending a routine. Each kill gets all three arguments and uses the one it needs.
    struct Case {
        const char* what;
        std::function<void(Runner*, GameObject*, RoutineHandle)> kill;
    };
    std::vector<Case> cases = {
        {"SetActive(false)", [](Runner*, GameObject* g, RoutineHandle) { g->SetActive(false); }},
        {"StopCoroutine", [](Runner* b, GameObject*, RoutineHandle h) { b->StopCoroutine(h); }},
        {"StopAllCoroutines", [](Runner* b, GameObject*, RoutineHandle) { b->StopAllCoroutines(); }},
        {"Destroy the object", [](Runner*, GameObject* g, RoutineHandle) { Object::Destroy(g); }},
        {"Destroy the behaviour", [](Runner* b, GameObject*, RoutineHandle) { Object::Destroy(b); }},
    };
    for (auto& c : cases) {
        GameObject* g = GameObject::Create("K");
        Runner* b = g->AddComponent<Runner>();
        // Some of the kills destroy the runner or its object, which leaves b and g dangling; after
        // the kill only these references may be used.
        Ref<Runner> rb(b);
        Ref<GameObject> rg(g);
        RoutineHandle h = b->StartCoroutine(b->Forever());
        Frames(3);
        EXPECT_EQ(b->ticks, 3) << c.what;
        c.kill(b, g, h);
        Frames(3);
        if (rb) {
            EXPECT_EQ(rb->ticks, 3) << c.what;
            EXPECT_FALSE(rb->IsRoutineRunning(h)) << c.what;
        }
        // Clears away the object where the kill left it alive, before the next case begins.
        Object::Destroy(rg.get());
        Frames(1);
    }
}

TEST_F(RoutineTest, DisablingTheBehaviourKeepsItsRoutinesRunning) {
    r->StartCoroutine(r->Forever());
    // Unlike deactivating the object, this does not end the routine; it goes on ticking each
    // frame.
    r->SetEnabled(false);
    Frames(2);
    EXPECT_EQ(r->ticks, 2);
}

TEST_F(RoutineTest, StartOnInactiveObjectIsRefused) {
    go->SetActive(false);
    // The refusal shows as a handle that tests false.
    EXPECT_FALSE(r->StartCoroutine(r->Forever()));
}

TEST_F(RoutineTest, AwaitsAFutureSetLater) {
    Promise<int> p;
    r->StartCoroutine(r->Awaits(p.future()));
    Frames(2);
    EXPECT_TRUE(g_log.empty());
    p.Set(7);
    p.Set(8);  // only the first value counts
    Frames(1);
    EXPECT_EQ(g_log, std::vector<std::string>{"got 7"});
}

TEST_F(RoutineTest, InvokeByNameOnceRepeatingCancelAndUnknown) {
    r->Invoke("Once", 0.1f);
    r->InvokeRepeating("Tick", 0.0f, 0.5f);
    EXPECT_TRUE(r->IsInvoking("Once"));
    // 0.1 s is 6 frames at 1/60 s, and a call made once is no longer pending afterwards.
    Frames(6);
    EXPECT_EQ(g_log, std::vector<std::string>{"once@6"});
    EXPECT_FALSE(r->IsInvoking("Once"));
    Frames(60);  // t = 1.1 s: ticks at 0, 0.5, 1.0
    EXPECT_EQ(r->ticks, 3);
    r->CancelInvoke("Tick");
    // One more second would have added two ticks if the cancel had not worked.
    Frames(60);
    EXPECT_EQ(r->ticks, 3);
    // Without a name it asks about any pending call: "Once" has run and "Tick" is cancelled.
    EXPECT_FALSE(r->IsInvoking());
    LogCapture cap;
    r->Invoke("NoSuchMethod", 0);
    EXPECT_TRUE(cap.Contains("no method named NoSuchMethod"));
    r->InvokeRepeating("Tick", 0, 0.1f);
    // Destroyed with a repeating call still pending. Nothing is asserted after this; the frames
    // only have to pass without touching the dead runner.
    Object::Destroy(go);
    Frames(30);  // a dead owner is never called
}

TEST(RandomTest, SameSeedSameStreamAndRangesHoldTheirEnds) {
    Rng a(42), b(42);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(a.Range(0, 10), b.Range(0, 10));
    Rng r(7);
    // The bounds alone would also hold for a generator stuck on 4, so both ends, 3 and 5, must
    // turn up.
    bool sawMin = false, sawMax = false;
    for (int i = 0; i < 20000; ++i) {
        int v = r.Range(3, 6);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 6) << "the integer maximum is excluded";
        sawMin |= v == 3;
        sawMax |= v == 5;
        float f = r.Range(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);
    }
    EXPECT_TRUE(sawMin && sawMax);
    // An empty or reversed range gives back its first argument.
    EXPECT_EQ(r.Range(5, 5), 5);
    EXPECT_EQ(r.Range(5, 2), 5);
    // Pinned values: a change of generator or reduction would change every saved seed's offers.
    Rng pinned(1);
    std::vector<int> first;
    for (int i = 0; i < 5; ++i) first.push_back(pinned.Range(0, 100));
    EXPECT_EQ(first, (std::vector<int>{39, 33, 14, 24, 16}));
}
