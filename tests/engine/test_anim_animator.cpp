// Animators: events at their time once per pass, transitions, exit time, tracks, bad controllers.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Targets.h"
#include "engine/core/Transform.h"
#include "engine/res/Resources.h"
#include "engine/scene/Engine.h"
#include "tests/engine/EngineFixture.h"

using namespace eng;

namespace {

class Listener : public Behaviour {
public:
    std::vector<std::string> calls;
    Listener() {
        RegisterMethod("IdleStart", &Listener::IdleStart);
        RegisterMethod("Step", &Listener::Step);
        RegisterMethod("HurtOver", &Listener::HurtOver);
        RegisterMethod("EndAnimation", &Listener::EndAnimation);
    }
    void IdleStart() { calls.push_back("start"); }
    void Step(const std::string& side) { calls.push_back(side); }
    void HurtOver() { calls.push_back("hurt over"); }
    void EndAnimation() { calls.push_back("end"); }
    int Count(const std::string& what) const { return static_cast<int>(std::count(calls.begin(), calls.end(), what)); }
};

class Fader : public Component, public IAlphaTarget {
public:
    float alpha = 1;
    float GetAlpha() const override { return alpha; }
    void SetAlpha(float a) override { alpha = a; }
};

class FrameSink : public Component, public ISpriteTarget {
public:
    std::shared_ptr<Sprite> sprite;
    std::shared_ptr<Sprite> GetSprite() const override { return sprite; }
    void SetSprite(std::shared_ptr<Sprite> s) override { sprite = std::move(s); }
};

class AnimatorTest : public EngineTest {
protected:
    GameObject* ship = nullptr;
    Listener* listener = nullptr;
    Animator* animator = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        ship = GameObject::Create("Ship");
        GameObject::Create("Hull", ship)->AddComponent<FrameSink>();
        ship->AddComponent<Fader>();
        listener = ship->AddComponent<Listener>();
        animator = ship->AddComponent<Animator>();
        ASSERT_TRUE(animator->SetController("anim/Ship.controller"));
    }
    std::string State() const { return animator->GetCurrentAnimatorStateInfo().name; }
    float Normalized() const { return animator->GetCurrentAnimatorStateInfo().normalizedTime; }
};

TEST_F(AnimatorTest, EventsFireAtTheirTimeOncePerLoopWhateverTheFrameLength) {
    // Events in a looping 1 s clip: start at 0, left at 0.25, right at 0.75.
    const std::vector<std::string> expected = {"start", "left", "right", "start", "left", "right", "start", "left"};
    struct Case {
        int frames;
        float dt;
    };
    for (Case c : {Case{20, 0.125f}, Case{150, 1.0f / 60.0f}, Case{1, 2.5f}, Case{2, 1.25f}}) {
        listener->calls.clear();
        animator->Play("Idle");
        Engine::StepFrames(c.frames, c.dt);
        EXPECT_EQ(listener->calls, expected) << c.frames << " frames of " << c.dt;
        EXPECT_NEAR(Normalized(), 2.5f, 1e-4f);
    }
    // Nothing twice at a frame that ends exactly on an event.
    listener->calls.clear();
    animator->Play("Idle");
    Engine::StepFrames(2, 0.125f);
    EXPECT_EQ(listener->calls, (std::vector<std::string>{"start", "left"}));
    Engine::StepFrames(1, 0.125f);
    EXPECT_EQ(listener->calls.size(), 2u);
}

TEST_F(AnimatorTest, TriggersExitTimeAndParameters) {
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Idle"));
    animator->SetTrigger("hurt");
    animator->ResetTrigger("hurt");
    Engine::StepFrames(1, 0.125f);
    EXPECT_EQ(State(), "Idle");

    animator->SetTrigger("hurt");
    Engine::StepFrames(1, 0.125f);
    AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo();
    EXPECT_TRUE(info.IsName("Hurt"));
    EXPECT_TRUE(info.IsName("Base Layer.Hurt"));
    EXPECT_FALSE(info.IsName("Idle"));
    EXPECT_FLOAT_EQ(info.length, 0.5f);
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.25f);
    Engine::StepFrames(2, 0.125f);
    EXPECT_EQ(State(), "Hurt");  // the trigger was used up: no restart, exit time not reached
    EXPECT_FLOAT_EQ(Normalized(), 0.75f);
    listener->calls.clear();
    Engine::StepFrames(1, 0.125f);
    EXPECT_EQ(State(), "Idle");  // exit time reached on this frame
    EXPECT_EQ(listener->calls, (std::vector<std::string>{"hurt over", "start"}));

    // In one big step: into Hurt, out at its end, and the rest of the step played in Idle.
    listener->calls.clear();
    animator->SetTrigger("hurt");
    Engine::Step(0.875f);
    EXPECT_EQ(State(), "Idle");
    EXPECT_FLOAT_EQ(Normalized(), 0.375f);
    EXPECT_EQ(listener->calls, (std::vector<std::string>{"hurt over", "start", "left"}));

    // Bools and ints; state speed doubles the clip's pace.
    animator->SetBool("sailing", true);
    Engine::StepFrames(4, 0.125f);
    EXPECT_EQ(State(), "Sail");
    EXPECT_FLOAT_EQ(Normalized(), 0.5f);  // 0.5 s at speed 2 of a 2 s clip
    animator->SetInteger("level", 5);
    animator->SetBool("sailing", false);
    Engine::StepFrames(1, 0.125f);
    EXPECT_EQ(State(), "Sail");  // leaving needs a level below 4 as well
    animator->SetInteger("level", 2);
    Engine::StepFrames(1, 0.125f);
    EXPECT_EQ(State(), "Idle");
    animator->SetInteger("level", 4);
    Engine::StepFrames(1, 0.125f);
    EXPECT_EQ(State(), "Sail");
    EXPECT_EQ(animator->GetInteger("level"), 4);

    // Play jumps; an unknown state is an error and changes nothing.
    animator->Play("Hurt", 0.5f);
    EXPECT_FLOAT_EQ(Normalized(), 0.5f);
    LogCapture logs;
    animator->Play("Sunk");
    EXPECT_TRUE(logs.Contains("anim/Ship.controller"));
    EXPECT_TRUE(logs.Contains("Sunk"));
    EXPECT_EQ(State(), "Hurt");
    animator->SetBool("nonsense", true);
    EXPECT_TRUE(logs.Contains("nonsense"));
}

