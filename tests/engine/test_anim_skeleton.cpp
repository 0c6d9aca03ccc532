// Skeleton stand-in: complete events per pass, queued animations, time scale, bad data.
#include <string>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Engine.h"
#include "tests/engine/EngineFixture.h"

using namespace eng;

namespace {

// Checks skeleton playback by recording what the animation state reports while the engine is
// stepped by hand. SetUp builds one figure with anim/Sailor and hooks its start, complete, end and
// event signals, so that each appends a line to a shared log, and the tests compare that log with
// an exact order. Clearing or replacing a playing track also logs an end line, so a test that
// wants a clean log has to empty it after such a step. The last test instead follows slot data
// through parsing and copying to quads in the draw list.
class SkeletonTest : public EngineTest {
protected:
    SkeletonAnimation* figure = nullptr;
    std::vector<std::string> log;
    void SetUp() override {
        EngineTest::SetUp();
        figure = GameObject::Create("Sailor")->AddComponent<SkeletonAnimation>();
        ASSERT_TRUE(figure->SetSkeletonData("anim/Sailor"));
        AnimationState& s = figure->state();
        // The handlers sit on the state, not on one entry, so they report for whichever entry and
        // track is playing.
        s.Start.Add([this](TrackEntry& e) { log.push_back("start " + e.animationName()); });
        s.Complete.Add([this](TrackEntry& e) { log.push_back("complete " + e.animationName()); });
        s.End.Add([this](TrackEntry& e) { log.push_back("end " + e.animationName()); });
        // An event without a string is logged as its bare name, as with blink; one with a string
        // becomes name:value, as with hit:hammer.
        s.EventFired.Add([this](TrackEntry&, const SkeletonEventData& ev) {
            log.push_back(ev.name + (ev.stringValue.empty() ? "" : ":" + ev.stringValue));
        });
    }
};

TEST_F(SkeletonTest, CompleteFiresEveryLoopAndOnceAtTheEndOfASinglePlay) {
    // The same 2.5 s are covered in 20 small frames and then in one step; both must report two
    // full passes of the 1 s loop and half of a third.
    for (float dt : {0.125f, 2.5f}) {
        figure->state().ClearTracks();
        log.clear();
        auto idle = figure->state().SetAnimation(0, "idle", true);
        ASSERT_NE(idle, nullptr);
        // The callback refers to this round's counter, so the entry must not complete once the
        // round is over: the next round clears the tracks first, and work replaces the last idle
        // before any further step.
        int own = 0;
        idle->Complete.Add([&](TrackEntry&) { ++own; });
        Engine::StepFrames(static_cast<int>(2.5f / dt), dt);
        EXPECT_EQ(log, (std::vector<std::string>{"start idle", "blink", "complete idle", "blink", "complete idle",
                                                 "blink"}))
            << "frames of " << dt;
        EXPECT_EQ(own, 2);
        EXPECT_FLOAT_EQ(idle->animationTime(), 0.5f);
    }
    log.clear();
    auto work = figure->state().SetAnimation(0, "work", false);
    // 0.75 s outlasts work, so its animation time stops at its length of 0.5.
    Engine::StepFrames(3, 0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"end idle", "start work", "hit:hammer", "complete work"}));
    EXPECT_EQ(figure->state().GetCurrent(0), work);  // holds its end until replaced
    EXPECT_FLOAT_EQ(work->animationTime(), 0.5f);
    EXPECT_TRUE(work->isComplete());
}

