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
//
// The data may also hold the figure's slots, back to front, each with what it shows:
//   "scale": 0.01,   (world units per skeleton unit)
//   "slots": [{"name": "short_head_001", "attachment": {"type": "region", "name": "head",
//              "x": 0, "y": 60, "width": 30, "height": 30, "color": "#E8C39E"}},
//             {"name": "1615", "attachment": {"type": "boundingbox", "name": "hit"}}]
// A region attachment is a rectangle drawn with its region's texture (a plain quad of its colour
// until one is put on it); other kinds are kept by name and never drawn. Each figure works on its
// own copy of the data (Copy), so re-texturing one leaves the cached data and the others alone.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/render/WorldRenderer.h"
#include "engine/res/ComponentRegistry.h"

namespace eng {

class Prefab;
class Sprite;

// A texture with the shader it is drawn with (only the default sprite shader exists here).
class Material {
public:
    inline static const std::string DefaultSpriteShader = "Sprites/Default";
    std::string shader = DefaultSpriteShader;
    std::shared_ptr<Sprite> mainTexture;
};

enum class TextureWrap { Repeat, ClampToEdge };

struct AtlasPage {
    std::string name;
    int width = 0, height = 0;
    TextureWrap uWrap = TextureWrap::Repeat, vWrap = TextureWrap::Repeat;
    std::shared_ptr<Material> rendererObject;
};

struct AtlasRegion {
    std::shared_ptr<AtlasPage> page;
    std::string name;
    int width = 0, height = 0, originalWidth = 0, originalHeight = 0;
    float offsetX = 0, offsetY = 0;
    float u = 0, v = 0, u2 = 1, v2 = 1;
    bool rotate = false;
};

class Attachment {
public:
    enum class Kind { Region, Other };
    explicit Attachment(Kind k) : kind(k) {}
    virtual ~Attachment() = default;
    virtual std::shared_ptr<Attachment> Copy() const = 0;
    const Kind kind;
    std::string name;
    std::string type;  // as the data names it
};

class RegionAttachment : public Attachment {
public:
    RegionAttachment() : Attachment(Kind::Region) {}
    std::shared_ptr<Attachment> Copy() const override { return std::make_shared<RegionAttachment>(*this); }
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;  // centre and turn, skeleton units
    float width = 0, height = 0;
    float regionWidth = 0, regionHeight = 0, regionOriginalWidth = 0, regionOriginalHeight = 0;
    float regionOffsetX = 0, regionOffsetY = 0;
    // Texture coordinates: (u, v) - (u2, v2).
    float u = 0, v = 0, u2 = 1, v2 = 1;
    bool rotate = false;
    Color color{1, 1, 1, 1};
    std::shared_ptr<AtlasRegion> rendererObject;  // null: drawn as a plain quad of `color`
    // The texture it is drawn with, when a region on a page with a material gives one.
    std::shared_ptr<Sprite> texture() const;
};

class OtherAttachment : public Attachment {
public:
    OtherAttachment() : Attachment(Kind::Other) {}
    std::shared_ptr<Attachment> Copy() const override { return std::make_shared<OtherAttachment>(*this); }
};

class Slot {
public:
    std::string name;
    const std::shared_ptr<Attachment>& attachment() const { return attachment_; }
    void SetAttachment(std::shared_ptr<Attachment> a) {
        attachment_ = std::move(a);
        ++changes_;
    }
    int changes() const { return changes_; }

private:
    std::shared_ptr<Attachment> attachment_;
    int changes_ = 0;
};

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
    float scale = 0.01f;                            // world units per skeleton unit
    std::vector<Slot> slots;                        // back to front
    const SkeletonAnimationData* FindAnimation(std::string_view name) const;
    // Null when there is no slot of that name.
    Slot* FindSlot(std::string_view name);
    const Slot* FindSlot(std::string_view name) const;
    // A copy with its own slots and attachments (the animations are shared read-only data).
    std::shared_ptr<SkeletonData> Copy() const;
    // Reads the data from an already parsed object ("animations", "scale", "slots").
    static std::shared_ptr<SkeletonData> FromJson(const nlohmann::json& root, const std::string& path);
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

    // By asset path (the text asset), or from a prefab whose root carries a SkeletonDataAsset.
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

// A prefab's root carries the skeleton data: "data" holds the object described above.
class SkeletonDataAsset : public Behaviour {
    ENG_COMPONENT(SkeletonDataAsset)
public:
    std::shared_ptr<SkeletonData> data;
    // The data a prefab's root carries, read without building the prefab; null (and an error) when
    // it carries none.
    static std::shared_ptr<SkeletonData> FromPrefab(const Prefab& prefab);
    void ReadProperties(PropertyReader& r) override;
    std::string DumpInfo() const override;
};

// Draws the sibling SkeletonAnimation's slots, back to front, one quad each, through the main
// camera: the figure's transform places the skeleton (its scale times the data's scale). Headless
// runs keep the commands: each slot's quad names the object and the slot ("path#slot") and holds
// its texture.
class SkeletonRenderer : public WorldRenderer {
    ENG_COMPONENT(SkeletonRenderer)
public:
    SkeletonRenderer() = default;
    SkeletonRenderer(const SkeletonRenderer& o) = default;
    void Emit(const Camera& camera, DrawList& out) const override;
};

}  // namespace eng
