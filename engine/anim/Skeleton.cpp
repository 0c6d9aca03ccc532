/*
 * Loads skeleton data from JSON, plays its timed animations on tracks, and draws its slots as
 * quads. Parsed data is cached by path and handed to a SkeletonAnimation, whose AnimationState
 * builds entries pointing into that data. Once per frame the registered system advances the
 * skeletons; each track then plays its entry, fires events and completions in time order, and
 * hands over to the queued entry with the time left. Handlers run in the middle of a step and may
 * change tracks, so state is updated before they are called and checked again afterwards.
 * SkeletonRenderer reads only the slots, not the tracks.
 */
#include "engine/anim/Skeleton.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include "engine/anim/AssetJson.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/res/PropertyReader.h"
#include "engine/res/Resources.h"
#include "engine/scene/Engine.h"
#include "engine/time/Time.h"

namespace eng {

REGISTER_COMPONENT(SkeletonAnimation);
REGISTER_COMPONENT(SkeletonDataAsset);
REGISTER_COMPONENT(SkeletonRenderer);

using nlohmann::json;
using namespace anim_json;

namespace {
std::map<std::string, std::shared_ptr<SkeletonData>> g_data;
std::vector<Ref<SkeletonAnimation>> g_skeletons;  // creation order

// Called from the constructors and from Load, so whichever comes first registers the system and
// the hook. The static flag keeps later calls from adding them again, which would advance each
// skeleton twice per frame.
void EnsureSystem() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    Engine::AddSystem(FramePhase::Animators, [] { AdvanceAll(g_skeletons, Time::deltaTime()); });
    // Clearing drops only the cache's own references; data still held by a figure or a track entry
    // lives on.
    Engine::AddResetHook([] { g_data.clear(); });
}
}  // namespace

// ---- data -----------------------------------------------------------------

const SkeletonAnimationData* SkeletonData::FindAnimation(std::string_view name) const {
    // The result points into the vector, so it holds only while the animations are left unchanged
    // and the data is alive. TrackEntry keeps a shared pointer to the data for this reason.
    for (auto& a : animations)
        if (a.name == name) return &a;
    return nullptr;
}

Slot* SkeletonData::FindSlot(std::string_view name) {
    for (auto& sl : slots)
        if (sl.name == name) return &sl;
    return nullptr;
}

// The cast only reuses the search above, which changes nothing, and the result is const again.
const Slot* SkeletonData::FindSlot(std::string_view name) const { return const_cast<SkeletonData*>(this)->FindSlot(name); }

std::shared_ptr<SkeletonData> SkeletonData::Copy() const {
    // The member-wise copy still shares the attachments with the source, so each is replaced by
    // its own clone below. A cloned region attachment still points to the same AtlasRegion: to
    // re-texture one figure, give its attachment another region rather than editing the shared
    // one.
    auto c = std::make_shared<SkeletonData>(*this);
    for (auto& sl : c->slots)
        if (sl.attachment()) sl.SetAttachment(sl.attachment()->Copy());
    return c;
}

