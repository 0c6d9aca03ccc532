// The random player catches each kind of fault planted in a small panel pair: a home panel whose
// "Open" button shows a second panel, which closes by its "Close" button unless the fault takes it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "data/TimePause.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Selectable.h"
#include "shell/script/Monkey.h"
#include "shell/ui/UIManager.h"
#include "tests/shell/ShellFixture.h"

namespace {

// NoWayOut hides the second panel's Close button, KeepsPause closes the panel without giving its
// pause level back, and ErrorLine logs an error instead of opening the panel. None is the control
// case that has to pass.
enum class Fault { None, NoWayOut, KeepsPause, ErrorLine };

class MonkeyTest : public ShellTest {
protected:
    void ResetShared() override { UIManager::ResetForTest(); }

    // Returns void because gtest's fatal checks can only stand in void functions. Such a check
    // leaves this helper, not the test that called it.
    static void OnClick(eng::GameObject* panel, const char* button, std::function<void()> fn) {
        eng::GameObject* b = panel->FindChild(button);
        ASSERT_TRUE(b) << button;
        b->GetComponent<eng::Button>()->onClick.Add(std::move(fn));
    }

    // The home panel; its Open shows the second panel with the fault planted.
    void Plant(Fault fault) {
        eng::GameObject* home = UIManager::PushUI("MonkeyHome");
        ASSERT_TRUE(home);
        // The fault is captured by value, since the handler runs long after Plant has returned.
        OnClick(home, "Open", [fault] {
            if (fault == Fault::ErrorLine) {
                eng::Log::Error("MonkeyTest: the open button broke");
                return;
            }
            eng::GameObject* panel = UIManager::PushUI("MonkeyPanel");
            if (fault == Fault::NoWayOut) panel->FindChild("Close")->SetActive(false);
            // Each opening takes one pause level and the Close handler gives it back, so the count
            // is balanced whenever only the home panel is open. KeepsPause breaks just this
            // pairing.
            TimePause::Add();
            // Holds on to the panel it was made for, so that this one is popped and not simply
            // whichever is on top.
            OnClick(panel, "Close", [panel, fault] {
                UIManager::PopSpecifiedUI(panel);
                if (fault != Fault::KeepsPause) TimePause::Reduce();
            });
        });
        h->Step(2);
    }

    // Whether the run passed comes back through `passed`, and the details, such as failure text,
    // taps and screens, as the return value. Standard output is captured only to keep the run's
    // own printing out of the test log.
    MonkeyResult Run(int steps, uint64_t seed, bool& passed) {
        MonkeyOptions o;
        o.steps = steps;
        o.seed = seed;
        Monkey m(*h, o);
        ::testing::internal::CaptureStdout();
        passed = m.Run();
        ::testing::internal::GetCapturedStdout();
        return m.result();
    }
};

TEST_F(MonkeyTest, EachPlantedFaultFailsTheRunWithTheStepTheScreenAndTheLastTaps) {
    struct Case {
        Fault fault;
        const char* failure;  // empty: the run passes
    } cases[] = {
        {Fault::None, ""},
        {Fault::NoWayOut, "a trap: "},
        {Fault::KeepsPause, "a pause level is held with every panel closed (pause count "},
        {Fault::ErrorLine, "an error line: MonkeyTest: the open button broke"},
    };
    for (const Case& c : cases) {
        // The previous case may have left a panel open or a pause level held, which would be
        // blamed on the next fault, so both are cleared before planting.
        UIManager::Clear();
        TimePause::Clear();
        Plant(c.fault);
        bool passed = false;
        // Eighty steps with seed 3 must be enough to tap Open and, in the control case, Close too.
        // A change in how taps are drawn can call for another seed or more steps.
        MonkeyResult r = Run(80, 3, passed);
        if (!*c.failure) {
            EXPECT_TRUE(passed) << r.failure;
            EXPECT_EQ(r.steps, 80);
            EXPECT_GT(r.taps["UI/MonkeyHome(Clone)/Open"], 0);
            EXPECT_GT(r.taps["UI/MonkeyPanel(Clone)/Close"], 0);
            EXPECT_EQ(r.screens, (std::vector<std::string>{"Port / MonkeyHome", "Port / MonkeyPanel"}));
            continue;
        }
        EXPECT_FALSE(passed) << c.failure;
        EXPECT_NE(r.failure.find(c.failure), std::string::npos) << r.failure;
        // rfind with position 0 matches only at the very start, so this is a prefix test: the
        // message has to begin with the step.
        EXPECT_EQ(r.failure.rfind("step ", 0), 0u) << r.failure;
        EXPECT_NE(r.failure.find(" on Port / "), std::string::npos) << r.failure;
        // Every planted fault begins with a tap on Open, so that tap has to be in the report
        // whichever fault it was.
        EXPECT_NE(r.failure.find("tap UI/MonkeyHome(Clone)/Open"), std::string::npos) << r.failure;
    }
}

TEST_F(MonkeyTest, OneSeedRepeatsItsTapsAndAnotherSeedDrawsOthers) {
    // Starts each run from the same cleared state, so the seed is the only difference. What is
    // compared is the number of taps for each button path, not their order.
    auto taps = [this](uint64_t seed) {
        UIManager::Clear();
        TimePause::Clear();
        Plant(Fault::None);
        bool passed = false;
        MonkeyResult r = Run(40, seed, passed);
        EXPECT_TRUE(passed) << r.failure;
        return r.taps;
    };
    auto a = taps(11);
    EXPECT_EQ(taps(11), a);
    EXPECT_NE(taps(12), a);
}

TEST_F(MonkeyTest, FromHereStartsWhereTheScriptLeftTheGame) {
    Plant(Fault::None);
    const std::string scene = h->sceneName();
    MonkeyOptions o;
    o.steps = 20;
    o.seed = 5;
    o.from = "here";
    Monkey m(*h, o);
    std::string error;
    // Start is called on its own here so that the scene and the panel stack can be checked before
    // the first tap; Run then goes on from there.
    ASSERT_TRUE(m.Start(error)) << error;
    EXPECT_EQ(h->sceneName(), scene);
    // Fatal, because front() on an empty list is undefined.
    ASSERT_FALSE(UIManager::StackNames().empty());
    EXPECT_EQ(UIManager::StackNames().front(), "MonkeyHome");
    ::testing::internal::CaptureStdout();
    const bool passed = m.Run();
    ::testing::internal::GetCapturedStdout();
    EXPECT_TRUE(passed) << m.result().failure;
}

}  // namespace
