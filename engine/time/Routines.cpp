/*
 * Schedules coroutines and delayed method calls for behaviours. StartRoutine runs a routine up to
 * its first wait; the awaiters record that wait through SetWait, TickRoutines tests it with Ready,
 * and Advance resumes the innermost coroutine. Invokes sit in a list of their own that TickInvokes
 * works through by game time. Entries stopped or cancelled during a tick are marked dead and stay
 * in place until the tick erases them, so indices hold. The lists are globals without a lock, so
 * calls belong on one thread.
 */
#include "engine/time/Routines.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace eng {

void Coroutine::promise_type::unhandled_exception() noexcept {
    // Game code reports failures by results, not exceptions; an escaped one is a bug.
    Log::Error("a routine threw an exception");
    std::abort();
}

namespace detail {
namespace {

// Owns the coroutine frames in stack, each awaited child above its parent. It lives behind a
// unique_ptr so that references to it hold when a resumed routine starts another and g_routines
// grows.
struct Routine {
    uint64_t id = 0;
    Behaviour* owner = nullptr;
    std::vector<Coroutine::Handle> stack;  // back() is the innermost running routine
    bool running = false;
    bool dead = false;
};

std::vector<std::unique_ptr<Routine>> g_routines;
uint64_t g_nextRoutine = 0;

// Goes from the innermost frame outwards, so a child's locals are destroyed before those of the
// parent that awaits it.
void DestroyFrames(Routine& r) {
    while (!r.stack.empty()) {
        r.stack.back().destroy();
        r.stack.pop_back();
    }
}

// A second call does nothing, so the owner's count drops once per routine. A routine that stops
// itself is still executing in its frame, which must not be destroyed under it; Advance does that
// once resume returns.
void Kill(Routine& r) {
    if (r.dead) return;
    r.dead = true;
    if (r.owner) --r.owner->routineCount_;
    if (!r.running) DestroyFrames(r);
}

bool Ready(const WaitState& w, bool endOfFrame) {
    using K = WaitState::Kind;
    // There is no frame test here, so this wait can end in the very frame it began.
    if (w.kind == K::EndOfFrame) return endOfFrame;
    if (endOfFrame) return false;
    switch (w.kind) {
        case K::None: return true;
        case K::NextFrame: return Time::frameCount() > w.frame;
        // The frame test makes even a zero wait last until a later frame. A wait of 0.5 begun in
        // frame 10 at time 2.0 has target 2.5 and ends in the first frame after 10 whose time is
        // at least 2.5.
        case K::Seconds: return Time::frameCount() > w.frame && Time::time() >= w.target;
        case K::Realtime: return Time::frameCount() > w.frame && Time::unscaledTime() >= w.target;
        case K::Until: return Time::frameCount() > w.frame && w.until && w.until();
        case K::Child: return false;  // the child on top of the stack runs instead
        case K::EndOfFrame: return false;
    }
    return false;
}

// Runs the routine until it waits for something or ends.
void Advance(Routine& r) {
    r.running = true;
    while (!r.dead && !r.stack.empty()) {
        Coroutine::Handle top = r.stack.back();
        // Clear the finished wait first, or an old Child kind could be taken for a new one after
        // this resume.
        top.promise().wait = WaitState{};
        top.resume();
        if (r.dead) break;
        if (top.done()) {
            top.destroy();
            r.stack.pop_back();
            continue;  // the parent goes on at once
        }
        if (top.promise().wait.kind == WaitState::Kind::Child) {
            Coroutine::Handle child = std::exchange(top.promise().child, {});
            r.stack.push_back(child);
            continue;  // a child starts at once
        }
        break;
    }
    r.running = false;
    // Either the routine was killed while it ran and its frames are still to be destroyed, or it
    // ended by itself and Kill lowers the owner's count.
    if (r.dead) DestroyFrames(r);
    else if (r.stack.empty()) Kill(r);
}

Routine* FindRoutine(uint64_t id) {
    for (auto& r : g_routines)
        if (r->id == id) return r->dead ? nullptr : r.get();
    return nullptr;
}

// A pending call. The raw owner is only compared, to find entries; the call itself goes through
// ref, which is tested for null first.
struct InvokeEntry {
    const Behaviour* owner;
    Ref<Behaviour> ref;
    std::string method;
    double due;
    float rate;  // < 0: once
    uint64_t seq;
    bool dead = false;
};
std::vector<InvokeEntry> g_invokes;
uint64_t g_invokeSeq = 0;
bool g_invokesTicking = false;

}  // namespace

void SetWait(Coroutine::Handle h, WaitState w) {
    // Stamped here for all kinds, which is why the awaiters pass 0 as the frame.
    w.frame = Time::frameCount();
    h.promise().wait = std::move(w);
}

RoutineHandle StartRoutine(Behaviour* owner, Coroutine routine) {
    auto r = std::make_unique<Routine>();
    r->id = ++g_nextRoutine;
    r->owner = owner;
    r->stack.push_back(routine.release());
    // Count it before Advance: the routine may end in there, and Kill then lowers the count.
    ++owner->routineCount_;
    Routine* raw = r.get();
    g_routines.push_back(std::move(r));
    RoutineHandle h{raw->id};
    Advance(*raw);
    return h;
}

void StopRoutine(RoutineHandle h) {
    if (Routine* r = FindRoutine(h.id)) Kill(*r);
}

void StopRoutinesOf(Behaviour* owner) {
    for (auto& r : g_routines)
        if (r->owner == owner && !r->dead) Kill(*r);
}

bool RoutineRunning(RoutineHandle h) { return h.id != 0 && FindRoutine(h.id) != nullptr; }

void TickRoutines(bool endOfFrame) {
    // Routines started during this pass are appended past n. They have already run to their first
    // wait and are first tested in the next pass.
    size_t n = g_routines.size();
    for (size_t i = 0; i < n; ++i) {
        Routine& r = *g_routines[i];
        if (r.dead || r.running || r.stack.empty()) continue;
        if (Ready(r.stack.back().promise().wait, endOfFrame)) Advance(r);
    }
    g_routines.erase(std::remove_if(g_routines.begin(), g_routines.end(),
                                    [](auto& r) { return r->dead && !r->running; }),
                     g_routines.end());
}

size_t RoutineCount() {
    size_t n = 0;
    for (auto& r : g_routines) n += r->dead ? 0 : 1;
    return n;
}

void AddInvoke(Behaviour* owner, std::string method, float delay, float rate) {
    // The due time is in game time, so it stalls at time scale 0. A negative delay counts as 0,
    // and even then the call waits for TickInvokes.
    g_invokes.push_back({owner, Ref<Behaviour>(owner), std::move(method), Time::time() + std::max(0.0f, delay), rate,
                         ++g_invokeSeq});
}

void CancelInvokesOf(const Behaviour* owner, const std::string* method) {
    for (auto& e : g_invokes)
        if (e.owner == owner && (!method || e.method == *method)) e.dead = true;
    // During a tick, the list of due calls holds indices into g_invokes, so erasing here would
    // shift them.
    if (!g_invokesTicking)
        g_invokes.erase(std::remove_if(g_invokes.begin(), g_invokes.end(), [](auto& e) { return e.dead; }),
                        g_invokes.end());
}

bool IsInvoking(const Behaviour* owner, const std::string* method) {
    return std::any_of(g_invokes.begin(), g_invokes.end(), [&](auto& e) {
        return !e.dead && e.owner == owner && (!method || e.method == *method);
    });
}

void TickInvokes() {
    g_invokesTicking = true;
    double now = Time::time();
    // Due calls in time order, ties in the order they were asked for.
    std::vector<size_t> due;
    for (size_t i = 0; i < g_invokes.size(); ++i)
        if (!g_invokes[i].dead && g_invokes[i].due <= now) due.push_back(i);
    std::sort(due.begin(), due.end(), [](size_t a, size_t b) {
        auto& x = g_invokes[a];
        auto& y = g_invokes[b];
        return x.due != y.due ? x.due < y.due : x.seq < y.seq;
    });
    for (size_t i : due) {
        // Copy what we need: the call may add invokes and grow the vector.
        if (g_invokes[i].dead) continue;
        Behaviour* b = g_invokes[i].ref.get();
        std::string method = g_invokes[i].method;
        float rate = g_invokes[i].rate;
        // Settle the entry before the call, so that the method sees a one-time invoke as done and
        // can cancel a repeating one. A repeat fires at most once per tick: due at 12 with rate
        // 0.5 and now 13.2, it runs once and moves to 12.5, then catches up in later ticks.
        if (rate > 0) g_invokes[i].due += rate;
        else g_invokes[i].dead = true;
        if (b) b->CallMethod(method);
        else g_invokes[i].dead = true;
    }
    g_invokesTicking = false;
    g_invokes.erase(std::remove_if(g_invokes.begin(), g_invokes.end(), [](auto& e) { return e.dead; }),
                    g_invokes.end());
}

void ResetRoutinesAndInvokes() {
    for (auto& r : g_routines) {
        // Dead routines were already taken off the count by Kill.
        if (!r->dead && r->owner) --r->owner->routineCount_;
        r->dead = true;
        DestroyFrames(*r);
    }
    g_routines.clear();
    g_invokes.clear();
}

}  // namespace detail