namespace {
// Appends the valid slots to `data` in file order, which is also the drawing order. A bad slot is
// reported with its index and skipped, so one mistake does not lose the rest of the figure.
void ReadSlots(const json& root, SkeletonData& data, const std::string& path) {
    const json* slots = ReadArray(root, "slots", path + ": ");
    if (!slots) return;
    for (size_t i = 0; i < slots->size(); ++i) {
        const json& js = (*slots)[i];
        const std::string ctx = path + ": slots[" + std::to_string(i) + "]";
        if (!js.is_object()) {
            Error(ctx, "expected an object; slot left out");
            continue;
        }
        CheckKeys(js, {"name", "attachment"}, ctx);
        Slot slot;
        if (!ReadString(js, "name", slot.name, ctx) || slot.name.empty()) {
            Error(ctx + ".name", "missing; slot left out");
            continue;
        }
        // Slots are looked up by name, and the search stops at the first match, so a second one of
        // the same name could never be found.
        if (data.FindSlot(slot.name)) {
            Error(ctx + ".name", "\"" + slot.name + "\" twice; the second left out");
            continue;
        }
        // A slot without an attachment object is still kept, empty, so that one can be put on it
        // later.
        if (js.contains("attachment") && js["attachment"].is_object()) {
            const json& ja = js["attachment"];
            const std::string actx = ctx + ".attachment";
            // Stays "region" when the data gives no type.
            std::string type = "region";
            ReadString(ja, "type", type, actx);
            std::shared_ptr<Attachment> att;
            if (type == "region") {
                CheckKeys(ja, {"type", "name", "x", "y", "rotation", "scaleX", "scaleY", "width", "height", "color"}, actx);
                auto r = std::make_shared<RegionAttachment>();
                ReadNumber(ja, "x", r->x, actx);
                ReadNumber(ja, "y", r->y, actx);
                ReadNumber(ja, "rotation", r->rotation, actx);
                ReadNumber(ja, "scaleX", r->scaleX, actx);
                ReadNumber(ja, "scaleY", r->scaleY, actx);
                ReadNumber(ja, "width", r->width, actx);
                ReadNumber(ja, "height", r->height, actx);
                if (r->width < 0 || r->height < 0) {
                    Error(actx, "a region needs a size that is not negative; drawn empty");
                    // Emit skips a region with a zero side, so clamping to 0 keeps the slot but
                    // draws nothing.
                    r->width = std::max(0.0f, r->width), r->height = std::max(0.0f, r->height);
                }
                // With no atlas region yet, the attachment's own size stands in for both the
                // packed and the original size.
                r->regionWidth = r->regionOriginalWidth = r->width;
                r->regionHeight = r->regionOriginalHeight = r->height;
                std::string colour;
                if (ReadString(ja, "color", colour, actx) && !Color::FromHex(colour.c_str(), r->color))
                    Error(actx + ".color", "not a colour \"#RRGGBB(AA)\"; white used");
                att = r;
            } else {
                CheckKeys(ja, {"type", "name"}, actx);
                att = std::make_shared<OtherAttachment>();
            }
            // Keeps the data's own word for the type, since `kind` only tells regions from the
            // others.
            att->type = type;
            ReadString(ja, "name", att->name, actx);
            slot.SetAttachment(std::move(att));
        }
        data.slots.push_back(std::move(slot));
    }
}
}  // namespace

// Null only when the text is not a JSON object; from there on FromJson reports problems and still
// returns data.
std::shared_ptr<SkeletonData> SkeletonData::Parse(const std::string& text, const std::string& path) {
    json root;
    if (!ParseObject(text, path, "skeleton data is a JSON object", root)) return nullptr;
    return FromJson(root, path);
}

std::shared_ptr<SkeletonData> SkeletonData::FromJson(const json& root, const std::string& path) {
    CheckKeys(root, {"animations", "scale", "slots"}, path + ": ");
    auto data = std::make_shared<SkeletonData>();
    data->path = path;
    // Read into a local first, so that a zero, negative or infinite value never replaces the
    // default.
    float scale = data->scale;
    if (ReadNumber(root, "scale", scale, path + ": ")) {
        if (scale > 0 && std::isfinite(scale)) data->scale = scale;
        else Error(path + ": scale", "must be above 0; 0.01 kept");
    }
    // Done before the animations are checked, so data without animations still comes back with its
    // slots.
    ReadSlots(root, *data, path);
    if (!root.contains("animations") || !root["animations"].is_object()) {
        Error(path + ": animations", "missing or not an object of named animations");
        return data;
    }
    for (auto it = root["animations"].begin(); it != root["animations"].end(); ++it) {
        std::string ctx = path + ": animations." + it.key();
        const json& a = it.value();
        if (!a.is_object()) {
            Error(ctx, "expected an object; animation left out");
            continue;
        }
        CheckKeys(a, {"length", "events"}, ctx);
        SkeletonAnimationData anim;
        anim.name = it.key();
        float length = 0;
        // The length has to be settled before the events, as their times are checked against it.
        // With a missing or bad length it stays 0, and only events at time 0 are accepted.
        if (!ReadNumber(a, "length", length, ctx)) Error(ctx + ".length", "missing; the animation lasts 0 s");
        else if (length < 0 || !std::isfinite(length)) Error(ctx + ".length", "must not be negative; the animation lasts 0 s");
        else anim.length = length;
        if (const json* events = ReadArray(a, "events", ctx)) {
            for (size_t i = 0; i < events->size(); ++i) {
                const json& e = (*events)[i];
                std::string ec = ctx + ".events[" + std::to_string(i) + "]";
                CheckKeys(e, {"time", "name", "string"}, ec);
                SkeletonEventData ev;
                if (!ReadString(e, "name", ev.name, ec) || ev.name.empty()) {
                    Error(ec + ".name", "missing; event left out");
                    continue;
                }
                if (!ReadNumber(e, "time", ev.time, ec) || ev.time < 0 || ev.time > anim.length) {
                    Error(ec + ".time", "needs a time within the animation's length; event left out");
                    continue;
                }
                ReadString(e, "string", ev.stringValue, ec);
                anim.events.push_back(std::move(ev));
            }
            // Play walks the events in this order and moves the entry's time to each one, so they
            // must ascend. The stable sort keeps file order for events at the same time.
            std::stable_sort(anim.events.begin(), anim.events.end(),
                             [](const SkeletonEventData& x, const SkeletonEventData& y) { return x.time < y.time; });
        }
        data->animations.push_back(std::move(anim));
    }
    return data;
}

