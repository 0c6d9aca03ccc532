/*
 * Steps a behaviour through its lifecycle using a few flags, and passes its routines and timed
 * calls on to the time system. The engine's entry points test the flags before calling a hook, so
 * repeated calls do not repeat Awake, Start or OnDestroy. Enabling has no effect before
 * EngineAwake, and it queues the behaviour with Engine for a later EngineStart. Methods registered
 * by name are kept in methods_, which CallMethod searches and InvokeRepeating checks before
 * scheduling.
 */
#include "engine/core/Behaviour.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/time/Routines.h"

namespace eng {

Behaviour::Behaviour() = default;
// A copy keeps its switches and named methods (registered as member pointers) but none of the
// original's lifecycle state, routines or invokes.
Behaviour::Behaviour(const Behaviour& o) : Component(o), enabled_(o.enabled_), methods_(o.methods_) {}

Behaviour::~Behaviour() {
    // Withdraws this pointer from the engine and the timers even if EngineDestroy never ran.
    // OnDisable and OnDestroy are not called here, since the derived part is already gone.
    Engine::UnregisterBehaviour(this);
    if (routineCount_ > 0) detail::StopRoutinesOf(this);
    detail::CancelInvokesOf(this, nullptr);
}

void Behaviour::OnAttached() { Engine::RegisterBehaviour(this); }

bool Behaviour::isActiveAndEnabled() const { return enabledCalled_; }

void Behaviour::SetEnabled(bool value) {
    if (value == enabled_) return;
    // Must be stored before the call below, because EngineEnableIfDue reads it.
    enabled_ = value;
    if (value) EngineEnableIfDue();
    else EngineDisableIfEnabled();
}

void Behaviour::EngineAwake() {
    if (awoken_ || destroyed_) return;
    awoken_ = true;
    Awake();
}

void Behaviour::EngineEnableIfDue() {
    if (!awoken_ || destroyed_ || enabledCalled_ || !enabled_) return;
    if (!gameObject_ || !gameObject_->activeInHierarchy()) return;
    // Set before the hook so that SetEnabled(false) inside OnEnable still runs OnDisable. Start is
    // then queued all the same, and EngineStart discards it.
    enabledCalled_ = true;
    OnEnable();
    if (!started_ && !startQueued_) {
        startQueued_ = true;
        Engine::QueueStart(this);
    }
}

void Behaviour::EngineDisableIfEnabled() {
    if (!enabledCalled_) return;
    enabledCalled_ = false;
    OnDisable();
}

void Behaviour::EngineStart() {
    // Cleared even when Start is skipped, so a behaviour disabled while waiting is queued again at
    // its next enable.
    startQueued_ = false;
    if (started_ || destroyed_ || !enabledCalled_) return;
    started_ = true;
    Start();
}

void Behaviour::EngineDestroy() {
    if (destroyed_) return;
    // OnDisable runs before destroyed_ is set, so it may still start routines or invokes; the two
    // calls below then remove them. Once the flag is set new ones are refused, so OnDestroy cannot
    // leave any behind.
    EngineDisableIfEnabled();
    destroyed_ = true;
    StopAllCoroutines();
    CancelInvoke();
    if (awoken_) OnDestroy();
}

RoutineHandle Behaviour::StartCoroutine(Coroutine routine) {
    if (!routine.valid()) return {};
    // Only the object's activity counts: a disabled behaviour on an active object may start
    // routines.
    if (destroyed_ || !gameObject_ || !gameObject_->activeInHierarchy()) {
        Log::Error("StartCoroutine: ", gameObject_ ? gameObject_->path() : std::string("?"),
                   " is inactive; the routine was not started");
        return {};
    }
    return detail::StartRoutine(this, std::move(routine));
}

void Behaviour::StopCoroutine(RoutineHandle h) { detail::StopRoutine(h); }
void Behaviour::StopAllCoroutines() {
    if (routineCount_ > 0) detail::StopRoutinesOf(this);
}
bool Behaviour::IsRoutineRunning(RoutineHandle h) const { return detail::RoutineRunning(h); }

void Behaviour::AddMethod(std::string name, Method m) {
    // Registering a name again replaces its handler, so a name has at most one entry.
    for (auto& [n, fn] : methods_)
        if (n == name) {
            fn = std::move(m);
            return;
        }
    methods_.emplace_back(std::move(name), std::move(m));
}

bool Behaviour::HasMethod(std::string_view name) const {
    return std::any_of(methods_.begin(), methods_.end(), [&](auto& e) { return e.first == name; });
}

bool Behaviour::CallMethod(std::string_view name, const std::any& arg) {
    for (auto& [n, fn] : methods_)
        if (n == name) {
            Method copy = fn;  // the handler may register methods
            copy(*this, arg);
            return true;
        }
    return false;
}

// A single call shares the repeating path and its checks, with -1 as the rate.
void Behaviour::Invoke(std::string_view method, float delay) { InvokeRepeating(method, delay, -1.0f); }

void Behaviour::InvokeRepeating(std::string_view method, float delay, float rate) {
    if (destroyed_) return;
    if (!HasMethod(method)) {
        Log::Error("Invoke: ", gameObject_ ? gameObject_->path() : std::string("?"), " has no method named ", method);
        return;
    }
    detail::AddInvoke(this, std::string(method), delay, rate);
}

// A null name stands for every method of this behaviour; the overload below passes one name.
void Behaviour::CancelInvoke() { detail::CancelInvokesOf(this, nullptr); }
void Behaviour::CancelInvoke(std::string_view method) {
    std::string m(method);
    detail::CancelInvokesOf(this, &m);
}
bool Behaviour::IsInvoking() const { return detail::IsInvoking(this, nullptr); }
bool Behaviour::IsInvoking(std::string_view method) const {
    std::string m(method);
    return detail::IsInvoking(this, &m);
}

}  // namespace eng
