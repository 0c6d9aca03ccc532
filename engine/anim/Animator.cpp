/*
 * Plays controller assets on game objects: a JSON file is parsed into parameters, clips, states
 * and transitions, and each Animator walks through those states frame by frame. Controllers are
 * cached by path and shared, while parameter values, the current state and the clip time live in
 * the component. A frame system advances the animators; one advance tries transitions, moves time
 * while firing clip events, and then writes the tracks' values to the bound objects. Event
 * handlers may change the state or destroy the animator in the middle of an advance, so a serial
 * number and a Ref to itself are checked after each handler. Parameters, states and tracks are
 * matched by index, so their lists must stay in step with the controller.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <map>
#include <sstream>

#include "engine/anim/AssetJson.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Targets.h"
#include "engine/core/Transform.h"
#include "engine/res/PropertyReader.h"
#include "engine/res/Resources.h"
#include "engine/scene/Engine.h"
#include "engine/time/Time.h"

namespace eng {

REGISTER_COMPONENT(Animator);

using nlohmann::json;
using namespace anim_json;

// ---- clips ----------------------------------------------------------------

void AnimationClip::AddEvent(AnimationEvent e) {
    // upper_bound finds the place after any events of the same time, so the list stays sorted and
    // events that share a time fire in the order they were added.
    auto at = std::upper_bound(events.begin(), events.end(), e.time,
                               [](float t, const AnimationEvent& x) { return t < x.time; });
    events.insert(at, std::move(e));
}

// ---- controller assets ----------------------------------------------------

namespace {

// Keyed by asset path. Animators hold shared pointers to these, so clearing the map does not pull
// a controller away from one that is using it.
std::map<std::string, std::shared_ptr<AnimatorController>> g_controllers;
std::vector<Ref<Animator>> g_animators;  // creation order

// Called from each constructor and from Load, so the system and the reset hook are in place before
// the first animator or cached controller exists. The flag keeps them from being registered twice,
// which would advance every animator twice a frame.
void EnsureSystem() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    // Animators made by event handlers start next frame.
    Engine::AddSystem(FramePhase::Animators, [] { anim_json::AdvanceAll(g_animators, Time::deltaTime()); });
    Engine::AddResetHook([] { g_controllers.clear(); });
}

// Makes the place named in error lines: base "a.json", list "states" and index 2 give "a.json:
// states[2]".
std::string At(const std::string& base, const char* list, size_t i) {
    return base + ": " + list + "[" + std::to_string(i) + "]";
}

// Takes two or three numbers. With two, z comes from defaultZ: 0 for a position, 1 for a scale, so
// that a flat scale does not squash the object along z. `out` is untouched on failure.
bool ReadVector(const json& v, Vec3& out, float defaultZ) {
    if (!v.is_array() || v.size() < 2 || v.size() > 3) return false;
    for (auto& x : v)
        if (!x.is_number()) return false;
    out = {v[0].get<float>(), v[1].get<float>(), v.size() == 3 ? v[2].get<float>() : defaultZ};
    return true;
}

// Needs clip.length to be set already, because key times are checked against it. A bad key is left
// out alone; a bad property or a missing key list costs the whole track.
void ParseTrack(const json& j, AnimationClip& clip, const std::string& ctx) {
    if (!j.is_object()) {
        Error(ctx, "expected an object");
        return;
    }
    CheckKeys(j, {"property", "path", "keys"}, ctx);
    AnimationTrack track;
    std::string prop;
    if (!ReadString(j, "property", prop, ctx)) {
        Error(ctx + ".property", "missing; track left out");
        return;
    }
    if (prop == "position") track.property = AnimationTrackProperty::Position;
    else if (prop == "scale") track.property = AnimationTrackProperty::Scale;
    else if (prop == "alpha") track.property = AnimationTrackProperty::Alpha;
    else if (prop == "sprite") track.property = AnimationTrackProperty::Sprite;
    else {
        Error(ctx + ".property", "unknown property \"" + prop + "\" (allowed: position, scale, alpha, sprite); track left out");
        return;
    }
    ReadString(j, "path", track.path, ctx);
    const json* keys = ReadArray(j, "keys", ctx);
    if (!keys || keys->empty()) {
        Error(ctx + ".keys", "a track needs at least one key; track left out");
        return;
    }
    struct Key {
        float t;
        Vec3 v;
        float n;
        std::shared_ptr<Sprite> s;
    };
    std::vector<Key> parsed;
    for (size_t i = 0; i < keys->size(); ++i) {
        const json& k = (*keys)[i];
        std::string kc = ctx + ".keys[" + std::to_string(i) + "]";
        CheckKeys(k, {"t", "v"}, kc);
        Key key{0, {}, 0, nullptr};
        // Both ends are allowed, so a 2 s clip takes keys at 0 and at 2. A clip whose length fell
        // back to 0 keeps only keys at 0.
        if (!ReadNumber(k, "t", key.t, kc) || key.t < 0 || key.t > clip.length) {
            Error(kc + ".t", "needs a time within the clip's length; key left out");
            continue;
        }
        const json* v = k.is_object() && k.contains("v") ? &k["v"] : nullptr;
        // Each case below tests `ok` first, so a missing "v" is never dereferenced.
        bool ok = v != nullptr;
        switch (track.property) {
            case AnimationTrackProperty::Position: ok = ok && ReadVector(*v, key.v, 0); break;
            case AnimationTrackProperty::Scale: ok = ok && ReadVector(*v, key.v, 1); break;
            case AnimationTrackProperty::Alpha:
                ok = ok && v->is_number();
                if (ok) key.n = v->get<float>();
                break;
            case AnimationTrackProperty::Sprite:
                ok = ok && v->is_string();
                if (ok) key.s = Resources::LoadSprite(v->get<std::string>());
                break;
        }
        if (!ok) {
            Error(kc + ".v", "missing or of the wrong shape for a " + prop + " key; key left out");
            continue;
        }
        parsed.push_back(std::move(key));
    }
    // Each rejected key has already been reported, so the track goes without another line. This
    // also ensures that a stored track has at least one key, which Interpolate and the sprite
    // lookup depend on.
    if (parsed.empty()) return;
    // Keys may come in any order in the file. The stable sort keeps keys of equal time in file
    // order, so two keys at the same moment make a jump from the first value to the second.
    std::stable_sort(parsed.begin(), parsed.end(), [](const Key& a, const Key& b) { return a.t < b.t; });
    // The four lists run in parallel, one entry per key. Only the list that suits the track's
    // property holds real values; the others get fillers so that one index fits them all.
    for (auto& k : parsed) {
        track.times.push_back(k.t);
        track.vectors.push_back(k.v);
        track.numbers.push_back(k.n);
        track.sprites.push_back(k.s);
    }
    clip.tracks.push_back(std::move(track));
}

std::shared_ptr<AnimationClip> ParseClip(const json& j, const std::string& ctx) {
    if (!j.is_object()) {
        Error(ctx, "expected an object; clip left out");
        return nullptr;
    }
    CheckKeys(j, {"name", "length", "events", "tracks"}, ctx);
    auto clip = std::make_shared<AnimationClip>();
    // A clip needs a name because states refer to clips by name only.
    if (!ReadString(j, "name", clip->name, ctx) || clip->name.empty()) {
        Error(ctx + ".name", "missing; clip left out");
        return nullptr;
    }
    float length = 0;
    // A bad length does not drop the clip. It stays at 0 s, and events and tracks are then checked
    // against that, which is why the length is read before both.
    if (!ReadNumber(j, "length", length, ctx)) Error(ctx + ".length", "missing; the clip lasts 0 s");
    else if (length < 0 || !std::isfinite(length)) Error(ctx + ".length", "must not be negative; the clip lasts 0 s");
    else clip->length = length;
    if (const json* events = ReadArray(j, "events", ctx)) {
        for (size_t i = 0; i < events->size(); ++i) {
            const json& e = (*events)[i];
            std::string ec = ctx + ".events[" + std::to_string(i) + "]";
            CheckKeys(e, {"time", "method", "arg"}, ec);
            AnimationEvent ev;
            if (!ReadString(e, "method", ev.functionName, ec) || ev.functionName.empty()) {
                Error(ec + ".method", "missing; event left out");
                continue;
            }
            if (!ReadNumber(e, "time", ev.time, ec) || ev.time < 0 || ev.time > clip->length) {
                Error(ec + ".time", "needs a time within the clip's length; event left out");
                continue;
            }
            // hasParameter tells an event without an argument from one with an empty text: the
            // first sends the handler an empty std::any, the second a std::any holding a string.
            ev.hasParameter = ReadString(e, "arg", ev.stringParameter, ec);
            clip->AddEvent(std::move(ev));
        }
    }
    if (const json* tracks = ReadArray(j, "tracks", ctx))
        for (size_t i = 0; i < tracks->size(); ++i)
            ParseTrack((*tracks)[i], *clip, ctx + ".tracks[" + std::to_string(i) + "]");
    return clip;
}

// Stores the parameter as an index into c.parameters, so the parameters must be parsed before any
// condition. `out` may be partly filled when this returns false; the caller drops it.
bool ParseCondition(const json& j, const AnimatorController& c, AnimatorCondition& out, const std::string& ctx) {
    CheckKeys(j, {"param", "mode", "value"}, ctx);
    std::string name, mode = "if";
    if (!ReadString(j, "param", name, ctx)) {
        Error(ctx + ".param", "missing");
        return false;
    }
    // FindParameter gives -1 for an unknown name, and the test below must come before the index is
    // used to look up the type.
    out.parameter = c.FindParameter(name);
    if (out.parameter < 0) {
        Error(ctx + ".param", "no parameter named \"" + name + "\"");
        return false;
    }
    ReadString(j, "mode", mode, ctx);
    using M = AnimatorCondition::Mode;
    static const std::pair<const char*, M> kModes[] = {{"if", M::If},           {"ifNot", M::IfNot},
                                                       {"greater", M::Greater}, {"less", M::Less},
                                                       {"equals", M::Equals},   {"notEqual", M::NotEqual}};
    bool found = false;
    for (auto& [n, m] : kModes)
        if (mode == n) {
            out.mode = m;
            found = true;
        }
    if (!found) {
        Error(ctx + ".mode", "unknown mode \"" + mode + "\" (allowed: if, ifNot, greater, less, equals, notEqual)");
        return false;
    }
    using T = AnimatorParameter::Type;
    T type = c.parameters[static_cast<size_t>(out.parameter)].type;
    bool flag = out.mode == M::If || out.mode == M::IfNot;
    // Triggers take only "if", bools "if" and "ifNot", ints the four comparisons, and floats only
    // "greater" and "less". An "equals" on a float is therefore refused here, and Holds can
    // compare its ints directly.
    bool fits = (type == T::Trigger && out.mode == M::If) || (type == T::Bool && flag) ||
                (type == T::Int && !flag) || (type == T::Float && (out.mode == M::Greater || out.mode == M::Less));
    if (!fits) {
        Error(ctx + ".mode", "\"" + mode + "\" does not suit the parameter \"" + name + "\"");
        return false;
    }
    if (!flag && !ReadNumber(j, "value", out.threshold, ctx)) {
        Error(ctx + ".value", "a number to compare with is needed");
        return false;
    }
    return true;
}

void ParseTransition(const json& j, AnimatorController& c, const std::string& ctx) {
    if (!j.is_object()) {
        Error(ctx, "expected an object; transition left out");
        return;
    }
    CheckKeys(j, {"from", "to", "conditions", "hasExitTime", "exitTime", "canTransitionToSelf"}, ctx);
    AnimatorTransition t;
    std::string from, to;
    if (!ReadString(j, "from", from, ctx)) {
        Error(ctx + ".from", "missing; transition left out");
        return;
    }
    // "Any" is tested before the states are searched, so a state of that name can never be the
    // source of a transition. The value -1 stands for any state throughout the component.
    if (from == "Any") {
        t.from = -1;
    } else if ((t.from = c.FindState(from)) < 0) {
        Error(ctx + ".from", "unknown state \"" + from + "\"; transition left out");
        return;
    }
    if (!ReadString(j, "to", to, ctx) || (t.to = c.FindState(to)) < 0) {
        Error(ctx + ".to", "unknown state \"" + to + "\"; transition left out");
        return;
    }
    ReadBool(j, "hasExitTime", t.hasExitTime, ctx);
    // exitTime is a share of the clip's length: 0.75 of a 2 s clip is 1.5 s. Values above 1 are
    // accepted, and a looping state reaches them in later passes.
    if (ReadNumber(j, "exitTime", t.exitTime, ctx) && t.exitTime < 0) {
        Error(ctx + ".exitTime", "must not be negative; using 1");
        t.exitTime = 1;
    }
    ReadBool(j, "canTransitionToSelf", t.canTransitionToSelf, ctx);
    if (const json* conds = ReadArray(j, "conditions", ctx)) {
        for (size_t i = 0; i < conds->size(); ++i) {
            AnimatorCondition cond;
            // One bad condition drops the whole transition. Leaving out only that condition would
            // let the transition fire in cases it was meant to exclude.
            if (!ParseCondition((*conds)[i], c, cond, ctx + ".conditions[" + std::to_string(i) + "]")) {
                Error(ctx, "transition left out");
                return;
            }
            t.conditions.push_back(cond);
        }
    }
    // An empty condition list always holds, so without an exit time the transition would fire at
    // the first check.
    if (t.conditions.empty() && !t.hasExitTime) {
        Error(ctx, "needs conditions or an exit time; transition left out");
        return;
    }
    c.transitions.push_back(std::move(t));
}

}  // namespace

// The sections are read in the order in which they depend on each other: parameters and clips,
// then states that name clips, then transitions that name states and parameters. A faulty entry is
// reported and left out while the rest loads; null is returned only when the text as a whole is no
// controller object.
std::shared_ptr<AnimatorController> AnimatorController::Parse(const std::string& text, const std::string& path) {
    json root;
    if (!ParseObject(text, path, "a controller is a JSON object", root)) return nullptr;
    const std::string top = path + ": ";
    CheckKeys(root, {"parameters", "clips", "states", "defaultState", "transitions"}, top);
    auto c = std::make_shared<AnimatorController>();
    c->path = path;

    if (const json* params = ReadArray(root, "parameters", top)) {
        for (size_t i = 0; i < params->size(); ++i) {
            const json& p = (*params)[i];
            std::string ctx = At(path, "parameters", i);
            CheckKeys(p, {"name", "type", "default"}, ctx);
            AnimatorParameter param;
            std::string type;
            if (!ReadString(p, "name", param.name, ctx) || param.name.empty()) {
                Error(ctx + ".name", "missing; parameter left out");
                continue;
            }
            // The first parameter of a name wins. FindParameter stops at the first match, so a
            // second one could never be reached.
            if (c->FindParameter(param.name) >= 0) {
                Error(ctx + ".name", "a second parameter named \"" + param.name + "\"; left out");
                continue;
            }
            ReadString(p, "type", type, ctx);
            using T = AnimatorParameter::Type;
            if (type == "trigger") param.type = T::Trigger;
            else if (type == "bool") param.type = T::Bool;
            else if (type == "int") param.type = T::Int;
            else if (type == "float") param.type = T::Float;
            else {
                Error(ctx + ".type", "unknown type \"" + type + "\" (allowed: trigger, bool, int, float); parameter left out");
                continue;
            }
            if (p.contains("default")) {
                const json& d = p["default"];
                bool ok = true;
                // The types must match, except that a float also accepts a whole number. A trigger
                // takes no default, so giving one is reported and ignored.
                if (param.type == T::Bool && d.is_boolean()) param.defaultBool = d.get<bool>();
                else if (param.type == T::Int && d.is_number_integer()) param.defaultInt = d.get<int>();
                else if (param.type == T::Float && d.is_number()) param.defaultFloat = d.get<float>();
                else ok = false;
                if (!ok) Error(ctx + ".default", "does not suit the parameter's type; ignored");
            }
            c->parameters.push_back(std::move(param));
        }
    }

    if (const json* clips = ReadArray(root, "clips", top))
        for (size_t i = 0; i < clips->size(); ++i)
            if (auto clip = ParseClip((*clips)[i], At(path, "clips", i))) c->clips.push_back(std::move(clip));

    if (const json* states = ReadArray(root, "states", top)) {
        for (size_t i = 0; i < states->size(); ++i) {
            const json& s = (*states)[i];
            std::string ctx = At(path, "states", i);
            CheckKeys(s, {"name", "clip", "speed", "loop"}, ctx);
            AnimatorStateDef st;
            if (!ReadString(s, "name", st.name, ctx) || st.name.empty()) {
                Error(ctx + ".name", "missing; state left out");
                continue;
            }
            if (c->FindState(st.name) >= 0) {
                Error(ctx + ".name", "a second state named \"" + st.name + "\"; left out");
                continue;
            }
            std::string clip;
            if (ReadString(s, "clip", clip, ctx)) {
                // A state with an unknown clip is kept, so transitions to it still work. Its
                // length is 0 and it animates nothing.
                st.clip = c->FindClip(clip);
                if (!st.clip) Error(ctx + ".clip", "no clip named \"" + clip + "\"; the state plays nothing");
            }
            // A speed of 0 is allowed and freezes the clip; negative and non-finite speeds become
            // 1.
            if (ReadNumber(s, "speed", st.speed, ctx) && (st.speed < 0 || !std::isfinite(st.speed))) {
                Error(ctx + ".speed", "must not be negative; using 1");
                st.speed = 1;
            }
            ReadBool(s, "loop", st.loop, ctx);
            c->states.push_back(std::move(st));
        }
    }
    if (c->states.empty()) Error(path + ": states", "no states; the animator does nothing");

    std::string def;
    if (ReadString(root, "defaultState", def, top)) {
        // An unknown name leaves defaultState as it was, so the animator can still start.
        int d = c->FindState(def);
        if (d < 0) Error(path + ": defaultState", "unknown state \"" + def + "\"; the first state is the default");
        else c->defaultState = d;
    }

    if (const json* transitions = ReadArray(root, "transitions", top))
        for (size_t i = 0; i < transitions->size(); ++i)
            ParseTransition((*transitions)[i], *c, At(path, "transitions", i));
    return c;
}

std::shared_ptr<AnimatorController> AnimatorController::Load(const std::string& path) {
    // Makes sure the hook that clears the cache is registered before the cache gets its first
    // entry.
    EnsureSystem();
    return anim_json::LoadCached(g_controllers, path, "Animator: controller", &AnimatorController::Parse);
}

int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<AnimationClip> AnimatorController::FindClip(std::string_view name) const {
    // The search runs backwards, so of several clips with one name the last in the file wins,
    // unlike states and parameters, where duplicates are refused.
    for (auto it = clips.rbegin(); it != clips.rend(); ++it)
        if ((*it)->name == name) return *it;
    return nullptr;
}

bool AnimatorStateInfo::IsName(std::string_view stateName) const {
    constexpr std::string_view kLayer = "Base Layer.";
    // "Base Layer.Run" and "Run" both match a state named "Run". The test for an empty name keeps
    // the info of an animator without a state from matching an empty text.
    if (stateName.substr(0, kLayer.size()) == kLayer) stateName.remove_prefix(kLayer.size());
    return !name.empty() && stateName == name;
}

// ---- the component --------------------------------------------------------

struct Animator::Binding {
    Ref<GameObject> object;
};

Animator::Animator() {
    EnsureSystem();
    g_animators.emplace_back(this);
}

// Copies the playing position but not the bindings, which point at the source's own objects. The
// copy starts with an empty list, and ApplyTracks sees the size mismatch and binds to the copy's
// own children.
Animator::Animator(const Animator& o)
    : Behaviour(o),
      speed(o.speed),
      controller_(o.controller_),
      defaultStateOverride_(o.defaultStateOverride_),
      values_(o.values_),
      state_(o.state_),
      time_(o.time_),
      entered_(o.entered_) {
    EnsureSystem();
    g_animators.emplace_back(this);
}

// Defined here because Binding is complete only in this file, and destroying the bindings needs
// the full type.
Animator::~Animator() = default;

bool Animator::SetController(const std::string& path) {
    auto c = AnimatorController::Load(path);
    // A failed load leaves the present controller and state playing.
    if (!c) return false;
    SetController(std::move(c));
    return true;
}

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    controller_ = std::move(controller);
    // The values must be rebuilt for the new controller before anything reads them, since
    // conditions index values_ by the controller's parameter order.
    ResetParameters();
    // With no controller, or one without states, the method ends just below and -1 marks the
    // animator as idle for the other methods.
    state_ = -1;
    bindings_.clear();
    if (!controller_ || controller_->states.empty()) return;
    int def = controller_->defaultState;
    if (!defaultStateOverride_.empty()) {
        int o = controller_->FindState(defaultStateOverride_);
        // An unknown override is logged and the controller's own default is used instead.
        if (o >= 0) def = o;
        else Log::Error("Animator: ", controller_->path, " has no state \"", defaultStateOverride_, "\" to start in");
    }
    Enter(def, 0);
}

const std::vector<std::shared_ptr<AnimationClip>>& Animator::clips() const {
    // The function returns a reference, so the empty list has to outlive the call.
    static const std::vector<std::shared_ptr<AnimationClip>> kNone;
    return controller_ ? controller_->clips : kNone;
}

std::shared_ptr<AnimationClip> Animator::FindClip(std::string_view name) const {
    return controller_ ? controller_->FindClip(name) : nullptr;
}

bool Animator::HasState(std::string_view name) const { return controller_ && controller_->FindState(name) >= 0; }

// Pushes one value per parameter, in the same order, so that an index from FindParameter fits both
// lists.
void Animator::ResetParameters() {
    values_.clear();
    if (!controller_) return;
    for (auto& p : controller_->parameters) values_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
}

// Returns 0 without a controller, a state or a clip. Callers must treat 0 as "no length" before
// dividing by it.
float Animator::Length() const {
    if (!controller_ || state_ < 0) return 0;
    const auto& clip = controller_->states[static_cast<size_t>(state_)].clip;
    return clip ? clip->length : 0;
}

void Animator::Enter(int state, float normalizedTime) {
    state_ = state;
    // Must follow the line that sets state_, because Length reads the clip of the new state. A
    // normalizedTime of 0.5 in a 2 s clip starts at 1 s; negative values start at 0.
    time_ = static_cast<double>(std::max(0.0f, normalizedTime)) * Length();
    // Lets events placed exactly at the starting time fire in the first Run, as they would
    // otherwise fall outside the half-open interval.
    entered_ = true;
    // Counts every entry, including one into the same state, so that code waiting on an event
    // handler can tell that the state was restarted even if state_ is unchanged.
    ++serial_;
    Bind();
}

void Animator::Bind() {
    bindings_.clear();
    // Without a game object the list stays empty, and ApplyTracks binds later when it finds the
    // sizes differ.
    if (!controller_ || state_ < 0 || !gameObject()) return;
    const auto& clip = controller_->states[static_cast<size_t>(state_)].clip;
    if (!clip) return;
    for (auto& track : clip->tracks) {
        GameObject* go = track.path.empty() ? gameObject() : gameObject()->FindChild(track.path);
        if (!go) {
            // warned_ remembers each clip and path pair, so a missing child is logged once per
            // animator and not at each entry into the state.
            std::string key = clip->name + "/" + track.path;
            if (std::find(warned_.begin(), warned_.end(), key) == warned_.end()) {
                warned_.push_back(key);
                Log::Error("Animator ", gameObject()->path(), ": ", controller_->path, " clip \"", clip->name,
                           "\" animates \"", track.path, "\", which is not there");
            }
        }
        // A binding is added even when the object was not found, with an empty Ref, to keep the
        // indexes in step with the tracks.
        bindings_.push_back({Ref<GameObject>(go)});
    }
}

// Enters the state at once, without looking at transitions, and restarts it if it is already
// playing. An unknown name is logged and the current state goes on.
void Animator::Play(std::string_view stateName, float normalizedTime) {
    if (!controller_) {
        Log::Error("Animator ", gameObject() ? gameObject()->path() : std::string("?"), ": Play \"", stateName,
                   "\" without a controller");
        return;
    }
    int s = controller_->FindState(stateName);
    if (s < 0) {
        Log::Error("Animator ", gameObject() ? gameObject()->path() : std::string("?"), ": ", controller_->path,
                   " has no state \"", stateName, "\"");
        return;
    }
    Enter(s, normalizedTime);
}

// Turns a name into an index for values_, or -1. A parameter of another type counts as missing, so
// SetBool on an int changes nothing. Each wrong use is logged once, under a key such as
// "bool:run"; the setters then do nothing and the getters give false or 0.
int Animator::Param(std::string_view name, AnimatorParameter::Type type, const char* what) const {
    int p = controller_ ? controller_->FindParameter(name) : -1;
    if (p >= 0 && controller_->parameters[static_cast<size_t>(p)].type == type) return p;
    std::string key = std::string(what) + ":" + std::string(name);
    if (std::find(warned_.begin(), warned_.end(), key) == warned_.end()) {
        warned_.push_back(key);
        Log::Warning("Animator ", gameObject() ? gameObject()->path() : std::string("?"), ": ",
                     controller_ ? controller_->path : std::string("no controller"), " has no ", what, " parameter \"",
                     name, "\"");
    }
    return -1;
}

void Animator::SetTrigger(std::string_view name) {
    int p = Param(name, AnimatorParameter::Type::Trigger, "trigger");
    // Stays set until a transition that uses the trigger is taken or ResetTrigger is called, so a
    // trigger set while nothing can use it waits for a later check.
    if (p >= 0) values_[static_cast<size_t>(p)].b = true;
}

void Animator::ResetTrigger(std::string_view name) {
    int p = Param(name, AnimatorParameter::Type::Trigger, "trigger");
    if (p >= 0) values_[static_cast<size_t>(p)].b = false;
}

void Animator::SetBool(std::string_view name, bool value) {
    int p = Param(name, AnimatorParameter::Type::Bool, "bool");
    if (p >= 0) values_[static_cast<size_t>(p)].b = value;
}

void Animator::SetInteger(std::string_view name, int value) {
    int p = Param(name, AnimatorParameter::Type::Int, "int");
    if (p >= 0) values_[static_cast<size_t>(p)].i = value;
}

void Animator::SetFloat(std::string_view name, float value) {
    int p = Param(name, AnimatorParameter::Type::Float, "float");
    if (p >= 0) values_[static_cast<size_t>(p)].f = value;
}

bool Animator::GetBool(std::string_view name) const {
    int p = Param(name, AnimatorParameter::Type::Bool, "bool");
    return p >= 0 && values_[static_cast<size_t>(p)].b;
}

int Animator::GetInteger(std::string_view name) const {
    int p = Param(name, AnimatorParameter::Type::Int, "int");
    return p >= 0 ? values_[static_cast<size_t>(p)].i : 0;
}

float Animator::GetFloat(std::string_view name) const {
    int p = Param(name, AnimatorParameter::Type::Float, "float");
    return p >= 0 ? values_[static_cast<size_t>(p)].f : 0;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo() const {
    AnimatorStateInfo info;
    if (!controller_ || state_ < 0) return info;
    const auto& st = controller_->states[static_cast<size_t>(state_)];
    info.name = st.name;
    info.length = Length();
    // time_ is not wrapped in a looping state, so this goes past 1: 5 s in a 2 s clip gives 2.5. A
    // state without length counts as finished and gives 1.
    info.normalizedTime = info.length > 0 ? static_cast<float>(time_ / info.length) : 1.0f;
    info.speed = st.speed;
    info.loop = st.loop;
    return info;
}

// All conditions must hold. An empty list holds too, which is how a transition with only an exit
// time gets through.
bool Animator::Holds(const AnimatorTransition& t) const {
    using M = AnimatorCondition::Mode;
    for (auto& c : t.conditions) {
        const Value& v = values_[static_cast<size_t>(c.parameter)];
        bool isInt = controller_->parameters[static_cast<size_t>(c.parameter)].type == AnimatorParameter::Type::Int;
        // Ints are compared as floats for "greater" and "less", so both types share the code
        // below.
        float n = isInt ? static_cast<float>(v.i) : v.f;
        bool ok = false;
        switch (c.mode) {
            case M::If: ok = v.b; break;
            case M::IfNot: ok = !v.b; break;
            case M::Greater: ok = n > c.threshold; break;
            case M::Less: ok = n < c.threshold; break;
            // The threshold is stored as a float and cut to a whole number for the comparison, so
            // 3.0 matches the int 3.
            case M::Equals: ok = v.i == static_cast<int>(c.threshold); break;
            case M::NotEqual: ok = v.i != static_cast<int>(c.threshold); break;
        }
        if (!ok) return false;
    }
    return true;
}

void Animator::Take(const AnimatorTransition& t) {
    // Uses up the triggers named by this transition only, and does so before the new state is
    // entered, so one trigger cannot drive two transitions. Bools and numbers keep their values.
    for (auto& c : t.conditions)
        if (controller_->parameters[static_cast<size_t>(c.parameter)].type == AnimatorParameter::Type::Trigger)
            values_[static_cast<size_t>(c.parameter)].b = false;
    Enter(t.to, 0);
}

// Tries the transitions that may fire now: from any state first, then from the current one.
bool Animator::TryTransitions(bool exitTimeOnly) {
    float normalized = GetCurrentAnimatorStateInfo().normalizedTime;
    for (int pass = 0; pass < 2; ++pass)
        for (auto& t : controller_->transitions) {
            // The first pass takes only transitions from any state, the second only those leaving
            // the current state. Within a pass, the order in the asset decides.
            if ((pass == 0) != (t.from < 0) || (pass == 1 && t.from != state_)) continue;
            // Without this, a transition from any state on a bool that stays true would restart
            // its own target at each check.
            if (t.from < 0 && t.to == state_ && !t.canTransitionToSelf) continue;
            if (exitTimeOnly && !t.hasExitTime) continue;
            if (t.hasExitTime && normalized < t.exitTime) continue;
            if (!Holds(t)) continue;
            Take(t);
            // One transition at most is taken per call, since state_ and the time have changed and
            // the tests above no longer apply.
            return true;
        }
    return false;
}

void Animator::Advance(float dt) {
    // No time means no work at all: while dt is 0, triggers stay set and no transition fires.
    if (!controller_ || state_ < 0 || dt <= 0) return;
    // Handlers called from Run may destroy this animator, so `self` is tested after each Run
    // before any member is touched again.
    Ref<Animator> self(this);
    TryTransitions(false);
    // Time left in this frame after the animator's own speed, before the state's speed. A negative
    // speed counts as 0.
    double remaining = static_cast<double>(dt) * std::max(0.0f, speed);
    // One frame can pass through several short states. The limit of 16 rounds keeps states that
    // lead to each other without using time from looping forever; any time still left is dropped.
    for (int guard = 0; guard < 16; ++guard) {
        const auto& st = controller_->states[static_cast<size_t>(state_)];
        // Converts the rest of the frame into clip seconds of this state.
        double step = remaining * st.speed;
        double length = Length();
        // The earliest exit-time transition that this step reaches.
        const AnimatorTransition* next = nullptr;
        double at = 0;
        for (int pass = 0; pass < 2; ++pass)
            for (auto& t : controller_->transitions) {
                if (!t.hasExitTime || (pass == 0) != (t.from < 0) || (pass == 1 && t.from != state_)) continue;
                if (t.from < 0 && t.to == state_ && !t.canTransitionToSelf) continue;
                // The moment the transition may fire: its exit time, or now if that has passed.
                // With a 2 s clip, exitTime 0.75, time_ 1.2 and a step of 0.5, the point is 1.5,
                // which lies within 1.7, so it can fire.
                double point = std::max(time_, static_cast<double>(t.exitTime) * length);
                // A later candidate must be strictly earlier to win, so on a tie the one found
                // first stays, and those from any state are looked at first.
                if (point > time_ + step || (next && point >= at) || !Holds(t)) continue;
                next = &t;
                at = point;
            }
        if (!next) {
            // No exit is reached, so the whole step is played in this state and the loop ends.
            if (!Run(step) || !self) return;
            break;
        }
        double used = at - time_;
        unsigned serial = serial_;
        if (!Run(used) || !self) return;
        // A handler entered a state by itself. That choice stands: `next` belonged to the old
        // state and must not be taken, and the new state starts from its own time.
        if (serial != serial_) break;
        Take(*next);
        // `used` is in clip seconds and is divided by the speed of the state just left, which `st`
        // still refers to. With 0.25 s remaining at speed 2 and 0.3 used, 0.15 s is spent and 0.1
        // s goes to the next state.
        remaining = st.speed > 0 ? std::max(0.0, remaining - used / st.speed) : 0;
        // A state just entered still has entered_ set, so having no time left does not end the
        // loop: the next round's Run(0) fires the events at its start.
        if (remaining <= 0 && !entered_) break;
    }
    ApplyTracks();
}

// Moves the clip time on and fires the events passed. Returns false only when a handler destroyed
// this animator; a state change by a handler returns true, and the caller finds it through
// serial_.
bool Animator::Run(double seconds) {
    unsigned serial = serial_;
    Ref<Animator> self(this);
    double from = time_, to = time_ + seconds;
    FireEvents(from, to);
    // After a state change time_ belongs to the new state, so writing `to` into it would throw
    // away its starting point.
    if (!self || serial != serial_) return self.get() != nullptr;
    time_ = to;
    // The start events have had their turn, and clearing the flag keeps the next Run from firing
    // them again.
    entered_ = false;
    return true;
}

// Events in (from, to], and at `from` itself right after the state was entered. A looping clip repeats
// them every pass.
void Animator::FireEvents(double from, double to) {
    const auto& st = controller_->states[static_cast<size_t>(state_)];
    if (!st.clip || st.clip->events.empty() || !gameObject()) return;
    auto clip = st.clip;  // keeps the clip while handlers run
    // Handlers may add events to the clip, which would invalidate a loop over the shared list, so
    // the loop runs over a copy.
    const auto events = clip->events;
    const double length = clip->length;
    // Read before the first handler runs, because entering a state there sets entered_ again.
    const bool includeStart = entered_;
    const unsigned serial = serial_;
    Ref<Animator> self(this);
    // The start is left out and the end included, so neighbouring steps do not fire an event
    // twice: with steps 0.4 to 0.5 and 0.5 to 0.6, an event at 0.5 fires in the first only.
    auto due = [&](double p) { return (p > from || (includeStart && p == from)) && p <= to; };
    auto fire = [&](const AnimationEvent& e, double p) {
        // Handlers that ask for the state info see the time of the event and not the start of the
        // step. Run sets the final time afterwards.
        time_ = p;
        std::any arg = e.hasParameter ? std::any(e.stringParameter) : std::any();
        if (!gameObject()->SendMessage(e.functionName, arg))
            Log::Error("Animator ", gameObject()->path(), ": ", controller_->path, " clip \"", clip->name, "\" event \"",
                       e.functionName, "\" has no receiver");
        // `self` is tested first, since serial_ is a member and must not be read from a destroyed
        // animator. A false result drops the remaining events of the old state.
        return self && serial == serial_;
    };
    // Goes through each pass the step touches. With length 2, a step from 1.5 to 4.5 covers passes
    // 0 to 2, and an event at 0.5 gives the moments 0.5, 2.5 and 4.5, of which the last two are
    // due.
    if (st.loop && length > 0) {
        long long first = static_cast<long long>(std::floor(from / length));
        long long last = static_cast<long long>(std::floor(to / length));
        for (long long k = std::max(0LL, first); k <= last; ++k)
            for (auto& e : events) {
                double p = static_cast<double>(k) * length + e.time;
                if (due(p) && !fire(e, p)) return;
            }
    } else {
        for (auto& e : events)
            if (due(e.time) && !fire(e, e.time)) return;
    }
}

namespace {
// Linear between the two keys around t, and held at the first and last values outside them. Keys
// at 0 and 1 with values 2 and 6 give 3 at t = 0.25. The lists must be sorted, equally long and
// not empty, as ParseTrack leaves them.
template <class V> V Interpolate(const std::vector<float>& times, const std::vector<V>& values, float t) {
    if (t <= times.front()) return values.front();
    if (t >= times.back()) return values.back();
    // The first key later than t, so i is at least 1 here. When inner keys share a time, t at that
    // time starts from the last of them, which makes the jump.
    size_t i = static_cast<size_t>(std::upper_bound(times.begin(), times.end(), t) - times.begin());
    float t0 = times[i - 1], t1 = times[i];
    float w = t1 > t0 ? (t - t0) / (t1 - t0) : 1.0f;
    return values[i - 1] + (values[i] - values[i - 1]) * w;
}
}  // namespace

void Animator::ApplyTracks() {
    const auto& st = controller_->states[static_cast<size_t>(state_)];
    if (!st.clip || st.clip->tracks.empty()) return;
    // Happens for a copied animator and for one that had no game object when the state was
    // entered.
    if (bindings_.size() != st.clip->tracks.size()) Bind();
    double length = st.clip->length;
    double t = time_;
    // A looping clip wraps, so 5 s in a 2 s clip shows the pose at 1 s. Any other clip holds its
    // last pose once its length has passed. A clip without length shows time 0, which also avoids
    // a division by zero in fmod.
    if (length <= 0) t = 0;
    else if (st.loop) t = std::fmod(time_, length);
    else t = std::min(time_, length);
    float ft = static_cast<float>(t);
    for (size_t i = 0; i < st.clip->tracks.size() && i < bindings_.size(); ++i) {
        const AnimationTrack& track = st.clip->tracks[i];
        GameObject* go = bindings_[i].object.get();
        if (!go) continue;
        switch (track.property) {
            case AnimationTrackProperty::Position:
                go->transform()->SetLocalPosition(Interpolate(track.times, track.vectors, ft));
                break;
            case AnimationTrackProperty::Scale:
                go->transform()->SetLocalScale(Interpolate(track.times, track.vectors, ft));
                break;
            case AnimationTrackProperty::Alpha: {
                float a = Interpolate(track.times, track.numbers, ft);
                // An object with an alpha of its own is preferred. Otherwise only the alpha part
                // of its colour is replaced, and red, green and blue stay as other code set them.
                if (auto* at = go->GetComponent<IAlphaTarget>()) {
                    at->SetAlpha(a);
                } else if (auto* ct = go->GetComponent<IColorTarget>()) {
                    Color c = ct->GetColor();
                    c.a = a;
                    ct->SetColor(c);
                }
                break;
            }
            case AnimationTrackProperty::Sprite: {
                auto* target = go->GetComponent<ISpriteTarget>();
                if (!target) break;
                // Sprites are not blended: k counts the keys at or before ft, and the last of them
                // is shown. Before the first key k is 0, and the first sprite is used.
                size_t k = static_cast<size_t>(std::upper_bound(track.times.begin(), track.times.end(), ft) -
                                               track.times.begin());
                target->SetSprite(track.sprites[k == 0 ? 0 : k - 1]);
                break;
            }
        }
    }
}

void Animator::OnEnable() {
    // Like the usual engine: an animator switched on (again) starts over in its default state.
    if (controller_ && !controller_->states.empty()) {
        // Only the state and its time start over; parameter values, including triggers already
        // set, are kept. An unknown override falls back to the controller's default without a log
        // line here.
        int def = controller_->defaultState;
        if (!defaultStateOverride_.empty() && controller_->FindState(defaultStateOverride_) >= 0)
            def = controller_->FindState(defaultStateOverride_);
        Enter(def, 0);
    }
}

void Animator::ReadProperties(PropertyReader& r) {
    std::string path;
    // Must be read before the controller, because SetController below enters the starting state
    // straight away.
    r.Read("defaultState", defaultStateOverride_);
    r.Read("speed", speed);
    if (r.Read("controller", path)) {
        auto c = AnimatorController::Load(path);
        if (!c) {
            r.Error("controller", "cannot load \"" + path + "\"");
        } else {
            if (!defaultStateOverride_.empty() && c->FindState(defaultStateOverride_) < 0) {
                r.Error("defaultState", "no state \"" + defaultStateOverride_ + "\" in " + path);
                // A wrong name is reported once against the property and then cleared, so
                // SetController and later OnEnable use the controller's default without a second
                // error.
                defaultStateOverride_.clear();
            }
            SetController(std::move(c));
        }
    }
}

std::string Animator::DumpInfo() const {
    // An idle animator has no state to index, so it gives a fixed text.
    if (!controller_ || state_ < 0) return "no state";
    std::ostringstream s;
    AnimatorStateInfo info = GetCurrentAnimatorStateInfo();
    s << "state=" << info.name << " t=" << info.normalizedTime;
    return s.str();
}

}  // namespace eng