std::shared_ptr<SkeletonData> SkeletonData::Load(const std::string& path) {
    // Makes sure the hook that empties the cache exists before anything is put into it.
    EnsureSystem();
    return LoadCached(g_data, path, "Skeleton: data", &SkeletonData::Parse);
}

// ---- entries and tracks ---------------------------------------------------

float TrackEntry::animationTime() const {
    double length = animation_->length;
    if (length <= 0) return 0;
    if (loop) return static_cast<float>(std::fmod(time_, length));
    return static_cast<float>(std::min(time_, length));
}

void AnimationState::SetData(std::shared_ptr<SkeletonData> data) {
    // The tracks are cleared first, so End handlers run while data() still returns the old data.
    ClearTracks();
    data_ = std::move(data);
}

// Checks the request and builds an entry that is not yet on any track. On failure nothing has
// changed, which lets callers keep what is playing. On success tracks_ is long enough for `track`,
// so callers may index it without a check.
std::shared_ptr<TrackEntry> AnimationState::Make(int track, std::string_view name, bool loop, const char* what) {
    if (track < 0 || track > 64) {
        Log::Error("Skeleton: ", what, " on track ", track, " (tracks are 0 to 64)");
        return nullptr;
    }
    if (!data_) {
        Log::Error("Skeleton: ", what, " \"", name, "\" without skeleton data");
        return nullptr;
    }
    const SkeletonAnimationData* anim = data_->FindAnimation(name);
    if (!anim) {
        Log::Error(data_->path, ": no animation named \"", name, "\" (", what, ")");
        return nullptr;
    }
    auto e = std::make_shared<TrackEntry>();
    e->data_ = data_;
    e->animation_ = anim;
    e->track_ = track;
    e->loop = loop;
    if (static_cast<size_t>(track) >= tracks_.size()) tracks_.resize(static_cast<size_t>(track) + 1);
    return e;
}

// The entry is on its track and marked current before any handler runs, so a Start handler sees
// the new state. The serial tells a Play under way that a handler changed what is playing.
void AnimationState::Begin(int track, std::shared_ptr<TrackEntry> e) {
    tracks_[static_cast<size_t>(track)] = e;
    e->current_ = true;
    ++serial_;
    e->Start.Invoke(*e);
    Start.Invoke(*e);
}

// The flags are set before the handlers run, so isCurrent() is already false in End, and a second
// call for the same entry does nothing. The caller must hold a shared pointer to the entry,
// because the track no longer does.
void AnimationState::Finish(TrackEntry& e) {
    if (e.ended_) return;
    e.current_ = false;
    e.ended_ = true;
    ++serial_;
    e.End.Invoke(e);
    End.Invoke(e);
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    // Built before the old entry is touched, so an unknown name leaves the track playing as it
    // was.
    auto e = Make(track, name, loop, "SetAnimation");
    if (!e) return nullptr;
    if (auto old = tracks_[static_cast<size_t>(track)]) {
        tracks_[static_cast<size_t>(track)] = nullptr;
        // Entries dropped from the queue this way get neither Start nor End.
        old->next_ = nullptr;  // what was queued behind it never plays
        Finish(*old);
    }
    Begin(track, e);
    return e;
}

