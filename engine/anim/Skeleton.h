#pragma once
// Skeletal-animation stand-in: the timing side of a skeleton player, nothing drawn. A skeleton data
// asset (JSON text) names the animations with their lengths and optional timed events:
//   {"animations": {"idle": {"length": 1.2},
//                   "work": {"length": 0.8, "events": [{"time": 0.4, "name": "hit", "string": "left"}]}}}
// AnimationState plays one entry per track and queues more behind it:
// - SetAnimation replaces what the track plays (End of the old entry, Start of the new one, at once);
// - AddAnimation queues behind the last entry of the track. Its delay counts from the start of the
//   entry before it; a delay <= 0 means "when that entry ends" (for a looping one: at the end of the
//   pass under way when it is reached), plus the delay;
// - Complete fires each time an entry finishes a pass (every loop of a looping one, once for the end
//   of a single play, after which it holds its end until replaced); End fires when an entry leaves
//   its track.
// Entries come back as shared pointers, safe to keep after they have ended.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/res/ComponentRegistry.h"

namespace eng {

struct SkeletonEventData {
    float time = 0;
    std::string name;
    std::string stringValue;
};

struct SkeletonAnimationData {
    std::string name;
    float length = 0;                       // seconds
    std::vector<SkeletonEventData> events;  // ascending by time
};

class SkeletonData {
public:
    std::string path;
    std::vector<SkeletonAnimationData> animations;  // by name order
    const SkeletonAnimationData* FindAnimation(std::string_view name) const;
    // Cached by path; null (and an error naming the asset) when missing or unreadable.
    static std::shared_ptr<SkeletonData> Load(const std::string& path);
    static std::shared_ptr<SkeletonData> Parse(const std::string& text, const std::string& path);
};

class TrackEntry {
public:
    int trackIndex() const { return track_; }
    const std::string& animationName() const { return animation_->name; }
    float animationLength() const { return animation_->length; }
    bool loop = false;
    float timeScale = 1;
    // Seconds before it starts playing; while queued, measured on the entry before it.
    float delay = 0;
    float trackTime() const { return static_cast<float>(time_); }
    // Place within the animation: wraps for a looping entry, held at the end otherwise.
    float animationTime() const;
    bool isComplete() const { return completions_ > 0; }
    bool isCurrent() const { return current_; }
    std::shared_ptr<TrackEntry> next() const { return next_; }

    Event<TrackEntry&> Start, Complete, End;
    Event<TrackEntry&, const SkeletonEventData&> EventFired;

private:
    friend class AnimationState;
    std::shared_ptr<SkeletonData> data_;  // keeps `animation_` alive
    const SkeletonAnimationData* animation_ = nullptr;
    int track_ = 0;
    double time_ = 0;
    int completions_ = 0;
    bool current_ = false, ended_ = false, fresh_ = true;
    std::shared_ptr<TrackEntry> next_;
};

class AnimationState {
public:
    // Null (and an error naming the asset and the name) when the animation is unknown; the track
    // keeps what it plays then.
    std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view name, bool loop);
    std::shared_ptr<TrackEntry> AddAnimation(int track, std::string_view name, bool loop, float delay);
    std::shared_ptr<TrackEntry> GetCurrent(int track) const;
    void ClearTrack(int track);
    void ClearTracks();
    int trackCount() const { return static_cast<int>(tracks_.size()); }
    float timeScale = 1;

    // Fired for every entry, after the entry's own handlers.
    Event<TrackEntry&> Start, Complete, End;
    Event<TrackEntry&, const SkeletonEventData&> EventFired;

    void SetData(std::shared_ptr<SkeletonData> data);
    const std::shared_ptr<SkeletonData>& data() const { return data_; }
    void Update(float dt);

private:
    std::shared_ptr<TrackEntry> Make(int track, std::string_view name, bool loop, const char* what);
    void Begin(int track, std::shared_ptr<TrackEntry> e);
    void Finish(TrackEntry& e);
    void Advance(int track, double dt);
    bool Play(TrackEntry& e, double from, double to);
    std::vector<std::shared_ptr<TrackEntry>> tracks_;
    std::shared_ptr<SkeletonData> data_;
    unsigned serial_ = 0;
};

// The component: a skeleton data asset and its animation state, advanced in the Animators phase on
// game time. Prefab properties: "skeletonData" (asset path), "animation" and "loop" (played on track 0
// from the start), "timeScale".
class SkeletonAnimation : public Behaviour {
    ENG_COMPONENT(SkeletonAnimation)
public:
    SkeletonAnimation();
    // A copy gets the data and the starting animation, not the tracks under way.
    SkeletonAnimation(const SkeletonAnimation& other);
    ~SkeletonAnimation() override;

    float timeScale = 1;
    std::string startAnimation;
    bool startLoop = false;

    bool SetSkeletonData(const std::string& path);
    void SetSkeletonData(std::shared_ptr<SkeletonData> data);
    const std::shared_ptr<SkeletonData>& skeletonData() const { return state_.data(); }
    AnimationState& state() { return state_; }
    const AnimationState& state() const { return state_; }

    void Awake() override;
    void ReadProperties(PropertyReader& r) override;
    std::string DumpInfo() const override;
    // One step of game time; the engine calls it for every active skeleton.
    void Advance(float dt);

private:
    AnimationState state_;
};

}  // namespace eng
