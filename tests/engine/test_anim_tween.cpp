// Tweens and sequences: time scale, eases, loops, start values, callback order, death of targets.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Targets.h"
#include "engine/core/Transform.h"
#include "engine/scene/Engine.h"
#include "engine/time/Time.h"
#include "tests/engine/EngineFixture.h"

using namespace eng;

namespace {

// Checks tweens and sequences by stepping the engine a known time and comparing positions, values
// and callback logs with figures worked out by hand. Tint and Group are minimal components that
// merely store a colour or an alpha, so a tween can drive them without a real widget. The fixture
// supplies named transforms and callbacks that append to a shared log. Most tests use linear
// easing and quarter-second frames, which makes the expected value a simple fraction of the way
// from start to end. Later tests cover the order of sequence callbacks and what happens when a
// target or a tween goes away midway.
class Tint : public Component, public IColorTarget {
public:
    Color color = Color::white();
    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }
};

// Starts at an alpha of 1, so a one-second fade to 0 must read 0.5 after two quarter-second
// frames.
class Group : public Component, public IAlphaTarget {
public:
    float alpha = 1;
    float GetAlpha() const override { return alpha; }
    void SetAlpha(float a) override { alpha = a; }
};

class TweenTest : public EngineTest {
protected:
    static Transform* Make(const char* name) { return GameObject::Create(name)->transform(); }
    static float X(Transform* t) { return t->localPosition().x; }
    std::vector<std::string> log;
    // The returned callback keeps its own copy of the text but points at the fixture, whose log it
    // appends to when the tween fires it.
    std::function<void()> Note(std::string what) {
        return [this, what] { log.push_back(what); };
    }
};

TEST_F(TweenTest, ScaledTweensStandStillAtTimeScaleZeroWhileUnscaledOnesRun) {
    Transform* scaled = Make("scaled");
    Transform* unscaled = Make("unscaled");
    int completions = 0;
    Tween::LocalMoveX(scaled, 10, 1).SetEase(Ease::Linear).SetDelay(0.25f);
    Tween::LocalMoveX(unscaled, 10, 1).SetEase(Ease::Linear).SetDelay(0.25f).SetUpdate(true).OnComplete([&] {
        ++completions;
    });
    // From here frames bring no game time, so only the tween with SetUpdate(true) gets on, its
    // delay included.
    Time::SetTimeScale(0);
    Engine::StepFrames(3, 0.25f);  // delay over after one frame, then half way
    EXPECT_FLOAT_EQ(X(scaled), 0);
    EXPECT_FLOAT_EQ(X(unscaled), 5);
    // That makes 1.75 s in all against 1.25 s of delay and movement, so the unscaled tween must
    // stop at 10 and complete just once.
    Engine::StepFrames(4, 0.25f);
    EXPECT_FLOAT_EQ(X(unscaled), 10);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tween::ActiveCount(), 1);  // the scaled one still waits in its delay

    Time::SetTimeScale(0.5f);
    Engine::StepFrames(4, 0.25f);  // 0.5 s of game time: delay over, a quarter of the way
    EXPECT_FLOAT_EQ(X(scaled), 2.5f);
}

TEST_F(TweenTest, PauseHoldsAndPlayResumes) {
    Transform* t = Make("t");
    TweenHandle h = Tween::LocalMoveX(t, 8, 1).SetEase(Ease::Linear);
    Engine::StepFrames(1, 0.25f);
    h.Pause();
    EXPECT_TRUE(h.IsActive());
    EXPECT_FALSE(h.IsPlaying());
    // A whole second passes while paused; x must stay at 2, and after Play go on from there to 4
    // rather than jump ahead.
    Engine::StepFrames(4, 0.25f);
    EXPECT_FLOAT_EQ(X(t), 2);
    h.Play();
    Engine::StepFrames(1, 0.25f);
    EXPECT_FLOAT_EQ(X(t), 4);
}

struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

