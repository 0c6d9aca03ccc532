// The timed callbacks of the event panels: independent delays from the start, each at most once.
#include <string>
#include <vector>

#include "cards/view/EffectCallback.h"
#include "engine/core/GameObject.h"
#include "tests/engine/EngineFixture.h"

// The empty subclass keeps the engine fixture's set-up and gives these tests a suite name of their
// own.
class EffectCallbackTest : public EngineTest {};

TEST_F(EffectCallbackTest, DelaysCountFromTheStartAndEachRunsOnce) {
    struct Case {
        const char* name;
        float t1, t2, t3;
        bool second, third;
        std::vector<std::string> order;
    };
    const std::vector<Case> cases = {
        {"in order", 0.5f, 1.35f, 3.55f, true, true, {"1", "2", "3"}},
        {"time2 shorter than time1", 1.0f, 0.5f, 1.0f, true, false, {"2", "1"}},
        {"no second callback", 1.0f, 0.2f, 1.8f, false, true, {"1", "3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> got;
        auto* e = eng::GameObject::Create("effect")->AddComponent<EffectCallback>();
        // An unwanted callback is passed as null while its delay is still given, so a null one
        // must be skipped when its time comes.
        e->InitCallBack([&] { got.push_back("1"); }, c.second ? Global::CallBack([&] { got.push_back("2"); }) : nullptr, c.t1, c.t2,
                        c.third ? Global::CallBack([&] { got.push_back("3"); }) : nullptr, c.t3);
        // Five seconds at 60 frames a second outlast the longest delay, 3.55 s, and leave time for
        // a repeated call to show.
        Frames(60 * 5);
        EXPECT_EQ(got, c.order);
        // The callbacks hold got by reference, so the engine goes down before got leaves scope.
        eng::Engine::Shutdown();
    }
}