TEST_F(AnimatorTest, TracksInterpolateBetweenKeys) {
    Transform* hull = ship->FindChild("Hull")->transform();
    auto* fader = ship->GetComponent<Fader>();
    auto* frames = ship->FindChild("Hull")->GetComponent<FrameSink>();
    Engine::StepFrames(2, 0.125f);
    EXPECT_EQ(hull->localPosition(), Vec3(2.5f, 1, 0));
    EXPECT_EQ(ship->transform()->localScale(), Vec3(1.25f, 1.5f, 1));
    EXPECT_FLOAT_EQ(fader->alpha, 0.5f);
    ASSERT_NE(frames->sprite, nullptr);
    EXPECT_EQ(frames->sprite->path, "anim/frame0");
    Engine::StepFrames(3, 0.125f);
    EXPECT_FLOAT_EQ(fader->alpha, 0);  // held after the last key
    EXPECT_EQ(frames->sprite->path, "anim/frame1");
    Engine::StepFrames(5, 0.125f);  // 1.25 s: the loop starts over
    EXPECT_EQ(hull->localPosition(), Vec3(2.5f, 1, 0));
    EXPECT_EQ(frames->sprite->path, "anim/frame0");
}

TEST_F(AnimatorTest, ClipsAreFoundByNameAndEventsCanBeAddedAtRunTime) {
    GameObject* banner = GameObject::Create("Banner");
    auto* l = banner->AddComponent<Listener>();
    auto* a = banner->AddComponent<Animator>();
    ASSERT_TRUE(a->SetController("anim/Dup.controller"));
    ASSERT_EQ(a->clips().size(), 3u);
    EXPECT_FLOAT_EQ(a->clips().front()->length, 1);
    EXPECT_FLOAT_EQ(a->FindClip("pop")->length, 2);  // the last one of that name
    EXPECT_EQ(a->FindClip("none"), nullptr);
    auto clip = a->FindClip("banner");
    clip->AddEvent({clip->length, "EndAnimation", "", false});
    Engine::StepFrames(40);
    EXPECT_EQ(l->calls, (std::vector<std::string>{"end"}));
    EXPECT_GT(a->GetCurrentAnimatorStateInfo().normalizedTime, 1);  // not looping: holds, no second call
}

TEST_F(AnimatorTest, PrefabsNameTheControllerAndTheFirstState) {
    GameObject* flag = Resources::Instantiate("anim/Panel");
    ASSERT_NE(flag, nullptr);
    auto* a = flag->GetComponent<Animator>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo().name, "Sail");
    LogCapture logs;
    Resources::Instantiate("anim/BadPanel");
    EXPECT_TRUE(logs.Contains("anim/NoSuch.controller"));
}

// Every fault names the asset and the key; what is left works and nothing crashes.
TEST_F(AnimatorTest, BrokenControllersAreReportedAndPlaySafely) {
    LogCapture logs;
    GameObject* go = GameObject::Create("Broken");
    go->AddComponent<Listener>();
    auto* a = go->AddComponent<Animator>();
    ASSERT_TRUE(a->SetController("anim/Broken.controller"));
    for (const char* key : {"parameters[1].type", "clips[0].length", "states[0].clip", "defaultState",
                            "transitions[0].to", "transitions[1].conditions[0].param", "speeed"}) {
        EXPECT_TRUE(logs.Contains(std::string("anim/Broken.controller: ") + key)) << key << "\n" << logs.text();
    }
    EXPECT_TRUE(logs.Contains("\"nowhere\""));
    EXPECT_TRUE(logs.Contains("\"Gone\""));
    // The first state is the default; it has no clip, so it counts as played through at once.
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo().name, "Lost");
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo().length, 0);
    a->SetTrigger("go");
    Engine::StepFrames(3);
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo().name, "Ok");
    a->Play("Short");  // a clip of length 0 after its negative length
    Engine::StepFrames(3);
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo().name, "Short");

    logs.Clear();
    auto* b = go->AddComponent<Animator>();
    EXPECT_FALSE(b->SetController("anim/NotJson.controller"));
    EXPECT_TRUE(logs.Contains("anim/NotJson.controller"));
    EXPECT_TRUE(logs.Contains("line"));
    EXPECT_FALSE(b->SetController("anim/Absent.controller"));
    EXPECT_TRUE(logs.Contains("anim/Absent.controller"));
    b->SetTrigger("go");
    Engine::StepFrames(2);
    EXPECT_EQ(b->GetCurrentAnimatorStateInfo().name, "");
}

}  // namespace
