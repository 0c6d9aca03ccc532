#include "engine/platform/HostApp.h"

#include <any>
#include <deque>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/time/Time.h"

namespace eng {
namespace {

constexpr size_t kMaxRecords = 256;  // enough for any test; a long session must not grow without end

struct Callback {
    std::string object, method, arg;
    uint64_t frame;
};

struct State {
    std::map<std::string, HostApp::Handler> handlers;
    std::map<std::string, std::string> answers;
    std::vector<HostApp::CallRecord> calls;
    std::deque<Callback> callbacks;
};

State& S() {
    static State* s = new State;
    return *s;
}

void Deliver() {
    State& st = S();
    const uint64_t frame = Time::frameCount();
    // Callbacks queued by these callbacks wait for the next frame.
    std::vector<Callback> due;
    while (!st.callbacks.empty() && st.callbacks.front().frame < frame) {
        due.push_back(std::move(st.callbacks.front()));
        st.callbacks.pop_front();
    }
    for (auto& c : due) {
        GameObject* go = GameObject::Find(c.object);
        if (!go) {
            Log::Warning("HostApp: callback ", c.method, " for \"", c.object, "\": no such active object");
            continue;
        }
        Log::Debug("HostApp: callback ", c.object, ".", c.method);
        go->SendMessage(c.method, std::any(c.arg), true);
    }
}

void Hook() {
    static const bool once = (Engine::AddModule(FramePhase::Update, Deliver, [] { S() = State{}; }), true);
    (void)once;
}

}  // namespace

bool HostApp::Call(const std::string& method, const std::string& arg) {
    Hook();
    State& st = S();
    if (st.calls.size() >= kMaxRecords) st.calls.erase(st.calls.begin());
    st.calls.push_back({method, arg});
    Log::Info("HostApp: call ", method);
    auto it = st.handlers.find(method);
    if (it == st.handlers.end() || !it->second) return true;
    Handler h = it->second;  // the handler may replace itself
    bool ok = h(arg);
    if (!ok) Log::Info("HostApp: ", method, " failed");
    return ok;
}

std::optional<std::string> HostApp::Query(const std::string& method, const std::string& arg) {
    Hook();
    State& st = S();
    if (st.calls.size() >= kMaxRecords) st.calls.erase(st.calls.begin());
    st.calls.push_back({method, arg});
    auto it = st.answers.find(method);
    if (it == st.answers.end()) {
        Log::Info("HostApp: query ", method, " has no answer on this platform");
        return std::nullopt;
    }
    return it->second;
}

void HostApp::SendToGame(const std::string& object, const std::string& method, const std::string& arg) {
    Hook();
    S().callbacks.push_back({object, method, arg, Time::frameCount()});
}

void HostApp::SetHandler(const std::string& method, Handler handler) {
    Hook();
    S().handlers[method] = std::move(handler);
}

void HostApp::SetQueryAnswer(const std::string& method, std::string answer) {
    Hook();
    S().answers[method] = std::move(answer);
}

const std::vector<HostApp::CallRecord>& HostApp::calls() { return S().calls; }
size_t HostApp::pendingCallbacks() { return S().callbacks.size(); }

}  // namespace eng