TEST_F(SkeletonTest, QueuedAnimationsFollowInOrderAlsoInOneBigStep) {
    for (float dt : {0.05f, 1.0f}) {
        log.clear();
        figure->state().ClearTracks();
        // In the second round, clearing the tracks ends the idle left by the first, and that line
        // must not count.
        log.clear();
        figure->state().SetAnimation(0, "work", false);             // 0 .. 0.5
        figure->state().AddAnimation(0, "wave", false, 0);          // 0.5 .. 0.9
        auto idle = figure->state().AddAnimation(0, "idle", true, 0);  // from 0.9
        // Adding 0.5 before the cast rounds to the nearest count, so a quotient just under 20 does
        // not lose a frame.
        Engine::StepFrames(static_cast<int>(1.0f / dt + 0.5f), dt);
        EXPECT_EQ(log, (std::vector<std::string>{"start work", "hit:hammer", "complete work", "end work", "start wave",
                                                 "complete wave", "end wave", "start idle"}))
            << "frames of " << dt;
        EXPECT_EQ(figure->state().GetCurrent(0), idle);
        // Work takes 0.5 s and wave 0.4 s, so 0.1 s of the second is left for idle, even when a
        // single step crosses both changes.
        EXPECT_NEAR(idle->trackTime(), 0.1f, 1e-4f);
    }

    // Behind a looping entry, a delay of 0 waits for the end of the pass under way.
    log.clear();
    figure->state().SetAnimation(0, "idle", true);
    Engine::StepFrames(5, 0.25f);  // 1.25 s into the loop
    figure->state().AddAnimation(0, "wave", false, 0);
    // 1.25 + 0.5 = 1.75 s is still inside the second pass; the next frame reaches 2.0 s and lets
    // wave in.
    Engine::StepFrames(2, 0.25f);
    EXPECT_EQ(figure->state().GetCurrent(0)->animationName(), "idle");
    Engine::StepFrames(1, 0.25f);
    EXPECT_EQ(figure->state().GetCurrent(0)->animationName(), "wave");

    // A positive delay counts from the start of the entry before: work is cut short.
    log.clear();
    figure->state().SetAnimation(0, "work", false);
    figure->state().AddAnimation(0, "wave", false, 0.2f);
    // Wave takes over at 0.2 s and gets the remaining 0.05 s of the step. Work logs no complete
    // line because it never reached 0.5 s.
    Engine::StepFrames(1, 0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"end wave", "start work", "end work", "start wave"}));
    EXPECT_NEAR(figure->state().GetCurrent(0)->trackTime(), 0.05f, 1e-5f);
}

TEST_F(SkeletonTest, TimeScaleAndClearing) {
    figure->timeScale = 2;
    auto work = figure->state().SetAnimation(0, "work", false);
    work->timeScale = 0.5f;  // the two cancel out
    // 2 frames x 0.125 s x 2 x 0.5 = 0.25 s of track time.
    Engine::StepFrames(2, 0.125f);
    EXPECT_FLOAT_EQ(work->trackTime(), 0.25f);
    work->timeScale = 1;
    // With only the figure's scale of 2 left, this adds 0.25 s and reaches work's end at 0.5 s
    // exactly.
    Engine::StepFrames(1, 0.125f);
    EXPECT_TRUE(work->isComplete());
    // Tracks are independent.
    auto wave = figure->state().SetAnimation(1, "wave", true);
    Engine::StepFrames(1, 0.1f);
    EXPECT_FLOAT_EQ(wave->trackTime(), 0.2f);
    log.clear();
    // Work has finished but still holds track 0, so it gets an end line as well, in track order.
    figure->state().ClearTracks();
    EXPECT_EQ(log, (std::vector<std::string>{"end work", "end wave"}));
    EXPECT_EQ(figure->state().GetCurrent(0), nullptr);
    EXPECT_EQ(figure->state().GetCurrent(1), nullptr);
    EXPECT_FALSE(work->isCurrent());
    Engine::StepFrames(5);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(SkeletonTest, BadDataIsReportedAndTheTrackKeepsPlaying) {
    auto idle = figure->state().SetAnimation(0, "idle", true);
    LogCapture logs;
    // An unknown name yields null and must leave the current entry alone; the message names both
    // the skeleton and the animation.
    EXPECT_EQ(figure->state().SetAnimation(0, "dance", true), nullptr);
    EXPECT_TRUE(logs.Contains("anim/Sailor"));
    EXPECT_TRUE(logs.Contains("\"dance\""));
    EXPECT_EQ(figure->state().GetCurrent(0), idle);
    EXPECT_EQ(figure->state().AddAnimation(0, "dance", false, 0), nullptr);

    logs.Clear();
    auto* other = GameObject::Create("Other")->AddComponent<SkeletonAnimation>();
    // Faulty fields do not make the load fail: each is reported by its path within the data, and
    // the skeleton stays usable.
    ASSERT_TRUE(other->SetSkeletonData("anim/BadSailor"));
    EXPECT_TRUE(logs.Contains("anim/BadSailor: animations.broken.length"));
    EXPECT_TRUE(logs.Contains("anim/BadSailor: animations.late.events[0].time"));
    auto broken = other->state().SetAnimation(0, "broken", true);
    ASSERT_NE(broken, nullptr);
    EXPECT_FLOAT_EQ(broken->animationLength(), 0);
    Engine::StepFrames(3);  // a looping animation of length 0 completes once and does not spin
    EXPECT_TRUE(broken->isComplete());
    EXPECT_FALSE(other->SetSkeletonData("anim/NoSuchSkeleton"));
    EXPECT_TRUE(logs.Contains("anim/NoSuchSkeleton"));
}

}  // namespace

