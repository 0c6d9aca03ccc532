#pragma once
// The entry through which a part still to come (or a test) takes over a stand-in's call. It is an
// ordinary std::function: assign a callable or nullptr, test it, call it. It forgets what was
// installed when Engine::Shutdown() runs, so one test's entry never answers in the next.
// Declare it as a static member: it lives for the process and cannot be copied.
#include <functional>
#include <utility>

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

// A panel's own entries, installed at registration: `install` runs now and again after every
// engine reset, so an entry a test put in its place is forgotten and the panel's comes back.
// Define it in the panel's .cpp after including the entries' header: the entries are then made
// first, and their own reset runs before this one.
class StandInInstall {
public:
    explicit StandInInstall(std::function<void()> install) {
        install();
        eng::Engine::AddResetHook(std::move(install));
    }
    StandInInstall(const StandInInstall&) = delete;
    StandInInstall& operator=(const StandInInstall&) = delete;
};