TEST_F(TweenTest, EaseCurvesAtKnownPoints) {
    // The points can be worked out by hand. For OutBack at 0.5 it is 1 - 2.70158 x 0.125 + 1.70158
    // x 0.25 = 1.0876975, beyond the target, and InBack mirrors it below 0. Curves in several
    // pieces, such as InOutQuad and OutBounce, are sampled in more than one piece.
    const EaseCase cases[] = {
        {Ease::Linear, 0.3f, 0.3f},           {Ease::InQuad, 0.5f, 0.25f},       {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},     {Ease::InOutQuad, 0.75f, 0.875f},  {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},       {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InSine, 0.5f, 0.29289322f},    {Ease::OutSine, 0.5f, 0.70710678f}, {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::OutBack, 0.5f, 1.0876975f},    {Ease::InBack, 0.5f, -0.0876975f}, {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBounce, 0.9f, 0.988125f},   {Ease::OutElastic, 0.5f, 1.015625f}, {Ease::OutExpo, 0.5f, 0.96875f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-5f) << Easing::Name(c.ease) << " at " << c.t;
    // Every curve starts at 0 and ends at 1, and its name reads back.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        // Counting works because the enum's values run without gaps up to InOutBounce; an ease
        // placed after that one would not be covered.
        Ease e = static_cast<Ease>(i);
        EXPECT_NEAR(Easing::Evaluate(e, 0), 0, 1e-5f) << Easing::Name(e);
        EXPECT_NEAR(Easing::Evaluate(e, 1), 1, 1e-5f) << Easing::Name(e);
        // Preset so that a parse that writes nothing is noticed for every ease but Linear, where
        // only the returned flag can tell.
        Ease back = Ease::Linear;
        EXPECT_TRUE(Easing::TryParse(Easing::Name(e), back));
        EXPECT_EQ(back, e);
    }
}

TEST_F(TweenTest, EaseNamesFromDataParseAndABadNameFallsBackToLinear) {
    // The enum's spelling is OutBack, so a lower-case first letter has to be accepted as well.
    EXPECT_EQ(Easing::Parse("outBack"), Ease::OutBack);
    LogCapture logs;
    // The second argument says where the name came from and reappears in the log, so a bad data
    // file can be found.
    EXPECT_EQ(Easing::Parse("Wobbly", "UI/Pop.json: ease"), Ease::Linear);
    EXPECT_TRUE(logs.Contains("UI/Pop.json: ease"));
    EXPECT_TRUE(logs.Contains("\"Wobbly\""));

    Transform* t = Make("t");
    // Setting an ease by name takes the same fallback: the tween still runs, and a quarter of the
    // way in x is 2.5.
    Tween::LocalMoveX(t, 10, 1).SetEase(std::string_view("Bouncy"));
    EXPECT_TRUE(logs.Contains("\"Bouncy\""));
    Engine::StepFrames(1, 0.25f);
    EXPECT_FLOAT_EQ(X(t), 2.5f);  // linear
}

struct LoopCase {
    LoopType type;
    int loops;
    int quarters;   // steps of 0.25 s before looking
    float value;    // x at that moment
    bool active;
};

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
    // Whole seconds give the pass and the rest the place in it. Yoyo with 5 quarters is 1.25 s, a
    // quarter of the way back, so 7.5; 42 quarters are 10.5 s, and the pass after ten full ones
    // goes forward again, so 5. Loops of -1 run without end.
    const LoopCase cases[] = {
        {LoopType::Restart, 2, 6, 5, true},     {LoopType::Restart, 2, 8, 10, false},
        {LoopType::Yoyo, 2, 5, 7.5f, true},     {LoopType::Yoyo, 2, 8, 0, false},
        {LoopType::Yoyo, 3, 9, 2.5f, true},     {LoopType::Yoyo, 3, 12, 10, false},
        {LoopType::Restart, -1, 41, 2.5f, true}, {LoopType::Yoyo, -1, 42, 5, true},
    };
    for (const auto& c : cases) {
        // Each row starts over with a new object at x 0. Rows that end while still active leave a
        // tween whose callback refers to that round's counter, so it must not live on into the
        // next.
        Engine::Shutdown();
        Transform* t = Make("t");
        int completions = 0;
        TweenHandle h = Tween::LocalMoveX(t, 10, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] {
            ++completions;
        });
        Engine::StepFrames(c.quarters, 0.25f);
        std::string what = std::string(c.type == LoopType::Yoyo ? "yoyo " : "restart ") + std::to_string(c.loops) +
                           " after " + std::to_string(c.quarters);
        EXPECT_FLOAT_EQ(X(t), c.value) << what;
        EXPECT_EQ(h.IsActive(), c.active) << what;
        EXPECT_EQ(completions, c.active ? 0 : 1) << what;
    }
    // One big step over several passes lands where small steps do.
    Engine::Shutdown();
    Transform* t = Make("t");
    Tween::LocalMoveX(t, 10, 1).SetEase(Ease::Linear).SetLoops(3, LoopType::Yoyo);
    // 2.25 s is a quarter into the third pass, which goes forward again, hence 2.5.
    Engine::Step(2.25f);
    EXPECT_FLOAT_EQ(X(t), 2.5f);
}