// Slots: parsed back to front, rectangles told from other kinds, a copy of its own per figure, and
// one quad per drawn slot through the camera.
TEST_F(SkeletonTest, SlotsAreReadCopiedApartAndDrawnAsQuads) {
    LogCapture log;
    auto data = SkeletonData::Parse(R"({"scale": 0.5, "slots": [
        {"name": "body", "attachment": {"type": "region", "name": "b", "x": 0, "y": 10, "width": 20, "height": 10, "color": "#FF0000"}},
        {"name": "hit", "attachment": {"type": "boundingbox", "name": "h"}},
        {"name": "body", "attachment": {"type": "region"}},
        {"name": "empty"}],
        "animations": {"idle": {"length": 1}}})",
                                    "anim/Figure");
    ASSERT_TRUE(data);
    // Four entries give three slots: the repeated body is reported, and the width of 20 from the
    // first one survives.
    ASSERT_EQ(data->slots.size(), 3u);
    EXPECT_NE(log.text().find("\"body\" twice"), std::string::npos);
    EXPECT_EQ(data->FindSlot("body")->attachment()->kind, Attachment::Kind::Region);
    EXPECT_EQ(data->FindSlot("hit")->attachment()->kind, Attachment::Kind::Other);
    EXPECT_FALSE(data->FindSlot("empty")->attachment());
    EXPECT_FALSE(data->FindSlot("nowhere"));

    auto mine = data->Copy();
    // The copy must own its attachments too; if it shared the pointers, this write would show up
    // in the source data.
    static_cast<RegionAttachment*>(mine->FindSlot("body")->attachment().get())->width = 99;
    EXPECT_EQ(static_cast<RegionAttachment*>(data->FindSlot("body")->attachment().get())->width, 20);

    auto* cam = GameObject::Create("Main Camera")->AddComponent<Camera>();
    cam->gameObject()->tag = "MainCamera";
    cam->orthographicSize = 568;
    cam->transform()->SetPosition({320, 568, -10});
    figure->gameObject()->AddComponent<SkeletonRenderer>();
    figure->SetSkeletonData(data->Copy());
    figure->transform()->SetPosition({100, 200, 0});
    figure->transform()->SetLocalScale({2, 2, 1});
    std::vector<const DrawCommand*> quads;
    // Quad paths are the object's name, a # and the slot's name, so the prefix picks out this
    // figure's quads.
    for (auto& c : Renderer::BuildDrawList().commands)
        if (c.path.rfind("Sailor#", 0) == 0) quads.push_back(&c);
    ASSERT_EQ(quads.size(), 1u) << "only the rectangle is drawn";
    EXPECT_EQ(quads[0]->path, "Sailor#body");
    EXPECT_FALSE(quads[0]->sprite);
    EXPECT_EQ(quads[0]->color.r, 1);
    // Centre (0, 10) and 20 x 10 skeleton units, times 0.5 and the scale 2: x 90..110, y 205..215.
    EXPECT_NEAR(quads[0]->corners[0].x, 90, 1e-3);
    EXPECT_NEAR(quads[0]->corners[0].y, 205, 1e-3);
    EXPECT_NEAR(quads[0]->corners[2].x, 110, 1e-3);
    EXPECT_NEAR(quads[0]->corners[2].y, 215, 1e-3);
}
