#pragma once
// State-machine animation from controller assets (JSON text assets, e.g. "Anim/Ship.controller"):
//   {"parameters": [{"name": "hurt", "type": "trigger"}, {"name": "show", "type": "bool", "default": true},
//                   {"name": "level", "type": "int"}, {"name": "speed", "type": "float", "default": 1}],
//    "clips": [{"name": "idle", "length": 1.0,
//               "events": [{"time": 0.5, "method": "Step", "arg": "left"}],
//               "tracks": [{"property": "position", "path": "Body", "keys": [{"t": 0, "v": [0, 0]}, {"t": 1, "v": [0, 5]}]},
//                          {"property": "scale" | "alpha" | "sprite", "keys": [...]}]}],
//    "states": [{"name": "Idle", "clip": "idle", "speed": 1, "loop": true}],
//    "defaultState": "Idle",
//    "transitions": [{"from": "Any" | "Idle", "to": "Hurt", "hasExitTime": false, "exitTime": 1,
//                     "canTransitionToSelf": true,
//                     "conditions": [{"param": "hurt"}, {"param": "level", "mode": "greater", "value": 3}]}]}
// Condition modes: "if" (trigger set / bool true; the default), "ifNot", "greater", "less", "equals",
// "notEqual". A trigger stays set until a transition uses it (or ResetTrigger). Transitions are
// instant; those from "Any" are tried first, then the current state's, in file order.
// Clip lengths come from the asset only. Events call the method of that name on the behaviours of the
// animator's own object (SendMessage; an event without a receiver is an error), once per pass at their
// time, also when one frame crosses several passes. Tracks: "position" (local), "scale" (local),
// "alpha" (IAlphaTarget, else the alpha of an IColorTarget), "sprite" (ISpriteTarget, "v" is a sprite
// path, held until the next key); numbers interpolate linearly, "path" picks a child of the animator's
// object. A state's "loop" defaults to false: the clip holds its last frame, normalizedTime keeps
// growing past 1.
// Faults in a controller are errors naming the asset and the key; the faulty piece is left out and the
// rest works (a state whose clip is missing stays, with no clip and length 0).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/res/ComponentRegistry.h"

namespace eng {

class Sprite;

struct AnimationEvent {
    float time = 0;
    std::string functionName;
    std::string stringParameter;
    bool hasParameter = false;
};

enum class AnimationTrackProperty { Position, Scale, Alpha, Sprite };

struct AnimationTrack {
    std::string path;  // child of the animated object; empty: the object itself
    AnimationTrackProperty property = AnimationTrackProperty::Position;
    std::vector<float> times;                      // ascending
    std::vector<Vec3> vectors;                     // position, scale
    std::vector<float> numbers;                    // alpha
    std::vector<std::shared_ptr<Sprite>> sprites;  // sprite
};

class AnimationClip {
public:
    std::string name;
    float length = 0;                    // seconds
    std::vector<AnimationEvent> events;  // ascending by time
    std::vector<AnimationTrack> tracks;
    // Clips are shared by every animator of the controller, so an added event is seen by all of them.
    void AddEvent(AnimationEvent e);
};

struct AnimatorParameter {
    enum class Type { Trigger, Bool, Int, Float };
    std::string name;
    Type type = Type::Trigger;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

struct AnimatorCondition {
    enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
    int parameter = 0;
    Mode mode = Mode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    int from = -1;  // -1: any state
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;  // normalized
    bool canTransitionToSelf = true;
};

struct AnimatorStateDef {
    std::string name;
    std::shared_ptr<AnimationClip> clip;  // may be null
    float speed = 1;
    bool loop = false;
};

class AnimatorController {
public:
    std::string path;
    std::vector<std::shared_ptr<AnimationClip>> clips;  // in asset order
    std::vector<AnimatorStateDef> states;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorTransition> transitions;
    int defaultState = 0;

    // Cached by path; null (and an error) when the asset is missing or is not a JSON object.
    static std::shared_ptr<AnimatorController> Load(const std::string& path);
    static std::shared_ptr<AnimatorController> Parse(const std::string& text, const std::string& path);
    int FindState(std::string_view name) const;
    int FindParameter(std::string_view name) const;
    // The last clip with that name, as the game's clip lookup expects; null when none.
    std::shared_ptr<AnimationClip> FindClip(std::string_view name) const;
};

struct AnimatorStateInfo {
    std::string name;
    float normalizedTime = 0;  // passes played; the fraction is the place in the current pass
    float length = 0;          // seconds of the clip
    float speed = 1;
    bool loop = false;
    // "Hurt" or "Base Layer.Hurt".
    bool IsName(std::string_view stateName) const;
};

class Animator : public Behaviour {
    ENG_COMPONENT(Animator)
public:
    Animator();
    Animator(const Animator& other);
    ~Animator() override;

    float speed = 1;

    // Loads a controller and enters its default state. False when it could not be loaded.
    bool SetController(const std::string& path);
    void SetController(std::shared_ptr<AnimatorController> controller);
    const std::shared_ptr<AnimatorController>& controller() const { return controller_; }
    // The controller's clips in asset order (empty without a controller).
    const std::vector<std::shared_ptr<AnimationClip>>& clips() const;
    std::shared_ptr<AnimationClip> FindClip(std::string_view name) const;
    bool HasState(std::string_view name) const;

    // Enters the state at once; an unknown name is an error and the state stays.
    void Play(std::string_view stateName, float normalizedTime = 0);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    void SetInteger(std::string_view name, int value);
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    AnimatorStateInfo GetCurrentAnimatorStateInfo() const;

    // One step of `dt` seconds of game time; the Animators frame phase calls it for every active animator.
    void Advance(float dt);

    void ReadProperties(PropertyReader& r) override;
    std::string DumpInfo() const override;
    void OnEnable() override;

private:
    struct Binding;
    struct Value {
        float f = 0;
        int i = 0;
        bool b = false;
    };
    int Param(std::string_view name, AnimatorParameter::Type type, const char* what) const;
    void Enter(int state, float normalizedTime);
    void ResetParameters();
    bool Holds(const AnimatorTransition& t) const;
    void Take(const AnimatorTransition& t);
    bool TryTransitions(bool exitTimeOnly);
    // Plays the current state from its time to time + seconds, firing events; false when a handler
    // changed the state or the animator went away.
    bool Run(double seconds);
    void FireEvents(double from, double to);
    void ApplyTracks();
    void Bind();
    float Length() const;

    std::shared_ptr<AnimatorController> controller_;
    std::string defaultStateOverride_;
    std::vector<Value> values_;
    int state_ = -1;
    double time_ = 0;             // seconds into the current state
    bool entered_ = false;        // the state was entered and nothing played yet: events at its start are due
    unsigned serial_ = 0;         // changes with every state change
    std::vector<Binding> bindings_;
    mutable std::vector<std::string> warned_;  // faults already reported
};

}  // namespace eng