TEST_F(TweenTest, StartValuesAreTakenWhenTheDelayEnds) {
    Transform* t = Make("t");
    int starts = 0;
    Tween::LocalMoveX(t, 10, 1).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] { ++starts; });
    Engine::StepFrames(1, 0.25f);
    t->SetLocalPosition({6, 0, 0});  // moved by someone else while the tween waits
    EXPECT_EQ(starts, 0);
    // The first of these frames uses up the delay and the second moves: 6 + (10 - 6) x 0.25 = 7.
    Engine::StepFrames(2, 0.25f);
    EXPECT_EQ(starts, 1);
    EXPECT_FLOAT_EQ(X(t), 7);  // a quarter of the way from 6, not from 0

    // By and From.
    Transform* by = Make("by");
    by->SetLocalPosition({2, 0, 0});
    // Relative makes 3 a distance, so x runs from 2 to 5 and passes 2.75 after a quarter.
    Tween::LocalMoveX(by, 3, 1).SetEase(Ease::Linear).SetRelative();
    Transform* from = Make("from");
    from->SetLocalPosition({1, 0, 0});
    // From swaps the ends: x jumps to 9 and runs back to the 1 it had, so a quarter of the way is
    // 9 - 8 x 0.25 = 7.
    Tween::LocalMoveX(from, 9, 1).SetEase(Ease::Linear).From();
    Engine::StepFrames(1, 0.25f);
    EXPECT_FLOAT_EQ(X(by), 2.75f);
    EXPECT_FLOAT_EQ(X(from), 7);
    Engine::StepFrames(3, 0.25f);
    EXPECT_FLOAT_EQ(X(by), 5);
    EXPECT_FLOAT_EQ(X(from), 1);
}

TEST_F(TweenTest, ValueTweensDriveWidgetsAndNumbers) {
    GameObject* go = GameObject::Create("w");
    auto* tint = go->AddComponent<Tint>();
    auto* group = go->AddComponent<Group>();
    float size = 14;
    std::vector<int> counts;
    int shown = 0;
    Tween::Color(tint, Color(0.5f, 0, 1, 1), 1).SetEase(Ease::Linear);
    Tween::Fade(group, 0, 1).SetEase(Ease::Linear);
    Tween::Float([&] { return size; }, [&](float v) { size = v; }, 10, 1).SetEase(Ease::Linear);
    // The getter supplies the start value and the setter is called every frame, even when rounding
    // gives the same number again, which is why 2 appears twice in counts.
    Tween::Int([&] { return shown; }, [&](int v) { shown = v; counts.push_back(v); }, 3, 1).SetEase(Ease::Linear);
    Engine::StepFrames(2, 0.25f);
    EXPECT_FLOAT_EQ(tint->color.r, 0.75f);
    EXPECT_FLOAT_EQ(tint->color.g, 0.5f);
    EXPECT_FLOAT_EQ(group->alpha, 0.5f);
    EXPECT_FLOAT_EQ(size, 12);
    Engine::StepFrames(2, 0.25f);
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 2, 3}));  // 0.75, 1.5 (to even), 2.25, 3

    // Fading a widget's colour keeps its hue.
    Tween::Fade(static_cast<IColorTarget*>(tint), 0.25f, 0.5f).SetEase(Ease::Linear);
    // Two frames cover the whole 0.5 s. Only alpha changes; red, green and blue stay as the colour
    // tween left them.
    Engine::StepFrames(2, 0.25f);
    EXPECT_EQ(tint->color, Color(0.5f, 0, 1, 0.25f));
}

