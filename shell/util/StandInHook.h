#pragma once
// The entry through which a part still to come (or a test) takes over a stand-in's call. It is an
// ordinary std::function: assign a callable or nullptr, test it, call it. It forgets what was
// installed when Engine::Shutdown() runs, so one test's entry never answers in the next.
// Declare it as a static member: it lives for the process and cannot be copied.
#include <functional>

#include "engine/scene/Engine.h"

template <class Sig>
class StandInHook : public std::function<Sig> {
public:
    StandInHook() {
        eng::Engine::AddResetHook([this] { static_cast<std::function<Sig>&>(*this) = nullptr; });
    }
    StandInHook(const StandInHook&) = delete;
    StandInHook& operator=(const StandInHook&) = delete;
    using std::function<Sig>::operator=;
};