// On an empty track the entry becomes current and fires Start at once, even with a delay; Advance
// then counts the delay down before its time moves. Otherwise it goes behind the last queued entry
// and waits for Advance to reach it.
std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    auto e = Make(track, name, loop, "AddAnimation");
    if (!e) return nullptr;
    std::shared_ptr<TrackEntry> last = tracks_[static_cast<size_t>(track)];
    if (!last) {
        e->delay = std::max(0.0f, delay);
        Begin(track, e);
        return e;
    }
    while (last->next_) last = last->next_;
    // Turns "when that entry ends" into a track time of the entry before it, fixed at the moment
    // of this call. Looping with length 2 at time 5, the pass ends at 2 * (1 + 2) = 6, so a delay
    // of -0.5 gives 5.5. A single play already held past its end gives its present time, so the
    // new entry takes over on the next step.
    if (delay <= 0) {
        double length = last->animation_->length;
        double d = delay;
        if (length > 0) {
            if (last->loop) d += length * (1 + std::floor(last->time_ / length));
            else d += std::max(length, last->time_);
        } else {
            d += last->time_;
        }
        delay = static_cast<float>(d);
    }
    e->delay = std::max(0.0f, delay);
    last->next_ = e;
    return e;
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return nullptr;
    return tracks_[static_cast<size_t>(track)];
}

void AnimationState::ClearTrack(int track) {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return;
    auto e = tracks_[static_cast<size_t>(track)];
    if (!e) return;
    tracks_[static_cast<size_t>(track)] = nullptr;
    e->next_ = nullptr;
    Finish(*e);
}

void AnimationState::ClearTracks() {
    // The size is read again on each turn because an End handler may start an animation on a
    // higher track and grow the vector.
    for (size_t i = 0; i < tracks_.size(); ++i) ClearTrack(static_cast<int>(i));
}

void AnimationState::Update(float dt) {
    // A negative time scale counts as 0, so time never runs backwards.
    if (dt <= 0) return;
    double d = static_cast<double>(dt) * std::max(0.0f, timeScale);
    for (size_t i = 0; i < tracks_.size(); ++i) Advance(static_cast<int>(i), d);
}

// Moves one track by dt, passing through as many queued entries as fit. dt is in the state's time,
// while `d` is the same step in the entry's own time after its timeScale. The local shared pointer
// keeps the entry alive if a handler clears the track. The guard stops a step after 64 entries, so
// a chain of zero-length entries queued by handlers cannot run for ever.
void AnimationState::Advance(int track, double dt) {
    std::shared_ptr<TrackEntry> e = tracks_[static_cast<size_t>(track)];
    for (int guard = 0; e && guard < 64; ++guard) {
        double d = dt * std::max(0.0f, e->timeScale);
        // An entry put on an empty track with a delay waits before it plays.
        if (e->fresh_ && e->delay > 0) {
            // With a delay of 0.3, a step of 0.2 leaves 0.1 to wait, while a step of 0.5 starts
            // the entry and plays its first 0.2.
            if (d < e->delay) {
                e->delay -= static_cast<float>(d);
                return;
            }
            d -= e->delay;
            e->delay = 0;
            dt = e->timeScale > 0 ? d / e->timeScale : 0;
        }
        double from = e->time_, to = from + d;
        std::shared_ptr<TrackEntry> next = e->next_;
        if (!next || to < next->delay) {
            Play(*e, from, to);
            return;
        }
        // The queued entry takes over at its delay, measured on this entry's track time.
        double at = std::max(from, static_cast<double>(next->delay));
        if (!Play(*e, from, at)) return;
        // What is left is turned back into the state's time, because the next entry has its own
        // timeScale. At timeScale 2, going from 0.7 to 1.0 with the handover at 0.8 leaves 0.2 / 2
        // = 0.1.
        double rest = e->timeScale > 0 ? (to - at) / e->timeScale : 0;
        // Put in place before Finish, so an End handler asking for the current entry gets the new
        // one, and a replacement it makes shows up in the check below.
        tracks_[static_cast<size_t>(track)] = next;
        e->next_ = nullptr;
        Finish(*e);
        if (tracks_[static_cast<size_t>(track)] != next) return;  // an End handler chose otherwise
        // The delay was measured on the entry before and is used up; left in place, it would be
        // waited for a second time.
        next->delay = 0;
        Begin(track, next);
        if (tracks_[static_cast<size_t>(track)] != next) return;
        e = next;
        dt = rest;
    }
}