// Order of everything a sequence does, whatever the frame length.
TEST_F(TweenTest, SequenceCallbacksFireInTimeOrderOncePerPass) {
    // The frame lengths run from many frames per item to a single 10 s step that swallows both
    // one-second passes; the log must be the same for all.
    for (float step : {1.0f / 60.0f, 0.1f, 0.25f, 10.0f}) {
        Engine::Shutdown();
        log.clear();
        Transform* a = Make("a");
        Transform* b = Make("b");
        Transform* c = Make("c");
        SequenceHandle s = Tween::Sequence();
        // Append puts an item at the current end and Join beside the last appended one, while
        // Insert takes an absolute time. The appended parts add up to 0.5 + 0.25 + 0.25 = 1 s per
        // pass.
        s.Append(Tween::LocalMoveX(a, 10, 0.5f).SetEase(Ease::Linear).OnComplete(Note("a done")))  // 0 .. 0.5
            .Join(Tween::Scale(b, 2, 0.25f).OnComplete(Note("b done")))                          // 0 .. 0.25
            .AppendCallback(Note("at 0.5"))
            .AppendInterval(0.25f)
            .AppendCallback(Note("at 0.75"))
            .Append(Tween::LocalMoveX(c, 4, 0.25f).OnStart(Note("c start")).OnComplete(Note("c done")))  // 0.75 .. 1
            .InsertCallback(0.3f, Note("at 0.3"))
            .Insert(0.1f, Tween::LocalMoveX(b, 5, 0.1f).OnStart(Note("b move")))
            .InsertCallback(0, Note("at 0"))
            .SetLoops(2)
            .OnStart(Note("start"))
            .OnComplete(Note("done"))
            .OnKill(Note("kill"));
        Engine::StepFrames(static_cast<int>(3.0f / step) + 1, step);
        // Where a tween and a callback share a moment, the tween goes first: c start precedes at
        // 0.75 although that callback was appended before it, and a done precedes at 0.5.
        const std::vector<std::string> pass = {"at 0", "b move", "b done", "at 0.3", "a done",
                                               "at 0.5", "c start", "at 0.75", "c done"};
        // Index 0 is start, 1 to 9 the first pass and 10 to 18 the second, so the searches below
        // from index 10 remove only second-pass entries.
        std::vector<std::string> expected = {"start"};
        for (int i = 0; i < 2; ++i) expected.insert(expected.end(), pass.begin(), pass.end());
        // OnStart fires once per tween, not per pass.
        expected.erase(std::find(expected.begin() + 10, expected.end(), "c start"));
        expected.erase(std::find(expected.begin() + 10, expected.end(), "b move"));
        expected.push_back("done");
        // A sequence that finishes is also killed, after its completion callback.
        expected.push_back("kill");
        EXPECT_EQ(log, expected) << "frame " << step;
        EXPECT_FLOAT_EQ(X(a), 10) << "frame " << step;
        EXPECT_FLOAT_EQ(X(c), 4) << "frame " << step;
        EXPECT_EQ(b->localScale(), Vec3(2, 2, 2)) << "frame " << step;
    }
}

