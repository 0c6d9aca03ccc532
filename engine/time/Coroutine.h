#pragma once
// Waiting routines: C++20 coroutines that a Behaviour starts and owns. A routine runs at once up to
// its first co_await, then resumes on the main thread in the routines phase of a later frame when
// what it waits for is ready. It dies with its behaviour, or when the behaviour's object is
// deactivated, so a resumed routine never finds its `this` gone.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace eng {

struct WaitState {
    enum class Kind { None, NextFrame, Seconds, Realtime, Until, EndOfFrame, Child };
    Kind kind = Kind::None;
    double target = 0;       // Time::time or Time::unscaledTime to reach
    uint64_t frame = 0;      // frame in which the wait began
    std::function<bool()> until;
};

class Coroutine {
public:
    struct promise_type {
        WaitState wait;
        std::coroutine_handle<promise_type> child;
        Coroutine get_return_object() { return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Coroutine() = default;
    explicit Coroutine(Handle h) : h_(h) {}
    Coroutine(Coroutine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Coroutine& operator=(Coroutine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Coroutine(const Coroutine&) = delete;
    Coroutine& operator=(const Coroutine&) = delete;
    ~Coroutine() {
        if (h_) h_.destroy();
    }
    Handle release() { return std::exchange(h_, {}); }
    bool valid() const { return static_cast<bool>(h_); }

    // `co_await Other()` runs the other routine to its end first; it starts at once.
    bool await_ready() const noexcept { return !h_; }
    void await_suspend(Handle parent) {
        parent.promise().wait = WaitState{WaitState::Kind::Child, 0, 0, {}};
        parent.promise().child = release();
    }
    void await_resume() const noexcept {}

private:
    Handle h_;
};

// Identifies a started routine, for StopCoroutine. Zero is "none".
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

namespace detail {
void SetWait(Coroutine::Handle h, WaitState w);
}

// Game time: stalls while the time scale is 0.
struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) const;
    void await_resume() const noexcept {}
};

// Real time: runs on while the game is paused.
struct WaitForSecondsRealtime {
    float seconds;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) const;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) const;
    void await_resume() const noexcept {}
};

// After LateUpdate and the end-of-frame work of the same frame.
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) const;
    void await_resume() const noexcept {}
};

// Checked once a frame in the routines phase, never on the frame the wait began.
struct WaitUntil {
    std::function<bool()> pred;
    explicit WaitUntil(std::function<bool()> p) : pred(std::move(p)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitWhile {
    std::function<bool()> pred;
    explicit WaitWhile(std::function<bool()> p) : pred(std::move(p)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) const;
    void await_resume() const noexcept {}
};

// A result that arrives later on the main thread (an HTTP reply, an async load).
// Routines `co_await` a Future and get its value; plain code can ask `ready()` or add a callback.
template <class T>
class Future {
public:
    struct State {
        std::optional<T> value;
        std::vector<std::function<void(const T&)>> callbacks;
    };
    Future() : s_(std::make_shared<State>()) {}
    explicit Future(std::shared_ptr<State> s) : s_(std::move(s)) {}
    bool ready() const { return s_->value.has_value(); }
    const T& value() const { return *s_->value; }
    // Called at once when already ready, else when the value is set.
    void Then(std::function<void(const T&)> cb) const {
        if (ready()) cb(*s_->value);
        else s_->callbacks.push_back(std::move(cb));
    }
    bool await_ready() const noexcept { return ready(); }
    void await_suspend(Coroutine::Handle h) const {
        auto s = s_;
        detail::SetWait(h, WaitState{WaitState::Kind::Until, 0, 0, [s] { return s->value.has_value(); }});
    }
    const T& await_resume() const { return *s_->value; }
    std::shared_ptr<State> state() const { return s_; }

private:
    std::shared_ptr<State> s_;
};

template <class T>
class Promise {
public:
    Promise() : s_(std::make_shared<typename Future<T>::State>()) {}
    Future<T> future() const { return Future<T>(s_); }
    bool done() const { return s_->value.has_value(); }
    // Only the first value counts.
    void Set(T v) {
        if (s_->value) return;
        s_->value = std::move(v);
        auto cbs = std::move(s_->callbacks);
        for (auto& cb : cbs) cb(*s_->value);
    }

private:
    std::shared_ptr<typename Future<T>::State> s_;
};

}  // namespace eng