// Events and completions in (from, to], and at `from` on an entry's very first step; false when a
// handler took the entry off its track.
bool AnimationState::Play(TrackEntry& e, double from, double to) {
    const SkeletonAnimationData& anim = *e.animation_;
    const double length = anim.length;
    // Steps exclude their start, so a moment that ends one step does not fire again in the next.
    // The very first step has no step before it and must include it, or events at time 0 would be
    // lost.
    const bool includeStart = e.fresh_;
    e.fresh_ = false;
    const unsigned serial = serial_;
    auto due = [&](double p) { return (p > from || (includeStart && p == from)) && p <= to; };
    auto still = [&] { return serial == serial_ && e.current_; };
    auto event = [&](const SkeletonEventData& ev, double p) {
        // Handlers see the track time of the event itself, not the end of the step.
        e.time_ = p;
        e.EventFired.Invoke(e, ev);
        EventFired.Invoke(e, ev);
        return still();
    };
    auto complete = [&](double p) {
        e.time_ = p;
        // Counted before the handlers run, so isComplete() is already true inside them.
        ++e.completions_;
        e.Complete.Invoke(e);
        Complete.Invoke(e);
        return still();
    };
    // A looping entry of length 0 takes the other branch: it would divide by zero here, and there
    // it completes once.
    if (e.loop && length > 0) {
        long long first = static_cast<long long>(std::floor(from / length));
        long long last = static_cast<long long>(std::floor(to / length));
        // Visits each pass the step touches. With length 2 and an event at 0.5, a step from 1.5 to
        // 3 completes pass 0 at 2 and then fires the event of pass 1 at 2.5. An event at the very
        // end of a pass comes before its completion, and one at time 0 comes after the completion
        // of the pass before.
        for (long long k = std::max(0LL, first); k <= last; ++k) {
            double base = static_cast<double>(k) * length;
            for (auto& ev : anim.events)
                if (due(base + ev.time) && !event(ev, base + ev.time)) return false;
            double end = base + length;
            if (end > from && end <= to && !complete(end)) return false;
        }
    } else {
        for (auto& ev : anim.events)
            if (due(ev.time) && !event(ev, ev.time)) return false;
        // Time keeps growing while a single play holds its end, and the count keeps it from
        // completing again.
        if (e.completions_ == 0 && due(length) && !complete(length)) return false;
    }
    // Skipped when a handler changed what plays; the time then stays at the moment that was fired.
    e.time_ = to;
    return true;
}

// ---- the component --------------------------------------------------------

SkeletonAnimation::SkeletonAnimation() {
    EnsureSystem();
    g_skeletons.emplace_back(this);
}

// The new state starts with empty tracks and shares the data by pointer, so Awake can start the
// copy's own animation.
SkeletonAnimation::SkeletonAnimation(const SkeletonAnimation& o)
    : Behaviour(o), timeScale(o.timeScale), startAnimation(o.startAnimation), startLoop(o.startLoop) {
    EnsureSystem();
    state_.SetData(o.state_.data());
    state_.timeScale = o.state_.timeScale;
    g_skeletons.emplace_back(this);
}

SkeletonAnimation::~SkeletonAnimation() = default;

// On failure the present data and tracks stay; on success all tracks are cleared, even for the
// same path. The loaded data is passed on as it is, so code that will alter slots should give the
// other overload a Copy.
bool SkeletonAnimation::SetSkeletonData(const std::string& path) {
    auto d = SkeletonData::Load(path);
    if (!d) return false;
    SetSkeletonData(std::move(d));
    return true;
}

void SkeletonAnimation::SetSkeletonData(std::shared_ptr<SkeletonData> data) { state_.SetData(std::move(data)); }

void SkeletonAnimation::Awake() {
    // An animation put on track 0 before Awake wins over the one from the properties.
    if (!startAnimation.empty() && state_.data() && !state_.GetCurrent(0))
        state_.SetAnimation(0, startAnimation, startLoop);
}

void SkeletonAnimation::Advance(float dt) {
    // The time scales multiply: a step of 0.1 with 2 here, 0.5 on the state and 1 on the entry
    // moves it by 0.1.
    if (dt > 0) state_.Update(dt * std::max(0.0f, timeScale));
}

void SkeletonAnimation::ReadProperties(PropertyReader& r) {
    std::string path;
    // Must come before "animation", whose name is checked against the data loaded here. Without
    // data the name is kept unchecked.
    if (r.Read("skeletonData", path) && !SetSkeletonData(path)) r.Error("skeletonData", "cannot load \"" + path + "\"");
    if (r.Read("animation", startAnimation) && state_.data() && !state_.data()->FindAnimation(startAnimation)) {
        r.Error("animation", "no animation \"" + startAnimation + "\" in " + state_.data()->path);
        // Cleared so that Awake does not try to start it and report it again.
        startAnimation.clear();
    }
    r.Read("loop", startLoop);
    r.Read("timeScale", timeScale);
}