TEST_F(TweenTest, AppendedMovesOfOneTargetFollowOnFromEachOther) {
    Transform* t = Make("t");
    Tween::Sequence()
        .Append(Tween::LocalMoveX(t, 10, 1).SetEase(Ease::Linear))
        .Append(Tween::LocalMoveX(t, 20, 1).SetEase(Ease::Linear))
        .SetLoops(2, LoopType::Restart);
    // 1.5 s is half way through the second move, from 10 to 20. Had that move taken its start
    // value when it was made, x would be 0 + 20 x 0.5 = 10.
    Engine::StepFrames(6, 0.25f);
    EXPECT_FLOAT_EQ(X(t), 15);  // the second starts where the first ended
    // Now 2.25 s in, a quarter into the second pass. The first move must reuse its original start
    // of 0; reading x afresh would start it from 20.
    Engine::StepFrames(3, 0.25f);
    EXPECT_FLOAT_EQ(X(t), 2.5f);  // the second pass starts over from the original place
    Engine::StepFrames(6, 0.25f);
    EXPECT_FLOAT_EQ(X(t), 17.5f);
    // The sequence counts as one; the tweens inside it are not counted separately.
    EXPECT_EQ(Tween::ActiveCount(), 1);
    Engine::StepFrames(1, 0.25f);
    EXPECT_FLOAT_EQ(X(t), 20);
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, SequencesNestAndGoBackAndForth) {
    Transform* t = Make("t");
    // Once appended, the inner sequence is driven by the outer one's time, also backwards, and it
    // ends with it.
    SequenceHandle inner = Tween::Sequence()
                               .AppendCallback(Note("in 0"))
                               .Append(Tween::LocalMoveX(t, 10, 0.5f).SetEase(Ease::Linear))
                               .AppendCallback(Note("in 0.5"));
    Tween::Sequence()
        .AppendCallback(Note("out 0"))
        .Append(inner)
        .AppendCallback(Note("out 0.5"))
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete(Note("done"));
    // One pass lasts 0.5 s, so 0.75 s is half way through the return and x is back at 5.
    Engine::StepFrames(3, 0.25f);
    EXPECT_FLOAT_EQ(X(t), 5);  // on the way back
    Engine::StepFrames(1, 0.25f);
    EXPECT_FLOAT_EQ(X(t), 0);
    // Inner items first at each moment; the turning point counts once; the way back fires in reverse.
    EXPECT_EQ(log, (std::vector<std::string>{"in 0", "out 0", "in 0.5", "out 0.5", "in 0", "out 0", "done"}));
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(TweenTest, ATweenDiesWithItsTargetAndNeverTouchesItAgain) {
    GameObject* go = GameObject::Create("doomed");
    int kills = 0, completes = 0;
    TweenHandle h = Tween::Move(go->transform(), {5, 5, 0}, 1).OnKill([&] { ++kills; }).OnComplete([&] {
        ++completes;
    });
    // A sequence whose later part would touch the doomed object goes as a whole.
    std::vector<std::string> seqLog;
    GameObject* other = GameObject::Create("other");
    // The first half moves an object that survives, yet the sequence must still go, or it would
    // come to scale a transform that no longer exists.
    SequenceHandle s = Tween::Sequence()
                           .Append(Tween::LocalMoveX(other->transform(), 3, 0.5f))
                           .Append(Tween::Scale(go->transform(), 3, 0.5f))
                           .AppendCallback([&] { seqLog.push_back("end"); })
                           .OnKill([&] { seqLog.push_back("killed"); });
    Engine::StepFrames(10);
    Object::Destroy(go);
    // With the 10 frames before, this is longer than the one-second tweens, so a tween that
    // outlived its target would show up as a completion.
    Engine::StepFrames(60);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(completes, 0);
    EXPECT_FALSE(h.IsActive());
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(seqLog, (std::vector<std::string>{"killed"}));

    // Destroyed at once between frames: same outcome.
    GameObject* g2 = GameObject::Create("g2");
    auto* tint = g2->AddComponent<Tint>();
    TweenHandle fade = Tween::Fade(tint, 0, 1).OnKill([&] { ++kills; });
    Engine::StepFrames(2);
    // This happens with no frame running, so the tween has to notice the loss on its own before it
    // next writes the colour.
    Object::DestroyImmediate(g2);
    Engine::StepFrames(2);
    EXPECT_EQ(kills, 2);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, KillByTargetAndKillWithCompletion) {
    Transform* t = Make("t");
    Transform* u = Make("u");
    std::vector<std::string> calls;
    Tween::LocalMoveX(t, 10, 1).OnKill([&] { calls.push_back("t1 kill"); });
    Tween::Scale(t, 2, 1).OnKill([&] { calls.push_back("t2 kill"); });
    TweenHandle other = Tween::LocalMoveX(u, 10, 1).SetEase(Ease::Linear).OnComplete([&] {
        calls.push_back("u complete");
    });
    Engine::StepFrames(1, 0.25f);
    // Returns how many tweens it killed and calls their kill callbacks before returning, in the
    // order the tweens were made; the one on u goes on.
    EXPECT_EQ(Tween::KillTweensOf(t), 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"t1 kill", "t2 kill"}));
    // Killing with true first jumps to the end value and fires the completion callback, though
    // only a quarter of the time has passed.
    other.Kill(true);
    EXPECT_FLOAT_EQ(X(u), 10);
    EXPECT_EQ(calls.back(), "u complete");
    EXPECT_EQ(Tween::ActiveCount(), 0);

    // A handle of a dead tween is harmless, and a tween's own callback may kill it.
    other.Kill();
    other.Pause();
    // Declared ahead of the tween and captured by reference, so the callback sees the handle
    // assigned below; a copy would still be the empty one.
    TweenHandle self;
    int updates = 0;
    self = Tween::LocalMoveX(t, 10, 1).OnUpdate([&] {
        ++updates;
        self.Kill();
    });
    // The kill comes during the first update, so the other two frames must not call back again.
    Engine::StepFrames(3);
    EXPECT_EQ(updates, 1);
}

TEST_F(TweenTest, ShakeReturnsToItsRestingPlace) {
    Transform* cam = Make("cam");
    cam->SetLocalPosition({1, 2, -10});
    float furthest = 0;
    // Each update measures the distance from rest in x and y, and z must hold still, so the shake
    // stays in the camera's plane.
    Tween::ShakePosition(cam, 1, 0.8f, 10, 90, true).OnUpdate([&] {
        Vec3 p = cam->localPosition();
        furthest = std::max(furthest, Vec2::Distance({p.x, p.y}, {1, 2}));
        EXPECT_FLOAT_EQ(p.z, -10);
    });
    Engine::StepFrames(30);
    // The lower bound proves that it moved at all; the upper one is the strength of 0.8 with a
    // little room for rounding.
    EXPECT_GT(furthest, 0.1f);
    EXPECT_LE(furthest, 0.8f + 1e-4f);
    // This takes the time just past the 1 s duration. The comparison is exact, so the shake has to
    // put the resting position back and not merely fade close to it.
    Engine::StepFrames(31);
    EXPECT_EQ(cam->localPosition(), Vec3(1, 2, -10));
}

}  // namespace
