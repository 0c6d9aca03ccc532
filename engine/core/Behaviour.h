#pragma once
// Behaviour: a component with a lifecycle. The order is fixed and the same everywhere:
//   Awake      once, when the object is first active in the hierarchy (even if the behaviour is disabled)
//   OnEnable   each time the behaviour becomes enabled and active in the hierarchy
//   Start      once, before the behaviour's first Update, at the start of the next frame's update phase
//   Update     every frame while enabled and active, in creation order
//   (routines and invokes that are due, tweens, animators)
//   LateUpdate every frame after all Updates
//   OnDisable  when disabled, deactivated or destroyed while enabled
//   OnDestroy  once, when the behaviour or its object is destroyed, if it was awoken
// Deactivating the object stops the behaviour's routines; disabling the behaviour alone does not.
#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/time/Coroutine.h"

namespace eng {

class Behaviour : public Component {
public:
    Behaviour();
    Behaviour(const Behaviour& o);
    ~Behaviour() override;
    const char* TypeName() const override { return "Behaviour"; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Routines.
    RoutineHandle StartCoroutine(Coroutine routine);
    void StopCoroutine(RoutineHandle h);
    void StopAllCoroutines();
    bool IsRoutineRunning(RoutineHandle h) const;

    // Methods callable by name (Invoke, SendMessage, host-app callbacks, message buses).
    // Register with member pointers so copies made by Instantiate call themselves, not the original.
    using Method = std::function<void(Behaviour&, const std::any&)>;
    template <class B> void RegisterMethod(std::string name, void (B::*fn)()) {
        AddMethod(std::move(name), [fn](Behaviour& self, const std::any&) { (static_cast<B&>(self).*fn)(); });
    }
    template <class B> void RegisterMethod(std::string name, void (B::*fn)(const std::string&)) {
        AddMethod(std::move(name), [fn](Behaviour& self, const std::any& a) {
            const std::string* s = std::any_cast<std::string>(&a);
            (static_cast<B&>(self).*fn)(s ? *s : std::string());
        });
    }
    template <class B> void RegisterMethod(std::string name, void (B::*fn)(const std::any&)) {
        AddMethod(std::move(name), [fn](Behaviour& self, const std::any& a) { (static_cast<B&>(self).*fn)(a); });
    }
    void AddMethod(std::string name, Method m);
    bool HasMethod(std::string_view name) const;
    bool CallMethod(std::string_view name, const std::any& arg = {});

    // Timed calls by method name, on game time (they stall at time scale 0).
    void Invoke(std::string_view method, float delay);
    void InvokeRepeating(std::string_view method, float delay, float rate);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view method) const;

    // --- engine internals -------------------------------------------------
    bool awoken() const { return awoken_; }
    bool started() const { return started_; }
    bool enabledCalled() const { return enabledCalled_; }
    void EngineAwake();
    void EngineEnableIfDue();
    void EngineDisableIfEnabled();
    void EngineDestroy();
    void EngineStart();
    int routineCount_ = 0;
    size_t updateSlot_ = SIZE_MAX;

protected:
    void OnAttached() override;

private:
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool enabledCalled_ = false;
    bool destroyed_ = false;
    std::vector<std::pair<std::string, Method>> methods_;
};

#define ENG_METHOD(Class, Name) RegisterMethod(#Name, &Class::Name)

}  // namespace eng