void WaitForSeconds::await_suspend(Coroutine::Handle h) const {
    detail::SetWait(h, WaitState{WaitState::Kind::Seconds, Time::time() + seconds, 0, {}});
}
void WaitForSecondsRealtime::await_suspend(Coroutine::Handle h) const {
    detail::SetWait(h, WaitState{WaitState::Kind::Realtime, Time::unscaledTime() + seconds, 0, {}});
}
void NextFrame::await_suspend(Coroutine::Handle h) const {
    detail::SetWait(h, WaitState{WaitState::Kind::NextFrame, 0, 0, {}});
}
void WaitForEndOfFrame::await_suspend(Coroutine::Handle h) const {
    detail::SetWait(h, WaitState{WaitState::Kind::EndOfFrame, 0, 0, {}});
}
void WaitUntil::await_suspend(Coroutine::Handle h) const {
    detail::SetWait(h, WaitState{WaitState::Kind::Until, 0, 0, pred});
}
void WaitWhile::await_suspend(Coroutine::Handle h) const {
    // Copy the predicate so that the stored lambda does not depend on the awaiter, and negate it
    // to reuse the Until kind.
    auto p = pred;
    detail::SetWait(h, WaitState{WaitState::Kind::Until, 0, 0, [p] { return !p(); }});
}

}  // namespace eng