std::string SkeletonAnimation::DumpInfo() const {
    std::ostringstream s;
    bool any = false;
    // Empty tracks are left out, giving for example "track0=idle (loop) track2=hit".
    for (int i = 0; i < state_.trackCount(); ++i)
        if (auto e = state_.GetCurrent(i)) {
            s << (any ? " " : "") << "track" << i << "=" << e->animationName() << (e->loop ? " (loop)" : "");
            any = true;
        }
    return any ? s.str() : "no animation";
}

// ---- textures, the data on a prefab, drawing -----------------------------

std::shared_ptr<Sprite> RegionAttachment::texture() const {
    // The texture sits three links away, on the material of the region's page, and any of them may
    // be unset.
    if (!rendererObject || !rendererObject->page || !rendererObject->page->rendererObject) return nullptr;
    return rendererObject->page->rendererObject->mainTexture;
}

std::shared_ptr<SkeletonData> SkeletonDataAsset::FromPrefab(const Prefab& prefab) {
    const json& root = prefab.root;
    // The first component on the root with the right type and a "data" object wins. It is parsed
    // anew on each call, so the result is not shared through the path cache.
    if (root.is_object() && root.contains("components") && root["components"].is_array())
        for (const json& c : root["components"])
            if (c.is_object() && c.value("type", "") == "SkeletonDataAsset" && c.contains("data") && c["data"].is_object())
                return SkeletonData::FromJson(c["data"], prefab.path);
    Log::Error("Skeleton: ", prefab.path, " carries no skeleton data on its root");
    return nullptr;
}

void SkeletonDataAsset::ReadProperties(PropertyReader& r) {
    json j;
    if (r.ReadJson("data", j)) {
        // The node's name stands in for an asset path in error messages.
        if (j.is_object()) data = SkeletonData::FromJson(j, r.node() ? r.node()->name : std::string("skeleton data"));
        else r.Error("data", "expected an object");
    }
}

std::string SkeletonDataAsset::DumpInfo() const {
    if (!data) return "no data";
    return std::to_string(data->slots.size()) + " slots, " + std::to_string(data->animations.size()) + " animations";
}

void SkeletonRenderer::Emit(const Camera& camera, DrawList& out) const {
    const auto* anim = gameObject_ ? gameObject_->GetComponent<SkeletonAnimation>() : nullptr;
    const SkeletonData* data = anim ? anim->skeletonData().get() : nullptr;
    // Also covers a missing gameObject_, since `anim` is null then, so the lines below may use it
    // freely.
    if (!data) return;
    const Transform* t = transform();
    const Vec3 p = t->position(), ls = t->lossyScale();
    // A region at y = 60 with a data scale of 0.01 and a transform scale of 1 sits 0.6 world units
    // above the object's position.
    const float sx = ls.x * data->scale, sy = ls.y * data->scale;
    const std::string base = gameObject_->path() + "#";
    for (const Slot& slot : data->slots) {
        // The kind is checked before the cast because OtherAttachment has none of the region's
        // fields.
        const auto* r = slot.attachment() && slot.attachment()->kind == Attachment::Kind::Region
                            ? static_cast<const RegionAttachment*>(slot.attachment().get())
                            : nullptr;
        if (!r || r->width <= 0 || r->height <= 0) continue;
        const float hw = r->width * r->scaleX / 2, hh = r->height * r->scaleY / 2;
        const float rad = r->rotation * Mathf::Deg2Rad, cs = std::cos(rad), sn = std::sin(rad);
        // The corners go round the rectangle from (-hw, -hh), about its centre, so the rotation
        // below turns the region on the spot before x and y move it.
        const Vec2 local[4] = {{-hw, -hh}, {-hw, hh}, {hw, hh}, {hw, -hh}};
        DrawCommand c;
        c.kind = DrawCommand::Kind::Sprite;
        c.path = base + slot.name;
        for (int i = 0; i < 4; ++i) {
            const float lx = r->x + local[i].x * cs - local[i].y * sn, ly = r->y + local[i].x * sn + local[i].y * cs;
            const Vec3 s = camera.WorldToScreenPoint({p.x + lx * sx, p.y + ly * sy, p.z});
            c.corners[i] = {s.x, s.y};
        }
        c.sprite = r->texture();
        c.color = r->color;
        // The region's colour is for the plain quad; a texture keeps its own colours and takes
        // only the alpha.
        if (c.sprite) c.color = {1, 1, 1, r->color.a};
        out.commands.push_back(std::move(c));
    }
}

}  // namespace eng
